// What ends the game from outside its window's own events, a seam each platform fills, and the two answers it has.
#pragma once

// The answers, given by the program that runs the game; each platform connects its ways of ending to them.
class EndingAnswers {
public:
    // Closes the window as the player's close would, from any thread: the turn ends at its next wait, and Form_Unload
    // stores the coins. For what can wait that long: a signal, a shut-down that asks first.
    virtual void closeSoon() = 0;
    // Stores the coins of this moment at once, without unwinding through the window system; the caller ends the
    // program (or, on a page, the browser may). For what cannot wait: a window system that failed, a session ending.
    virtual void storeNow() = 0;

protected:
    ~EndingAnswers() = default;
};

// Connects the platform's ways of ending to the answers; called before the window opens, since some must be in place
// before the window system is connected (X11's error handlers).
void watchEndings(EndingAnswers& answers);

// Starts what may wait until the window is open, and should (on Linux, the thread that takes the signals: a second
// thread makes every stdio call lock, which slowed SDL's opening of the display by a third).
void watchEndingsOnceTheWindowIsOpen();

// While no game runs (before the first, and on the way out, before the window is torn down): from now on whatever
// ends the program from outside ends it at once with this status, also while a message box waits for the player.
void endAtOnceOnEndings(int exitStatus);
