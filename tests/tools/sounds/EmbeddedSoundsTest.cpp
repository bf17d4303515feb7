/*
 * Holds each ".sound" source in the assets folder against the Ogg Vorbis asset of the same name.
 * The source is parsed for its intended length, loudness and gain, while the asset is decoded from
 * memory into samples that must agree with them. Peaks, sample counts and byte sizes gathered
 * along the way then feed checks on the set as a whole, so those can only follow the loop.
 */
#include <gtest/gtest.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "runtime/Assets.h"
#include "sounds/Loudness.h"
#include "sounds/Reader.h"

namespace sounds {
namespace {

namespace fs = std::filesystem;

/// The lengths, in seconds, that the game's pace relies on.
const std::map<std::string, Range> lengths{
    {"VL_BGM_FLOORSTART", {3.2, 3.8}},
    {"VL_BGM_FLOORCLEAR", {1, 3}},
    {"KR_BGM_CLEAR", {1, 3}},
    {"VL_SE_DEAD", {1.8, 3}},
    {"VL_BGM_CLEARED", {3, 8}},
    {"VL_BGM_CREDIT", {0.5, 2}},
    {"TB_VOICE_hissatu_tornesk", {0.5, 2}},
    {"TB_VOICE_IYAA", {0.5, 2}},
    {"TB_VOICE_arigataya", {0.5, 2}},
    {"TB_VOICE_orokamono", {0.5, 2}},
    {"KR_SE_PUNK", {0.2, 0.7}},
    {"VL_SE_WALK", {0.4, 0.4}},
};

/// The chant and the music under it.
const std::set<std::string> duet{"voice_11", "FM_28"};

Source load(const fs::path& path) {
    std::ifstream file(path);
    return {path, {std::istreambuf_iterator<char>(file), {}}};
}

// Works like fread on a string_view that shrinks as it is read; 0 at its end tells the decoder the
// stream is over. The item size can be ignored because vorbisfile asks for items of one byte.
std::size_t consume(void* target, std::size_t, std::size_t count, void* source) {
    auto& bytes = *static_cast<std::string_view*>(source);
    const std::size_t copied = bytes.copy(static_cast<char*>(target), count);
    bytes.remove_prefix(copied);
    return copied;
}

Samples decode(std::string_view bytes) {
    OggVorbis_File file;
    // Without a seek callback the stream is read once, front to back. The callback advances the
    // local `bytes`, which must outlive `file`.
    if (ov_open_callbacks(&bytes, &file, nullptr, 0, {consume, {}, {}, {}}) != 0) return {};
    Samples samples;
    float** channels = nullptr;
    // Ends on 0 at the end and on a negative error code alike, so a damaged stream shows up as too
    // few samples. Only the first channel is kept.
    for (long count; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;) {
        samples.insert(samples.end(), channels[0], channels[0] + count);
    }
    ov_clear(&file);
    return samples;
}

/// The step from the last sample to the first must be no steeper than the wave that leads to it.
void expectSeamless(const Samples& loop) {
    // Needs at least 101 samples, as the first difference reaches back to the 101st from the end.
    float steepest = 0;
    for (auto i = loop.size() - 100; i < loop.size(); ++i) {
        steepest = std::max(steepest, std::abs(loop[i] - loop[i - 1]));
    }
    EXPECT_LT(std::abs(loop.front() - loop.back()), steepest + 0.015);
}

void expectFitForPlay(const std::string& name, const Sound& sound, const Samples& samples) {
    // The gain is added in decibels: a file at -14 with a gain of 0.5 plays at about -20.
    EXPECT_NEAR(loudnessOf(samples) + 20 * std::log10(sound.gameGain), *sound.loudness, 1.5);
    EXPECT_LT(peakOf(samples), 1);
    if (sound.loops) expectSeamless(samples);
    if (!lengths.contains(name)) return;
    EXPECT_GE(samples.size(), samplesIn(lengths.at(name).low));
    EXPECT_LE(samples.size(), samplesIn(lengths.at(name).high));
}

TEST(EmbeddedSounds, KeepTheirLengthsSeamsAndHeadroomAfterDecoding) {
    const fs::path folder = VELMOR_SOURCE_DIR "/assets/sounds";
    std::map<std::string, std::size_t> sizes;
    std::multiset<double, std::greater<>> peaks;
    double duetPeak = 0;
    std::size_t bytes = 0;
    for (const fs::path& path : fs::directory_iterator(folder)) {
        if (path.extension() != ".sound") continue;
        const std::string name = path.stem();
        SCOPED_TRACE(name);
        const Sound sound = readSound(load(folder / "ensemble.txt"), load(path));
        const std::string_view asset = rt::findAsset("sounds/" + name + ".ogg").value_or("");
        const Samples samples = decode(asset);
        // A mismatch ends the test before the checks below index into the samples.
        ASSERT_EQ(samples.size(), samplesIn(sound.length));
        expectFitForPlay(name, sound, samples);

        const double peak = peakOf(samples) * sound.gameGain;
        if (duet.contains(name)) duetPeak += peak;
        peaks.insert(peak);
        sizes[name] = samples.size();
        bytes += asset.size();
    }
    ASSERT_EQ(sizes.size(), 66u);
    for (const auto& [name, range] : lengths) EXPECT_TRUE(sizes.contains(name)) << name;
    EXPECT_EQ(sizes.at("FM_28") % sizes.at("voice_11"), 0u) << "the chant drifts from its music";
    const std::vector<double> highest(peaks.begin(), peaks.end());
    // Bounds the three loudest at once, with the duet counted as one sound: 0.3 + 0.3 + max(0.2,
    // 0.35) = 0.95 passes.
    EXPECT_LT(highest[0] + highest[1] + std::max(highest[2], duetPeak), 1);
    EXPECT_LT(bytes, 4'000'000u);
}

}  // namespace
}  // namespace sounds
