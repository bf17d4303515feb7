/*
 * Closes a file descriptor when its owner is destroyed, and lets ownership be moved but not
 * copied.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace rt {

/// Owns a file descriptor; -1 for none.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // The old descriptor passes to `other`, whose destructor closes it; assigning an object to
        // itself changes nothing.
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace rt
