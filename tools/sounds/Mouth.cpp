/*
 * Follows recorded speech in short steps and describes each moment as the reflections of a lattice
 * filter, with the strength that drives it. At every step two windowed excerpts are cut: one with
 * lifted treble, to which the filter is fitted, and a plain one, which gives the level and tells
 * voiced sounds from hisses. Quiet shapes are dropped from both ends but kept in the middle, so a
 * pause inside a word survives.
 */
#include "Mouth.h"

#include <numbers>
#include <numeric>
#include <stdexcept>

#include "Speech.h"

namespace sounds {
namespace {

using Excerpt = std::vector<double>;

// 612 samples, about 28 ms, so excerpts taken every 5 ms overlap.
constexpr int excerptSize = speechRate / 36;
constexpr double silence = 0.002;

Excerpt excerptAround(const Samples& speech, int centre, double emphasis) {
    // Excerpts near either end reach past the speech and read zeros there.
    const auto at = [&](int i) { return i >= 0 && i < std::ssize(speech) ? speech[i] : 0.0; };
    Excerpt excerpt(excerptSize);
    for (int i = 0; i < excerptSize; ++i) {
        const int place = centre - excerptSize / 2 + i;
        const double window = std::sin(std::numbers::pi * (i + 0.5) / excerptSize);
        excerpt[i] = (at(place) - emphasis * at(place - 1)) * window * window;
    }
    return excerpt;
}

double correlation(const Excerpt& excerpt, std::size_t lag) {
    // Dividing by the full size at every lag, not by the number of products, keeps the fitted
    // reflections within -1 and 1.
    return std::inner_product(excerpt.begin() + lag, excerpt.end(), excerpt.begin(), 0.0) /
           excerptSize;
}

/// The Levinson-Durbin recursion. Its correlations are tapered, which widens the formants enough
/// that a high voice does not whistle when a harmonic crosses one.
void fitReflections(const Excerpt& excerpt, Mouth& mouth) {
    std::array<double, Mouth::order + 1> lags{};
    for (std::size_t lag = 0; lag < lags.size(); ++lag) {
        lags[lag] = correlation(excerpt, lag) * std::exp(-0.0002 * lag * lag);
    }
    // The small additions keep the error above 0, so a silent excerpt gives reflections of 0 and
    // not a division by zero.
    double error = lags[0] * 1.0001 + 1e-12;
    std::array<double, Mouth::order + 1> predictor{1};
    for (std::size_t stage = 1; stage <= Mouth::order; ++stage) {
        double sum = 0;
        for (std::size_t i = 0; i < stage; ++i) sum += predictor[i] * lags[stage - i];
        const double reflection = -sum / error;
        // Each new coefficient needs the old value of its mirror image, which the loop may have
        // overwritten by then.
        const auto before = predictor;
        for (std::size_t i = 1; i <= stage; ++i) predictor[i] += reflection * before[stage - i];
        error *= 1 - reflection * reflection;
        mouth.reflections[stage - 1] = reflection;
    }
    mouth.drive = std::sqrt(error);
}

Mouth mouthAt(const Samples& speech, int centre) {
    Mouth mouth;
    fitReflections(excerptAround(speech, centre, Mouth::emphasis), mouth);
    const Excerpt plain = excerptAround(speech, centre, 0);
    const double power = correlation(plain, 0);
    mouth.level = std::sqrt(power);
    // Vowels and nasals have their strength in the bass; hisses and bursts do not.
    mouth.voiced = correlation(plain, 1) > 0.85 * power;
    return mouth;
}

}  // namespace

std::vector<Mouth> traceMouth(const Samples& speech) {
    std::vector<Mouth> shapes;
    // A step is 110.25 samples, so the centre stays fractional and is cut to a whole sample only
    // when used; a whole step would drift.
    for (double centre = 0; centre < speech.size(); centre += Mouth::interval * speechRate) {
        const Mouth mouth = mouthAt(speech, static_cast<int>(centre));
        if (!shapes.empty() || mouth.level > silence) shapes.push_back(mouth);
    }
    while (!shapes.empty() && shapes.back().level <= silence) shapes.pop_back();
    if (shapes.empty()) throw std::runtime_error("a word came out silent");
    return shapes;
}

}  // namespace sounds
