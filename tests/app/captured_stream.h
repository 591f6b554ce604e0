// A C stream that keeps what is written to it, for tests of code that prints with stdio.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

class CapturedStream {
public:
    CapturedStream() : file_(::open_memstream(&data_, &size_)) {}
    ~CapturedStream() {
        std::fclose(file_);
        std::free(data_);
    }
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;

    std::FILE* file() { return file_; }
    std::string text() {
        std::fflush(file_);
        return {data_, size_};
    }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};
