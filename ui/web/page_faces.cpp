// Where the faces come from in the browser: baked into the page when it was built, so it has no fonts to fetch.
#include "fonts.h"
#include "ui/text/baked_faces.h"

std::optional<TextFace> loadFace(const FaceWanted& wanted) { return bakedFace(wanted); }
