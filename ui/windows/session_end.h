// Log-off and shut-down as the game's window hears of them: WM_QUERYENDSESSION and WM_ENDSESSION.
#pragma once

#include "ui/endings.h"

// The window answers WM_QUERYENDSESSION with yes, and on WM_ENDSESSION stores the coins of this moment (storeNow)
// and ends the process with status 0 there and then: Windows may end it as soon as the message returns, and
// unwinding through the window procedure is not an option. Call before the window is shown: the window's messages
// are caught the moment SDL shows it.
void storeAtSessionEnd(EndingAnswers& answers);

// From now on the session's end is the window's own business again: Windows ends the process with it.
void ignoreSessionEnd();
