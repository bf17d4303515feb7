/*
 * Writes a prefixed line to stderr, keeping stdout for requested text.
 */
#pragma once

#include <iostream>
#include <string_view>

namespace host {

inline void logLine(std::string_view line) {
    std::cerr << "velmor: " << line << '\n';
}

}  // namespace host
