#pragma once

#include <cstdlib>
#include <new>

namespace rt {

/// For a vector of numbers that is sized once. Its zeros come from the system instead of being
/// written, so a stretch that stays zero, as most of an atlas does, takes up no memory.
template <class T>
struct ZeroedAllocator {
    using value_type = T;

    T* allocate(std::size_t count) {
        void* memory = std::calloc(count, sizeof(T));
        if (!memory) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t /*count*/) { std::free(memory); }

    /// The element is zero already.
    void construct(T* /*element*/) {}

    friend bool operator==(ZeroedAllocator, ZeroedAllocator) = default;
};

}  // namespace rt
