/*
 * Turns the notes and words of a sound into one finished run of samples. Each is rendered and
 * added to a dry track and, weighted by its echo share, to a second track that feeds a single
 * echo. The sum is folded into a loop or cut and faded, and only then raised to its loudness and
 * limited, so the measurement covers what will be heard.
 */
#include "Mixdown.h"

#include <stdexcept>

#include "Chip.h"
#include "Filter.h"
#include "Limiter.h"
#include "Loudness.h"
#include "SpeechChip.h"

namespace sounds {
namespace {

// Peaks. Three sounds at once must not clip, and compression overshoots by up to a fifth.
constexpr double highestInGame = 0.255;
constexpr double highestInFile = 0.8;
constexpr double ringTime = 4;

void addAt(double start, const Samples& samples, double gain, Samples& track) {
    const std::size_t first = samplesIn(start);
    track.resize(std::max(track.size(), first + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) track[first + i] += gain * samples[i];
}

/// Each repeat is duller than the last, which keeps it behind the tune.
Samples echoOf(Samples sent, const Echo& echo) {
    const std::size_t delay = samplesIn(echo.delay);
    sent.resize(sent.size() + samplesIn(ringTime));
    Samples repeats(sent.size());
    Filter walls(2800);
    for (std::size_t i = delay; i < repeats.size(); ++i) {
        // The filter sits inside the feedback path, so each repeat passes through it once more.
        // The dry sound is left out because perform has it in the track already.
        repeats[i] = walls.lowpass(sent[i - delay] + echo.feedback * repeats[i - delay]);
    }
    return repeats;
}

Samples perform(const Sound& sound) {
    Samples track;
    Samples sent;
    const auto add = [&](double start, const Samples& samples, double echo) {
        addAt(start, samples, 1, track);
        addAt(start, samples, echo, sent);
    };
    for (const Note& note : sound.notes) add(note.start, renderNote(note), note.patch.echo);
    for (const Word& word : sound.words) add(word.start, renderWord(word), word.echo);
    addAt(0, echoOf(std::move(sent), sound.echo), 1, track);
    return track;
}

// The length must be above 0 if the track has samples. With a length of 100, sample 250 lands on
// 50.
Samples wrapped(const Samples& track, std::size_t length) {
    Samples loop(length);
    for (std::size_t i = 0; i < track.size(); ++i) loop[i % length] += track[i];
    return loop;
}

Samples fadedOut(Samples track, std::size_t length) {
    track.resize(length);
    // Sounds shorter than 3 s fade over a twelfth of their length: 1.2 s fades for 0.1 s.
    const std::size_t fade = std::min(length / 12, samplesIn(0.25));
    for (std::size_t i = 0; i < fade; ++i) track[length - 1 - i] *= static_cast<float>(i) / fade;
    return track;
}

void master(const Sound& sound, Samples& samples) {
    if (peakOf(samples) < 1e-6) throw std::runtime_error("the sound is silent");
    const double lift = sound.loudness.value() - loudnessOf(samples);
    // A lift of 6 dB about doubles the samples, and a game gain of 0.5 doubles them again to make
    // up for the game's volume.
    const double gain = std::pow(10, lift / 20) / sound.gameGain;
    for (float& sample : samples) sample *= gain;
    // A game gain of 0.5 allows peaks of 0.51; a gain of 0.25 would allow 1.02, so the file's 0.8
    // applies.
    limit(samples, std::min(highestInFile, highestInGame / sound.gameGain), sound.loops);
}

}  // namespace

Samples mixDown(const Sound& sound) {
    const std::size_t length = samplesIn(sound.length);
    Samples mix = sound.loops ? wrapped(perform(sound), length) : fadedOut(perform(sound), length);
    master(sound, mix);
    return mix;
}

}  // namespace sounds
