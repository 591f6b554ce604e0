// A file descriptor that closes itself, for the save's reader and writer.
#pragma once

#include <unistd.h>

#include <utility>

class Descriptor {
public:
    explicit Descriptor(int opened = -1) : fd(opened) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // Closes it now, for a writer that must know: a file system may report a failed write only here.
    int close() { return ::close(std::exchange(fd, -1)); }

    int fd;
};
