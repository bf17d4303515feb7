/*
 * Reads and writes whole files for tests in binary mode, so that the bytes pass unchanged; writing
 * replaces what a file held.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

/// Empty for a file that is missing.
inline std::string readFile(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

inline void writeFile(const std::filesystem::path& file, std::string_view contents) {
    std::ofstream(file, std::ios::binary) << contents;
}
