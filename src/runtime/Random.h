#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace rt {

/// The one source of chance. A seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    void seed(std::uint32_t value) {
        engine_.seed(value);
        fixed_.reset();
    }

    /// Makes every draw give `value`, from [0, 1), until the next `seed`.
    void fix(double value) { fixed_ = value; }

    /// A draw from [0, 1).
    double next() { return fixed_ ? *fixed_ : static_cast<double>(engine_()) / 0x1p32; }

    /// A choice among `count`.
    std::size_t below(std::size_t count) {
        return static_cast<std::size_t>(next() * static_cast<double>(count));
    }

private:
    std::mt19937 engine_;
    std::optional<double> fixed_;
};

}  // namespace rt
