#pragma once

#include <chrono>
#include <thread>

/// For what another process or thread brings about: asks until `condition` holds. The limit is far
/// above any real need, and only keeps a fault from hanging the test.
inline bool eventually(auto condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return true;
}
