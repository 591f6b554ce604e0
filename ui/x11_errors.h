// Silencing the X server's complaints once the window is being torn down.
#pragma once

// Makes X protocol errors harmless from now on. Call only on the way out, when nothing of the window matters.
void ignoreWindowSystemErrors();
