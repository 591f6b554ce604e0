// The board libspeechd's event threads write and the speech thread reads.
#include "our_turn.h"

#include <condition_variable>
#include <mutex>

namespace our_turn {
namespace {

struct Board {
    std::mutex lock;
    std::condition_variable changed;
    std::size_t reached = 0;  // the highest message id begun or cancelled: those before it are done too
};

Board& board() {
    static Board shared;
    return shared;
}

}  // namespace

void newServer() {
    const std::lock_guard held(board().lock);
    board().reached = 0;
}

void reached(std::size_t message) {
    {
        const std::lock_guard held(board().lock);
        if (message > board().reached) board().reached = message;
    }
    board().changed.notify_all();
}

void awaitBegun(std::size_t message, std::chrono::milliseconds longest) {
    std::unique_lock held(board().lock);
    board().changed.wait_for(held, longest, [&] { return board().reached >= message; });
}

}  // namespace our_turn
