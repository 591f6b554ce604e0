// The end-to-end scripts' speech-dispatcher that never answers: the tests' fake on a socket, taking connections.
// Usage: fake_speechd SOCKET; runs until SIGTERM or SIGINT.
#include <signal.h>
#include <unistd.h>

#include <cstdio>

#include "ui/speech/fake_speech_server.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fake_speechd SOCKET\n");
        return 2;
    }
    // The ending signals are taken by sigwait below, and by no thread of the server's.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGTERM);
    sigaddset(&endings, SIGINT);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    const FakeSpeechServer server(argv[1]);
    int signal = 0;
    sigwait(&endings, &signal);
    ::unlink(argv[1]);
    _exit(0);
}
