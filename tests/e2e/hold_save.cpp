// Another program holding the save the way Samba or an NFS server does, with a lease: while it holds it, the game's
// open fails at once, and the kernel tells the holder (SIGIO). For a moment, it lets go as soon as the game first
// tries; for good, it holds until it is killed (or the kernel's lease-break-time, 45 s, runs out).
// Usage: hold_save FILE moment|good   prints "held" once it holds the file, and "let go" when it lets go; status 77
// where the file cannot be leased (no root, a file system without leases).
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[2], "moment") != 0 && std::strcmp(argv[2], "good") != 0)) {
        std::fprintf(stderr, "usage: %s FILE moment|good\n", argv[0]);
        return 2;
    }
    // The kernel's word that someone tried the file comes as SIGIO, which would end the holder: it is taken here.
    sigset_t broken;
    sigemptyset(&broken);
    sigaddset(&broken, SIGIO);
    sigprocmask(SIG_BLOCK, &broken, nullptr);
    const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fcntl(fd, F_SETLEASE, F_WRLCK) != 0) {
        std::perror(argv[1]);
        return 77;
    }
    std::puts("held");
    std::fflush(stdout);
    if (std::strcmp(argv[2], "good") == 0)
        for (;;) ::pause();
    int signal = 0;
    sigwait(&broken, &signal);
    ::fcntl(fd, F_SETLEASE, F_UNLCK);
    std::puts("let go");
    return 0;
}
