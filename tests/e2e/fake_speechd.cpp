// The end-to-end scripts' speech-dispatcher: the tests' fake SSIP server on a socket, writing each sentence it hears
// as one line of a file (the lines of a sentence joined by " / "), or, mute, taking connections and never answering.
// Usage: fake_speechd SOCKET HEARD_FILE [mute]; runs until SIGTERM or SIGINT.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "speech/fake_speech_server.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: fake_speechd SOCKET HEARD_FILE [mute]\n");
        return 2;
    }
    // The ending signals are taken by sigwait below, and by no thread of the server's.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGTERM);
    sigaddset(&endings, SIGINT);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    const bool mute = argc > 3 && std::string_view(argv[3]) == "mute";
    FakeSpeechServer server(argv[1], mute ? FakeSpeechServer::Manner::Mute : FakeSpeechServer::Manner::Answers);
    std::ofstream heard(argv[2]);
    std::thread([&server, &heard] {
        for (std::size_t written = 0;;) {
            const std::vector<std::string> sentences = server.heardAtLeast(written + 1);
            for (; written < sentences.size(); ++written) {
                std::string line = sentences[written];
                for (std::size_t at; (at = line.find('\n')) != std::string::npos;) line.replace(at, 1, " / ");
                heard << line << std::endl;
            }
        }
    }).detach();
    int signal = 0;
    sigwait(&endings, &signal);
    ::unlink(argv[1]);
    _exit(0);
}
