// A message to the player in a box of the desktop's own.
#pragma once

#include <string>

// Shows the text under the title "Plimzo" and waits for the player to dismiss it; needs no open window.
void showMessageBox(const std::string& text);
