// What ends the game from outside its window's own events, a seam each platform fills, and the answers it has.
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
    // Stores the coins of this moment at once and ends the program with the status the game's close would have (0,
    // or 1 when they could not be stored). For what would close the window while the window cannot close: a box of
    // the game's own waits for the player.
    [[noreturn]] virtual void storeAndEnd() = 0;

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

// While one lives the game waits in a box over its window (how to play, between turns) and the window handles none of
// its events, so a close would wait for the player: every way of ending that closes the window (a signal, a console's
// Ctrl+C) stores the coins and ends the program at once instead (storeAndEnd). What stores at once already (the
// window system failing, a log-off) goes on doing so. Made and dropped on the game's thread, during a game.
class BoxOverTheGame {
public:
    BoxOverTheGame();
    ~BoxOverTheGame();
    BoxOverTheGame(const BoxOverTheGame&) = delete;
    BoxOverTheGame& operator=(const BoxOverTheGame&) = delete;
};
