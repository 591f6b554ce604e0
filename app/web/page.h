// What the game asks of the page around its canvas: the tab lock, the notice, the Play again control, page hiding.
#pragma once

#include <functional>

// Takes the page origin's lock on the save for as long as the page lives: false when another tab of the game holds
// it. Where the browser has no Web Locks, every tab plays.
bool holdTabLock();

// Shows, in place of the game, that it is open in another tab.
void showOpenInAnotherTab();

// Shows the Play again control beside the canvas and waits, giving the browser its thread, until the player uses it.
void awaitPlayAgain();

// Runs the task whenever the page is hidden or left: another tab chosen, the browser minimised, a reload, a close.
void whenPageHidden(std::function<void()> task);
