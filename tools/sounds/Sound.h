#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

// What a source file describes. Times are in seconds, pitches in semitones (69 is 440 Hz).
namespace sounds {

inline constexpr int sampleRate = 44100;

using Samples = std::vector<float>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

inline double frequencyOf(double pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

/// A value that passes through evenly spaced points in the course of a note.
struct Curve {
    std::vector<double> points;

    /// `progress` runs from 0 to 1; after that the last point holds.
    double at(double progress) const {
        const double place = std::clamp(progress, 0.0, 1.0) * (points.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        const auto next = std::min(index + 1, points.size() - 1);
        return std::lerp(points[index], points[next], place - index);
    }
};

enum class Wave { pulse, triangle, noise, metal };

/// The timbre of a note.
struct Patch {
    Wave wave = Wave::pulse;
    Curve duty{{0.5}};
    Curve level{{1}};
    Curve lowpass{{7000}};
    double highpass = 20;
    double attack = 0.002;
    double decay = 0.2;
    double sustain = 1;
    double release = 0.015;
    double gate = 0.94;  ///< The share of a written note that sounds.
    double scoop = 0;    ///< How far from its pitch a note starts.
    double vibrato = 0;
    double vibratoRate = 5.5;
    double vibratoDelay = 0;
    double arpeggio = 0.04;  ///< How long each note of a chord sounds in its turn.
    double echo = 0;
};

struct Note {
    Patch patch;
    double start = 0;
    double length = 0;
    Curve pitch;
    std::vector<double> chord{0};  ///< Intervals above `pitch`, sounded in turn.
    double gain = 1;
};

/// One spoken word, fitted to its length and sung along its pitch curve.
struct Word {
    std::string kana;
    double start = 0;
    double length = 0;
    Curve pitch;
    Curve level{{1}};
    double speed = 170;  ///< Words a minute.
    double throat = 1;   ///< Scales the formants: above 1 the speaker is smaller.
    double rasp = 0.05;  ///< The share of breath in the vowels.
    double vibrato = 0;
    double echo = 0;
};

struct Echo {
    double delay = 0.2;
    double feedback = 0.3;
};

struct Sound {
    std::vector<Note> notes;
    std::vector<Word> words;
    double length = 0;
    bool loops = false;
    Echo echo;
    std::optional<double> loudness;  ///< In LUFS, as heard in the game.
    double gameGain = 1;             ///< The gain at which the game plays the rendered file.
};

}  // namespace sounds
