// One turn, played from a click on the start button to its end.
#pragma once

#include "state.h"

void Command1_Click(Game& game);
