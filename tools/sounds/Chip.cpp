/*
 * Renders a note in short blocks: the oscillator's wave passes through the lowpass and then the
 * highpass filter, and an envelope scales it. Oscillator and filters keep their state between
 * blocks, so retuning does not restart the wave. Pitch and amplitude are worked out afresh from
 * the time since the note's start.
 */
#include "Chip.h"

#include "Filter.h"

namespace sounds {
namespace {

/// Pitch, duty and filter move once in this many samples.
constexpr std::size_t controlPeriod = 16;
constexpr double scoopTime = 0.06;
constexpr double vibratoOnset = 0.15;

class Oscillator {
public:
    explicit Oscillator(Wave wave) : wave_(wave) {}

    void tune(double frequency, double duty) {
        step_ = std::min(frequency / sampleRate, 0.45);
        duty_ = duty;
    }

    double next() {
        if (wave_ == Wave::noise) return noise(1);
        if (wave_ == Wave::metal) return noise(6);
        const double value = wave_ == Wave::pulse ? pulse() : triangle();
        phase_ = wrapped(phase_ + step_);
        return value;
    }

private:
    static double wrapped(double phase) { return phase - std::floor(phase); }

    /// What rounds off a rising edge at phase 0, so that it does not alias.
    double edge(double phase) const {
        // Closes the jump from both sides: at phase 0 it gives -1, which brings the square's 1 to
        // 0, and just before that nearly 1, which brings -1 to 0.
        if (phase < step_) return -(1 - phase / step_) * (1 - phase / step_);
        const double ahead = (1 - phase) / step_;
        return ahead < 1 ? (1 - ahead) * (1 - ahead) : 0;
    }

    double pulse() const {
        const double square = phase_ < duty_ ? 1 : -1;
        // The fall at duty_ is a rise subtracted. The last term takes off the mean: a duty of 0.25
        // gives levels of 1.5 and -0.5.
        return square + edge(phase_) - edge(wrapped(phase_ - duty_)) - (2 * duty_ - 1);
    }

    /// Sixteen levels: their faint buzz is what lets small speakers carry the bass.
    double triangle() const {
        const double ramp = std::abs(2 * wrapped(phase_ + 0.75) - 1);
        return std::min(std::floor(ramp * 16), 15.0) / 7.5 - 1;
    }

    /// A 15-bit shift register. Tap 1 hisses; tap 6 repeats so soon that it rings.
    double noise(int tap) {
        constexpr int shiftsPerCycle = 16;
        for (phase_ += step_ * shiftsPerCycle; phase_ >= 1; phase_ -= 1) {
            // The register must not start at zero, as it would then feed itself zeros for good;
            // from another value it cannot get there.
            bits_ = bits_ >> 1 | ((bits_ ^ bits_ >> tap) & 1) << 14;
        }
        return bits_ & 1 ? 1 : -1;
    }

    Wave wave_;
    double phase_ = 0;
    double step_ = 0;
    double duty_ = 0.5;
    unsigned bits_ = 0x4a35;
};

double pitchAt(const Note& note, double time) {
    const Patch& patch = note.patch;
    // A chord sounds one note at a time, each for patch.arpeggio, and needs at least one entry for
    // the remainder.
    const auto turn = static_cast<std::size_t>(time / patch.arpeggio) % note.chord.size();
    const double scoop = patch.scoop * std::max(0.0, 1 - time / scoopTime);
    const double shaking = std::max(0.0, time - patch.vibratoDelay);
    // With a delay of 0.3 the depth at 0.375 is 0.075 / 0.15, a half; without a delay the vibrato
    // has its full depth at once.
    const double depth = patch.vibratoDelay > 0 ? std::min(1.0, shaking / vibratoOnset) : 1;
    const double shake = std::sin(2 * std::numbers::pi * patch.vibratoRate * shaking);
    return note.pitch.at(time / note.length) + note.chord[turn] + scoop +
           patch.vibrato * depth * shake;
}

double amplitudeAt(const Note& note, double time) {
    const Patch& patch = note.patch;
    const double attack = std::min(1.0, time / patch.attack);
    // The decay runs from the note's start, alongside the attack; after patch.decay about 5% of
    // the way down to sustain is left.
    const double decay = std::lerp(patch.sustain, 1.0, std::exp(-3 * time / patch.decay));
    const double release = std::clamp(1 - (time - note.length) / patch.release, 0.0, 1.0);
    return note.gain * patch.level.at(time / note.length) * attack * decay * release * release;
}

}  // namespace

Samples renderNote(const Note& note) {
    const Patch& patch = note.patch;
    Samples samples(samplesIn(note.length + patch.release));
    Oscillator oscillator(patch.wave);
    Filter low(patch.lowpass.at(0));
    Filter high(patch.highpass);
    for (std::size_t first = 0; first < samples.size(); first += controlPeriod) {
        const double time = static_cast<double>(first) / sampleRate;
        oscillator.tune(frequencyOf(pitchAt(note, time)), patch.duty.at(time / note.length));
        low.tune(patch.lowpass.at(time / note.length));
        double amplitude = amplitudeAt(note, time);
        // The next block starts at this amplitude, so the straight lines meet without a click.
        const double target = amplitudeAt(note, time + double{controlPeriod} / sampleRate);
        const double slope = (target - amplitude) / controlPeriod;
        for (auto i = first; i < std::min(first + controlPeriod, samples.size()); ++i) {
            samples[i] = amplitude * high.highpass(low.lowpass(oscillator.next()));
            amplitude += slope;
        }
    }
    return samples;
}

}  // namespace sounds
