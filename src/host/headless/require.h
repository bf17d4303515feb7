#pragma once

#include <stdexcept>
#include <string>

namespace host {

/// Refuses a request unless the condition holds.
inline void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::invalid_argument(complaint);
}

}  // namespace host
