// The one way the game lets time pass: a wait that keeps the window alive.
#pragma once

#include "presentation.h"

// Returns once T milliseconds have passed since the wait began, handling window events meanwhile. A T of 0 or less
// returns at once without handling anything.
// T is the caller's own variable (the spin passes FRAMEWAIT), read afresh at every check rather than copied once, as
// the game's wait always took it: the length a wait keeps to is the variable's value of the moment, so a handler run
// inside the wait that changed it would change this very wait. None does (only MONDAI sets FRAMEWAIT, and it never
// runs inside a wait), so every wait lasts the T it began with.
void TWAIT(Presentation& screen, const i16& T);
