// The desktop save's reader on POSIX: only a regular file is opened, without blocking, and read in small pieces.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>

#include "save/save_file_access.h"

// Reads like read(2); replaceable so that tests can make a disk fail part-way through the file.
using ReadStep = std::function<ssize_t(int fd, char* buffer, std::size_t size)>;

// Opens the save at path for reading. Non-blocking, so that a FIFO in the file's place cannot hang the start, and a
// file another program holds a lease on (Samba, an NFS server) is refused at once; only a regular file is opened. A
// read interrupted by a signal is tried again.
SaveFileOpening openSaveFile(const char* path, ReadStep read = {});
