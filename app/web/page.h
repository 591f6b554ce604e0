// What the game asks of the page around its canvas: the tab lock, the notice, the Play again control, page hiding.
#pragma once

#include <functional>

// Returns once this tab holds the page origin's lock on the save, which it keeps for as long as the page lives. While
// another tab of the game holds it, the page says so in place of the game. Where the browser has no Web Locks, every
// tab plays.
void awaitTabLock();

// Shows the Play again control beside the canvas and waits, giving the browser its thread, until the player uses it.
void awaitPlayAgain();

// Runs the task whenever the page is hidden or left: another tab chosen, the browser minimised, a reload, a close.
void whenPageHidden(std::function<void()> task);
