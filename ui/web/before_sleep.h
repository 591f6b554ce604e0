// Something the page does each time its window is about to give the browser its thread back.
#pragma once

#include <functional>

// The task runs before every sleep of the window: the waits of a turn and the wait for the player between turns.
// Every change the game makes is followed by one of those before anything else can happen, so the page stores the
// coins there: a browser may close a tab at any moment without asking. An empty task does nothing.
void beforeEverySleep(std::function<void()> task);
