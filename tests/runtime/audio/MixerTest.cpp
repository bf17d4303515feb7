/*
 * Tests the mixer by its output samples, compared with sounds decoded directly, with a second
 * mixer or with silence. The helpers decode() and mix() supply the two sides. Since a stop fades
 * out, the tests of stopping first mix kFadeSamples and throw them away.
 */
#include "runtime/audio/Mixer.h"

#include <gmock/gmock.h>

#include "runtime/Assets.h"
#include "runtime/display/MotionClip.h"
#include "support/FakeHost.h"

namespace {

using Samples = std::vector<std::int16_t>;
using testing::Each;

const rt::Sound kEffect(rt::findAsset("sounds/VL_SE_KILL.ogg").value());
const rt::Sound kMusic(rt::findAsset("sounds/VL_BGM_MAINTHEME.ogg").value());

// Returns fewer samples than asked for when the sound ends first; a large count thus yields the
// whole sound.
std::vector<float> decode(const rt::Sound& sound, std::size_t count) {
    rt::Decoder decoder(sound);
    std::vector<float> all;
    while (all.size() < count) {
        const auto piece = decoder.read(count - all.size());
        if (piece.empty()) break;
        all.insert(all.end(), piece.begin(), piece.end());
    }
    return all;
}

/// In blocks that fit neither the sounds nor their packets.
Samples mix(rt::Mixer& mixer, std::size_t count) {
    Samples all(count);
    for (std::size_t at = 0; at < count; at += 333) {
        // The last block takes what is left: 1000 samples are mixed as 333, 333, 333 and 1.
        mixer.mix(std::span(all).subspan(at, std::min<std::size_t>(333, count - at)));
    }
    return all;
}

TEST(Mixer, RepeatsFromTheOffsetWithoutAGapAndEndsWithTheLastPass) {
    const std::vector<float> whole = decode(kEffect, 1'000'000);
    EXPECT_NEAR(whole.size(), rt::toSeconds(kEffect.length()) * rt::Sound::kSampleRate, 0.5);

    for (const int milliseconds : {0, 20}) {
        Samples expected;
        for (int pass = 0; pass < 3; ++pass) {
            // Every pass begins at the offset, not just the first. Multiplying before dividing
            // keeps the whole-number arithmetic from losing the milliseconds.
            std::transform(whole.begin() + milliseconds * rt::Sound::kSampleRate / 1000,
                           whole.end(), std::back_inserter(expected), rt::toPcm);
        }
        // Adds 1000 zeros, so the mixer must fall silent after the third pass.
        expected.resize(expected.size() + 1000);
        rt::Mixer mixer;
        mixer.start(1, kEffect, {.offset = std::chrono::milliseconds(milliseconds), .loops = 3});
        EXPECT_EQ(mix(mixer, expected.size()), expected) << milliseconds;
    }
}

TEST(Mixer, SumsChannelsAtTheirGainsAndClampsInsteadOfWrapping) {
    constexpr std::size_t kCount = 3000;
    const auto effect = decode(kEffect, kCount), music = decode(kMusic, kCount);
    rt::Mixer mixer;
    // Loud enough to go beyond the range of a sample, so that clamping has something to do.
    mixer.start(1, kEffect, {.gain = 16});
    mixer.start(2, kMusic, {.gain = 0.5});
    const Samples mixed = mix(mixer, kCount);
    for (std::size_t i = 0; i < kCount; ++i) {
        const float sum = std::clamp(16 * effect.at(i) + music.at(i) / 2, -1.0F, 1.0F);
        ASSERT_NEAR(mixed[i], sum * INT16_MAX, 1.5) << i;
    }
    // Shows that the limit was really reached; otherwise the loop above would prove nothing about
    // clamping.
    EXPECT_EQ(std::ranges::max(mixed), INT16_MAX);
}

TEST(Mixer, StopsOneChannelOrAllThatWereStartedBefore) {
    rt::Mixer both, alone;
    // Looped so often that silence on this channel must come from the stop and not from the
    // sound's own end.
    both.start(1, kEffect, {.loops = 99});
    for (rt::Mixer* mixer : {&both, &alone}) {
        mixer->start(2, kMusic, {});
        mix(*mixer, 1000);
        // On `alone` this stops a channel that never played. Both mixers do the same otherwise, so
        // after the fade they must sound alike.
        mixer->stop(1);
        mix(*mixer, rt::Mixer::kFadeSamples);
    }
    EXPECT_EQ(mix(both, 1000), mix(alone, 1000));

    both.start(3, kEffect, {});
    both.stopAll();
    mix(both, rt::Mixer::kFadeSamples);
    EXPECT_THAT(mix(both, 1000), Each(0));

    // A stop must not catch a sound that starts right after it, even with no mixing in between.
    both.stopAll();
    both.start(4, kEffect, {});
    EXPECT_THAT(mix(both, 1000), testing::Not(Each(0)));
}

TEST(Mixer, AStopOfAllSoundsSilencesAFrameSoundToo) {
    // Hands the runtime a real mixer as its output, so that the clip's sound can be read as
    // samples. The host is declared before the runtime and so outlives it.
    struct : FakeHost {
        rt::Mixer mixer;
        rt::AudioOutput& audioOutput() override { return mixer; }
    } host;
    rt::Runtime runtime(host, 1);
    rt::MotionClip clip(runtime, {{{}, &kMusic}}, 1);
    clip.playFrom(0);
    EXPECT_THAT(mix(host.mixer, 3000), testing::Not(Each(0)));
    runtime.audio.stopAll();
    mix(host.mixer, rt::Mixer::kFadeSamples);
    EXPECT_THAT(mix(host.mixer, 3000), Each(0));
}

TEST(Mixer, PlaysNothingForABrokenSoundOrAnOffsetPastTheEnd) {
    rt::Mixer mixer;
    // A pass without a single sample, repeated 99 times, must neither throw nor hang.
    mixer.start(1, rt::Sound("not a sound"), {.loops = 99});
    mixer.start(2, kEffect, {.offset = std::chrono::seconds(60), .loops = 99});
    EXPECT_THAT(mix(mixer, 1000), Each(0));
}

}  // namespace
