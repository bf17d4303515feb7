// The real executable, played by real clicks. What its window should show at each step is taken
// from the same game on the headless host.

#include <gmock/gmock.h>

#include "game/datas/boardGeometry.h"
#include "game/utils/sndManager.h"
#include "host/desktop/VirtualDesktop.h"
#include "host/headless/Session.h"
#include "runtime/audio/Mixer.h"

namespace {

using testing::HasSubstr;

constexpr rt::Size kWindow{640, 960};
constexpr double kScale = 2;
constexpr rt::Point kNewGame{160, 315};
constexpr velmor::Cell kKey{4, 6};
constexpr velmor::Cell kDoor{6, 8};
/// From here down a floor shows its number, the lives and the key, and nothing that moves.
constexpr int kStatusBarTop = 880;

bool alike(const rt::Bitmap& a, const rt::Bitmap& b, int fromRow) {
    // A GPU rounds blends and gradients in its own way.
    const auto close = [](rt::Argb p, rt::Argb q) {
        const auto apart = [&](int bit) {
            return std::abs(int(p >> bit & 0xFF) - int(q >> bit & 0xFF));
        };
        return std::max({apart(0), apart(8), apart(16)}) <= 8;
    };
    const std::size_t first = fromRow * a.width();
    return std::ranges::equal(a.pixels().subspan(first), b.pixels().subspan(first), close);
}

/// A tenth of a second from the sound, as the speaker's bytes when nothing else plays.
std::string excerpt(const rt::Sound& sound, double fromSeconds, float gain) {
    rt::Decoder decoder(sound);
    decoder.seek(rt::fromSeconds(fromSeconds));
    std::vector<std::int16_t> samples;
    while (samples.size() < rt::Sound::kSampleRate / 10) {
        samples.push_back(rt::toPcm(decoder.read(1)[0] * gain));
    }
    EXPECT_GT(std::ranges::max(samples), 100) << "silence would match too easily";
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(samples[0])};
}

class RealWindow : public testing::Test {
protected:
    void launch(const std::string& audioDriver) {
        // The graphics drivers leak by design; the game's own leaks show on the headless host.
        // They keep a cache of compiled shaders, which a test keeps out of the user's home.
        game.emplace(
            "env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 DISPLAY=" + desktop.name() +
            " XDG_DATA_HOME=" + data.path().string() + " XDG_CACHE_HOME=" + data.path().string() +
            " SDL_DISKAUDIOFILE=" + recording.string() + " SDL_AUDIODRIVER=" + audioDriver +
            " " VELMOR_PROGRAM " --size 640x960");
    }

    /// Repeats the click, as a player would while tutorial panels are in the way.
    bool showsModel(int fromRow, std::optional<velmor::Cell> clicking = {}) {
        const rt::Bitmap expected = model.picture();
        return eventually([&] {
            if (alike(desktop.screenshot(), expected, fromRow)) return true;
            if (clicking) desktop.click((velmor::spotOf(*clicking) + velmor::dots(8, 8)) * kScale);
            return false;
        });
    }

    void playToSecondFloor() {
        model.waitUntil([&] { return model.screen() == "title"; });
        ASSERT_TRUE(showsModel(0)) << "the title\n" << game->errors();
        desktop.click(kNewGame * kScale);
        model.start(1);
        ASSERT_TRUE(showsModel(kStatusBarTop)) << "floor 1";

        model.cell(kKey.x, kKey.y);
        model.wait(5);
        ASSERT_TRUE(showsModel(kStatusBarTop, kKey)) << "the key taken";
        model.start(2);
        ASSERT_TRUE(showsModel(kStatusBarTop, kDoor)) << "floor 2";
    }

    void close() {
        desktop.closeWindows();
        EXPECT_EQ(game->exitCode(), 0) << game->errors();
    }

    std::string store() const { return readFile(data.path() / "velmor/velmor45.json"); }

    rt::TemporaryFolder data;
    const std::filesystem::path recording = data.path() / "speaker.raw";
    VirtualDesktop desktop{kWindow};
    host::Session model{{.size = kWindow}};
    std::optional<Process> game;
};

TEST_F(RealWindow, PlaysToTheSecondFloorWithSound) {
    launch("disk");
    ASSERT_NO_FATAL_FAILURE(playToSecondFloor());
    const auto heard = [&](unsigned sound, std::initializer_list<double> times) {
        const std::string output = readFile(recording);
        return std::ranges::any_of(times, [&](double time) {
            return output.find(excerpt(model.root.snd->snd.at(sound), time, 0.5)) != output.npos;
        });
    };
    // Effects cover the music now and then, but nothing may go on under the jingle.
    EXPECT_TRUE(eventually([&] {
        return heard(velmor::sounds::mainTheme, {0.3, 0.6, 0.9, 2, 3});
    }));
    EXPECT_TRUE(heard(velmor::sounds::floorClear, {0.01}));
    close();
}

TEST_F(RealWindow, PlaysWithoutAnAudioDeviceAndKeepsThePlayCountOverARestart) {
    model.waitUntil([&] { return model.screen() == "title"; });
    launch("none");
    ASSERT_TRUE(showsModel(0)) << game->errors();
    desktop.click(kNewGame * kScale);
    ASSERT_TRUE(eventually([&] { return store().find("\"playCnt\": 1") != std::string::npos; }));
    close();

    launch("none");
    ASSERT_NO_FATAL_FAILURE(playToSecondFloor());
    close();
    EXPECT_THAT(store(), HasSubstr("\"playCnt\": 2"));
    EXPECT_THAT(game->errors(), HasSubstr("velmor: no audio device"));
}

}  // namespace
