// The whole content of a file as bytes, for tests that compare a save file to the exact line expected.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

inline std::string fileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
