// Debian's speech-dispatcher for a test, with the tests' settings (private_speechd.sh, whose path the build gives as
// PRIVATE_SPEECHD): its socket, its logs and the file of what it says in a scratch folder.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// What a server with the tests' settings said: a line a message ("en: Hello there."), written word by word as a
// voice says it, so that a message cut short leaves an unfinished line.
class HeardFile {
public:
    explicit HeardFile(std::filesystem::path path) : path_(std::move(path)) {}
    const std::filesystem::path& path() const { return path_; }

    // The lines said, the last one perhaps still being said.
    std::vector<std::string> now() const {
        std::ifstream file(path_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }
    // Waits until what was said satisfies `enough`, or gives up after a generous while (a failure, never a measure);
    // what was said.
    std::vector<std::string> once(const std::function<bool(const std::vector<std::string>&)>& enough) const {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        std::vector<std::string> lines = now();
        while (!enough(lines) && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            lines = now();
        }
        return lines;
    }
    // ... until a line is `line`.
    std::vector<std::string> line(const std::string& line) const {
        return once([&](const std::vector<std::string>& lines) { return std::ranges::count(lines, line) > 0; });
    }

private:
    std::filesystem::path path_;
};

class PrivateSpeechServer {
public:
    PrivateSpeechServer(const std::filesystem::path& scratch, const std::string& name)
        : socket_(scratch / (name + ".sock")), heard_(scratch / (name + ".heard")) {
        start();
    }
    ~PrivateSpeechServer() { stop(); }
    PrivateSpeechServer(const PrivateSpeechServer&) = delete;
    PrivateSpeechServer& operator=(const PrivateSpeechServer&) = delete;

    // SPEECHD_ADDRESS for it.
    std::string address() const { return "unix_socket:" + socket_.string(); }
    const HeardFile& heard() const { return heard_; }
    pid_t pid() const { return server_; }

    // As a player's server restarts: stopped, its clients' connections gone, and started again on the same socket.
    void restart() {
        stop();
        start();
    }

private:
    void start() {
        char* argv[] = {const_cast<char*>("sh"), const_cast<char*>(PRIVATE_SPEECHD), const_cast<char*>(socket_.c_str()),
                        const_cast<char*>(heard_.path().c_str()), nullptr};
        if (posix_spawnp(&server_, "sh", nullptr, nullptr, argv, environ) != 0)
            throw std::runtime_error("cannot start speech-dispatcher (Debian's speech-dispatcher, on the test list)");
        // Up once its socket is there.
        for (int tries = 0; tries < 1500 && !std::filesystem::exists(socket_); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!std::filesystem::exists(socket_)) throw std::runtime_error("speech-dispatcher made no socket");
    }
    // speech-dispatcher 0.11 may wait for ever on an output module that has gone while it shuts down: a server
    // that has not ended a while after SIGTERM is killed.
    void stop() {
        ::kill(server_, SIGTERM);
        for (int tries = 0; tries < 150 && ::waitpid(server_, nullptr, WNOHANG) == 0; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (::kill(server_, SIGKILL) == 0) ::waitpid(server_, nullptr, 0);
        std::filesystem::remove(socket_);
    }

    std::filesystem::path socket_;
    HeardFile heard_;
    pid_t server_ = 0;
};
