#pragma once

#include <numbers>

#include "Sound.h"

namespace sounds {

/// A state-variable filter of 12 dB an octave, which may be retuned while it runs. Use one
/// instance for one of its two outputs.
class Filter {
public:
    explicit Filter(double cutoff) { tune(cutoff); }

    void tune(double cutoff) {
        gain_ = std::tan(std::numbers::pi * cutoff / sampleRate);
        scale_ = 1 / (1 + gain_ * (gain_ + damping));
    }

    double highpass(double input) { return run(input).high; }
    double lowpass(double input) { return run(input).low; }

private:
    struct Outputs {
        double high;
        double low;
    };

    Outputs run(double input) {
        // Left to decay in silence, the state would reach denormal numbers, which are very slow.
        constexpr double bias = 1e-20;
        const double high = (input + bias - (gain_ + damping) * band_ - low_) * scale_;
        const double band = gain_ * high + band_;
        const double low = gain_ * band + low_;
        band_ = band + gain_ * high;
        low_ = low + gain_ * band;
        return {high, low};
    }

    static constexpr double damping = std::numbers::sqrt2;

    double gain_ = 0;
    double scale_ = 0;
    double band_ = 0;
    double low_ = 0;
};

}  // namespace sounds
