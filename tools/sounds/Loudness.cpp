/*
 * Weights the samples by frequency, gathers their power in blocks and turns the mean of the louder
 * blocks into decibels; the peak is read from the unweighted samples.
 */
#include "Loudness.h"

#include "Filter.h"

namespace sounds {
namespace {

constexpr std::size_t blockSize = sampleRate / 10;

std::vector<double> blockPowers(const Samples& samples) {
    constexpr double trebleLift = 0.585;
    const double smoothing = 1 - std::exp(-2 * std::numbers::pi * 1900 / sampleRate);
    Filter rumble(55);
    double bass = 0;
    // The extra block takes the samples left over and keeps the list from being empty when there
    // are none.
    std::vector<double> powers(samples.size() / blockSize + 1);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double heard = rumble.highpass(samples[i]);
        const double treble = heard - bass;
        bass += smoothing * treble;
        const double weighted = heard + trebleLift * treble * (1 - smoothing / 2);
        powers[i / blockSize] += weighted * weighted / blockSize;
    }
    return powers;
}

}  // namespace

double loudnessOf(const Samples& samples) {
    auto powers = blockPowers(samples);
    // A tenth of the power is 10 dB below the loudest block, which itself stays, so the mean has
    // something to divide by. Silence gives minus infinity.
    const double gate = std::ranges::max(powers) / 10;
    std::erase_if(powers, [gate](double power) { return power < gate; });
    double sum = 0;
    for (const double power : powers) sum += power;
    return 10 * std::log10(sum / powers.size()) - 0.691;
}

double peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace sounds
