// Telling the player on the page: the browser's console. The page shows its own notices in its own elements.
#include <cstdio>

#include "ui/tell.h"

void tell(const std::string& sentence, Telling) { std::fprintf(stderr, "plimzo: %s\n", sentence.c_str()); }
