/*
 * Finds the gain that brings each sample down to the ceiling, smooths the gains by lowering some,
 * and applies them.
 */
#include "Limiter.h"

namespace sounds {
namespace {

constexpr double attackTime = 0.008;
constexpr double releaseTime = 0.08;

/// Lets the gain rise no faster than from 0 to 1 in `time`.
void slowRises(Samples& gains, double time, bool loops) {
    const auto rise = static_cast<float>(1 / (time * sampleRate));
    float before = 1;
    // The second lap starts from the gain at the loop's end, which carries the limit across the
    // seam.
    for (int lap = 0; lap < (loops ? 2 : 1); ++lap) {
        for (float& gain : gains) before = gain = std::min(gain, before + rise);
    }
}

}  // namespace

void limit(Samples& samples, double ceiling, bool loops) {
    Samples gains;
    for (const double sample : samples)
        gains.push_back(ceiling / std::max(ceiling, std::abs(sample)));
    slowRises(gains, releaseTime, loops);
    // Backwards, a slow rise is a slow fall, so the gain sinks ahead of a peak.
    std::ranges::reverse(gains);
    slowRises(gains, attackTime, loops);
    std::ranges::reverse(gains);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gains[i];
}

}  // namespace sounds
