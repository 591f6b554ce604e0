// The one way the game lets time pass: a wait that keeps the window alive.
#pragma once

#include "presentation.h"

// Returns once T milliseconds have passed since the wait began, handling window events meanwhile.
// T is read afresh at every check. A T of 0 or less returns at once without handling anything.
void TWAIT(Presentation& screen, const i16& T);
