// libspeechd's autospawn runs the server from the calling thread, the speech thread, whose signals are all blocked
// (speech_dispatcher_voice.cpp); a child keeps its parent's mask and ignored signals across exec, so the server would
// never take SIGCHLD from its synthesizers, SIGPIPE, SIGSEGV, SIGTSTP, or the SIGTERM that stops it. The game
// ignores SIGPIPE too. posix_spawn sets the child's mask and actions before the exec, touching nothing of ours.
#include "users_server.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

void startUsersServer() {
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) return;
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // On the socket of the user's settings, by default the one libspeechd looks for in XDG_RUNTIME_DIR.
    char* argv[] = {const_cast<char*>("speech-dispatcher"), const_cast<char*>("--spawn"), nullptr};
    pid_t server = 0;
    const int spawned = posix_spawnp(&server, argv[0], nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) return;  // not installed
    // It forks the daemon and exits once the daemon listens; whether it started one, the caller's next connection
    // tells.
    while (waitpid(server, nullptr, 0) < 0 && errno == EINTR) {
    }
}
