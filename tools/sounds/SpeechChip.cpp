/*
 * Sings a word with a synthetic voice. The speech engine's rendering is traced into mouth shapes,
 * which are stretched if the word needs more time, and then filter a buzz or a hiss at the word's
 * own pitch. The resulting wave is resampled to the output rate while it is distorted, filtered
 * and faded at its edges. The shapes pass from one step to the next in time order, and the throat
 * and filters carry state from sample to sample.
 */
#include "SpeechChip.h"

#include <random>

#include "Filter.h"
#include "Mouth.h"
#include "Speech.h"

namespace sounds {
namespace {

constexpr double vibratoRate = 6.5;
constexpr double overdrive = 1.6;
constexpr double edgeTime = 0.008;

/// The middle of the last vowel, or near enough: a little before the voice starts to die away.
std::size_t lastVowel(const std::vector<Mouth>& shapes) {
    // 8 shapes of 5 ms each, so 40 ms.
    constexpr std::size_t margin = 8;
    const double loudest = std::ranges::max(shapes, {}, &Mouth::level).level;
    // If no shape qualifies, the search ends at 0 and the first shape is the one held.
    std::size_t last = shapes.size() - 1;
    while (last > 0 && !(shapes[last].voiced && shapes[last].level > 0.45 * loudest)) --last;
    return last - std::min(last, margin);
}

/// A word that is too short for its length holds its last vowel.
std::vector<Mouth> heldFor(double length, std::vector<Mouth> shapes) {
    const auto wanted = static_cast<std::size_t>(length / Mouth::interval);
    // Half a second wants about 100 shapes, so a word of 60 gets 40 copies of its vowel. A word
    // with too many is not cut; sing passes through its shapes faster.
    if (wanted > shapes.size()) {
        const auto vowel = shapes.begin() + lastVowel(shapes);
        // The explicit copy is needed because insert must not be given a reference into the vector
        // it changes.
        shapes.insert(vowel, wanted - shapes.size(), Mouth(*vowel));
    }
    return shapes;
}

Mouth shapeAt(const std::vector<Mouth>& shapes, double progress) {
    const double place = progress * (shapes.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const Mouth& next = shapes[std::min(index + 1, shapes.size() - 1)];
    Mouth mouth = shapes[index];
    for (std::size_t i = 0; i < Mouth::order; ++i) {
        // Blending two reflections within -1 and 1 stays within them, which keeps the filter
        // stable. The level and the voiced flag are not blended but come from the earlier shape.
        mouth.reflections[i] = std::lerp(mouth.reflections[i], next.reflections[i], place - index);
    }
    mouth.drive = std::lerp(mouth.drive, next.drive, place - index);
    return mouth;
}

class Throat {
public:
    /// `step` is the voice's frequency in cycles a sample.
    double next(const Mouth& mouth, double step, double rasp) {
        const double breath = mouth.voiced ? rasp : 1;
        double value = mouth.drive * std::lerp(buzz(step), hiss(), breath);
        // Running downwards reads each lattice value from the previous sample before it is
        // overwritten for the next one.
        for (std::size_t i = Mouth::order; i-- > 0;) {
            value -= mouth.reflections[i] * lattice_[i];
            lattice_[i + 1] = lattice_[i] + mouth.reflections[i] * value;
        }
        lattice_[0] = value;
        // Undoes the treble lift under which the shapes were fitted.
        output_ = value + Mouth::emphasis * output_;
        return output_;
    }

private:
    /// Equal harmonics up to half the sample rate, at unit power.
    double buzz(double step) {
        phase_ = std::fmod(phase_ + step, 1.0);
        // 110 Hz at a rate of 22050 gives 100 harmonics. Their sum has a closed form, so no loop
        // over them is needed.
        const double harmonics = std::max(1.0, std::floor(0.5 / step));
        // Keeps the sine below from being 0 at the start of a cycle.
        const double angle = std::numbers::pi * std::max(phase_, 1e-9);
        const double sum = (std::sin((2 * harmonics + 1) * angle) / std::sin(angle) - 1) / 2;
        return sum * std::sqrt(2 / harmonics);
    }

    // Uniform noise between -1 and 1 has a power of 1/3, so the root of 3 brings it level with the
    // buzz.
    double hiss() { return std::numbers::sqrt3 * (2.0 * random_() / random_.max() - 1); }

    std::array<double, Mouth::order + 1> lattice_{};
    double output_ = 0;
    double phase_ = 0;
    std::minstd_rand random_;
};

/// Running the throat faster or slower than the speech was traced is what moves the formants.
Curve sing(const Word& word, const std::vector<Mouth>& shapes) {
    // A throat of 1.2 runs at 26460 samples a second, raising the formants by a fifth. The pitch
    // stays put because its step is divided by the same rate.
    const double rate = speechRate * word.throat;
    Throat throat;
    Curve wave;
    for (int i = 0; i < word.length * rate; ++i) {
        const double time = i / rate;
        const double shake = word.vibrato * std::sin(2 * std::numbers::pi * vibratoRate * time);
        const double step = frequencyOf(word.pitch.at(time / word.length) + shake) / rate;
        wave.points.push_back(throat.next(shapeAt(shapes, time / word.length), step, word.rasp));
    }
    return wave;
}

double strengthOf(const Curve& wave) {
    double sum = 1e-12;
    for (const double point : wave.points) sum += point * point;
    return std::sqrt(sum / wave.points.size());
}

}  // namespace

Samples renderWord(const Word& word) {
    const auto shapes = traceMouth(speak(word.kana, static_cast<int>(word.speed)));
    const Curve wave = sing(word, heldFor(word.length, shapes));
    // Brings the wave to a strength of 0.8 before the tanh, so quiet and loud words are distorted
    // alike.
    const double gain = overdrive / (2 * strengthOf(wave));
    Filter low(6500);
    Filter high(90);
    Samples samples(samplesIn(word.length));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double progress = static_cast<double>(i) / samples.size();
        // Rises from 0 to 1 over the first 8 ms and falls likewise at the end, which avoids
        // clicks: 4 ms from an edge it is 0.5.
        const double edge = std::min(progress, 1 - progress) * word.length / edgeTime;
        const double rough = std::tanh(gain * high.highpass(wave.at(progress)));
        samples[i] = low.lowpass(rough) * word.level.at(progress) * std::min(1.0, edge);
    }
    return samples;
}

}  // namespace sounds
