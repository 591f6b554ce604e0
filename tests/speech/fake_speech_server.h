// A speech-dispatcher for the tests, on a Unix socket of its own: it answers SSIP as the real server does and keeps
// the text of every SPEAK, or, mute, takes the connection and never answers.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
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
    enum class Manner { Answers, Mute };

    FakeSpeechServer(std::filesystem::path socketPath, Manner manner) : path_(std::move(socketPath)), manner_(manner) {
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
        {
            const std::lock_guard held(lock_);
            for (int client : clients_) ::shutdown(client, SHUT_RDWR);
        }
        serving_.join();
        ::close(listener_);
        std::filesystem::remove(path_);
    }

    // SPEECHD_ADDRESS for it.
    std::string address() const { return "unix_socket:" + path_.string(); }

    // Waits until it has heard `count` sentences or a connection, or gives up after a generous while (a failure,
    // never a measure); what it heard.
    std::vector<std::string> heardAtLeast(std::size_t count) {
        std::unique_lock held(lock_);
        changed_.wait_for(held, std::chrono::seconds(20), [&] { return heard_.size() >= count; });
        return heard_;
    }
    bool connectedWithin20s() {
        std::unique_lock held(lock_);
        return changed_.wait_for(held, std::chrono::seconds(20), [&] { return connections_ > 0; });
    }

private:
    void serve() {
        for (;;) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            {
                const std::lock_guard held(lock_);
                clients_.push_back(client);
                ++connections_;
            }
            changed_.notify_all();
            converse(client);
            {
                const std::lock_guard held(lock_);
                std::erase(clients_, client);
            }
            ::close(client);
        }
    }

    // One client at a time, line by line.
    void converse(int client) {
        std::string pending, text;
        bool inText = false;
        char buffer[512];
        for (;;) {
            const ssize_t got = ::read(client, buffer, sizeof buffer);
            if (got <= 0) return;
            pending.append(buffer, static_cast<std::size_t>(got));
            for (std::size_t end; (end = pending.find("\r\n")) != std::string::npos;) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 2);
                if (manner_ == Manner::Mute) continue;
                if (inText) {
                    if (line == ".") {
                        inText = false;
                        keep(text);
                        text.clear();
                        answer(client, "225-1\r\n225 OK MESSAGE QUEUED\r\n");
                    } else {
                        text += (text.empty() ? "" : "\n") + (line.starts_with("..") ? line.substr(1) : line);
                    }
                } else if (upper(line) == "SPEAK") {
                    inText = true;
                    answer(client, "230 OK RECEIVING DATA\r\n");
                } else if (upper(line) == "HISTORY GET CLIENT_ID") {
                    answer(client, "240-1\r\n240 OK CLIENT ID SENT\r\n");
                } else if (upper(line) == "QUIT") {
                    answer(client, "231 HAPPY HACKING\r\n");
                    return;
                } else {
                    answer(client, "200 OK\r\n");
                }
            }
        }
    }
    // SSIP's commands are case-insensitive; the client library sends some in lower case.
    static std::string upper(std::string line) {
        std::transform(line.begin(), line.end(), line.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return line;
    }
    // A client may have gone by the time its answer is sent (the voice never waits for its server when it closes):
    // a plain write would raise SIGPIPE and end the whole test program.
    static void answer(int client, const std::string& reply) {
        [[maybe_unused]] const ssize_t sent = ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
    void keep(const std::string& sentence) {
        {
            const std::lock_guard held(lock_);
            heard_.push_back(sentence);
        }
        changed_.notify_all();
    }

    std::filesystem::path path_;
    Manner manner_;
    int listener_ = -1;
    std::thread serving_;
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<int> clients_;  // those still connected
    int connections_ = 0;
    std::vector<std::string> heard_;
};
