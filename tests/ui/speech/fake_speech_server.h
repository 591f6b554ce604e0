// A speech-dispatcher that no real one can be made into, for the tests, on a Unix socket of its own: it takes every
// connection and never answers.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

class FakeSpeechServer {
public:
    explicit FakeSpeechServer(std::filesystem::path socketPath) : path_(std::move(socketPath)) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un at{};
        at.sun_family = AF_UNIX;
        path_.string().copy(at.sun_path, sizeof at.sun_path - 1);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(listener_, 4) != 0)
            throw std::runtime_error("cannot listen on " + path_.string());
        serving_ = std::thread([this] { serve(); });
    }
    ~FakeSpeechServer() {
        ::shutdown(listener_, SHUT_RDWR);
        serving_.join();
        for (int client : clients_) ::close(client);
        ::close(listener_);
        std::filesystem::remove(path_);
    }

    // SPEECHD_ADDRESS for it.
    std::string address() const { return "unix_socket:" + path_.string(); }

    // Waits for a connection, or gives up after a generous while (a failure, never a measure).
    bool connectedWithin20s() {
        std::unique_lock held(lock_);
        return changed_.wait_for(held, std::chrono::seconds(20), [&] { return !clients_.empty(); });
    }

private:
    // Each client is kept, unread and unanswered, until the server goes.
    void serve() {
        for (int client; (client = ::accept(listener_, nullptr, nullptr)) >= 0;) {
            {
                const std::lock_guard held(lock_);
                clients_.push_back(client);
            }
            changed_.notify_all();
        }
    }

    std::filesystem::path path_;
    int listener_ = -1;
    std::thread serving_;
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<int> clients_;
};
