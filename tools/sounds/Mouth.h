#pragma once

#include <array>

#include "Sound.h"

namespace sounds {

/// The shape of the mouth at one moment of speech, found by linear prediction.
struct Mouth {
    static constexpr std::size_t order = 24;
    static constexpr double interval = 0.005;
    /// The shapes describe speech whose treble was lifted by this first difference.
    static constexpr double emphasis = 0.92;

    std::array<double, order> reflections{};
    double drive = 0;  ///< The strength of the sound that enters the mouth.
    double level = 0;  ///< The strength of the sound that leaves it.
    bool voiced = false;
};

/// One shape for every `Mouth::interval` of `speech`, without the silence at either end.
std::vector<Mouth> traceMouth(const Samples& speech);

}  // namespace sounds
