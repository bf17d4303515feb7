#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>

#include "game/datas/Cell.h"

namespace velmor {

/// What is wrong with a layout, in words; empty when nothing is. It can be a template argument,
/// which is how the compiler comes to show it.
struct LayoutFault {
    char text[160]{};

    constexpr bool empty() const { return text[0] == '\0'; }
};

/// Writes the text of a fault. What does not fit is left off.
class LayoutFaultWriter {
public:
    constexpr LayoutFaultWriter& operator<<(std::string_view words) {
        for (const char letter : words) {
            if (size_ + 1 < std::size(fault_.text)) fault_.text[size_++] = letter;
        }
        return *this;
    }
    constexpr LayoutFaultWriter& operator<<(char letter) {
        return *this << std::string_view(&letter, 1);
    }
    template <std::unsigned_integral Number>
    constexpr LayoutFaultWriter& operator<<(Number number) {
        if (number >= 10) *this << static_cast<Number>(number / 10);
        return *this << static_cast<char>('0' + number % 10);
    }
    constexpr LayoutFaultWriter& operator<<(Cell at) {
        return *this << '(' << static_cast<std::size_t>(at.x) << ", "
                     << static_cast<std::size_t>(at.y) << ')';
    }

    constexpr operator LayoutFault() const { return fault_; }

private:
    LayoutFault fault_;
    std::size_t size_ = 0;
};

}  // namespace velmor
