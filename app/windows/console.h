// The console a player may start the game from: a GUI program has none of its own.
#pragma once

// Started from a console (cmd, PowerShell), attaches to it, so that the program's messages show there and Ctrl+C or
// closing the console reach it; output that is already redirected (to a file or a pipe) stays where it goes.
// False when there is no such console (started from Explorer or the Start menu).
bool attachToStartingConsole();
