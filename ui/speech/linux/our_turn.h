// When the game's next message may go to speech-dispatcher: once the one before it has begun, or was cancelled.
//
// The game's messages go at the priority "progress", the one priority that never cuts another program's speech: it
// waits until they are done ("message" cancels their text, "important" and "text" cut it short). But a progress
// message still waiting is dropped when another comes, so the game never has more than one waiting: each is sent
// once the one before it has begun. libspeechd reports that on its own event thread, to a function without a pointer
// of ours: hence one board for the program, which message ids the server has begun (or cancelled) up to.
#pragma once

#include <chrono>
#include <cstddef>

namespace our_turn {

// A new server numbers its messages from 1 again.
void newServer();
// From libspeechd's callback: the message began, or was cancelled.
void reached(std::size_t message);
// Waits until `message` (0: none) has begun or was cancelled, or for `longest`: a server that went away reports
// nothing more, and a sentence held back that long by other programs' speech is better late than never.
void awaitBegun(std::size_t message, std::chrono::milliseconds longest);

}  // namespace our_turn
