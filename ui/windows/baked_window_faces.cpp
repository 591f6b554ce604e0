// Where the faces come from on Windows: baked into the program when it was built from the same IPA Gothic files the
// Linux window reads, so the pixels match and nothing is looked up at run time.
#include "fonts.h"
#include "ui/text/baked_faces.h"

std::optional<TextFace> loadFace(const FaceWanted& wanted) { return bakedFace(wanted); }
