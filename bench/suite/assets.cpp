// What the pictures and the sounds cost.

#include <set>

#include "Process.h"
#include "game/utils/SpriteEntry.h"
#include "game/utils/iconManager.h"
#include "game/utils/sndManager.h"
#include "host/headless/Session.h"
#include "runtime/audio/Mixer.h"
#include "suites.h"
#include "timing.h"

namespace bench {
namespace {

using namespace velmor;

constexpr double kMegabyte = 1e6;

// The optional outlives the timed lambda, so building the catalogue is measured and destroying it
// is not.
double catalogueMilliseconds(MainView& root) {
    std::optional<iconManager> catalogue;
    return millisecondsOf([&] { catalogue.emplace(root, root.dotSize); });
}

/// A sheet made for an actor would go when the actor does.
int texturesMadeForActors(const MainView& root) {
    // Weak pointers do not keep a sheet alive. The actor and the draw list go at the end of each
    // pass, so a sheet that has expired after the loop had no other owner.
    std::vector<std::weak_ptr<const rt::Bitmap>> sheets;
    for (const std::string_view entry : iconManager::builtInEntries()) {
        const auto actor = root.ico->getChara(readSpriteEntry(entry, *root.cgi).name);
        rt::DrawList list;
        // Hidden pictures are shown too, so that their sheets can reach the batches.
        for (rt::DisplayObject* picture : actor->children()) picture->visible = true;
        actor->render(list, {});
        for (const auto& batch : list.batches) sheets.push_back(batch.sheet);
    }
    // Batches are counted, not distinct sheets, which makes no difference to a target of 0.
    return static_cast<int>(std::ranges::count_if(sheets, [](auto& s) { return s.expired(); }));
}

/// With the first buffer, although that is the audio thread's work and not the frame's.
double startMilliseconds(MainView& root, unsigned number) {
    // Each sample gets a new mixer, so nothing started by an earlier one is mixed into its buffer.
    rt::Mixer mixer;
    std::array<std::int16_t, 512> buffer{};
    return millisecondsOf([&] {
        root.snd->play(number, 10);
        mixer.start(1, root.snd->snd.at(number), {});
        mixer.mix(buffer);
    });
}

void measureSounds(Report& report, MainView& root) {
    double slowest = 0;
    double bytes = 0;
    for (const auto& entry : root.snd->snd) {
        // The median of five starts is taken for each sound before the maximum over the sounds, so
        // a single slow run does not decide the result.
        slowest =
            std::max(slowest, medianOf(5, [&] { return startMilliseconds(root, entry.first); }));
        bytes += static_cast<double>(entry.second.bytes().size());
    }
    report.atMost("Starting the slowest sound", 2, slowest, "ms");
    report.atMost("All sounds", 4, bytes / kMegabyte, "MB");
}

double strippedMegabytes() {
    const rt::TemporaryFolder folder;
    const std::filesystem::path stripped = folder.path() / "velmor";
    // The result goes to a separate file, since the executable itself is still needed by other
    // suites.
    Process::run({"strip", "-o", stripped, VELMOR_GAME});
    return static_cast<double>(std::filesystem::file_size(stripped)) / kMegabyte;
}

}  // namespace

void measureAssets(Report& report) {
    host::Session game;
    report.atMost("Building the catalogue", 60,
                  medianOf(9, [&] { return catalogueMilliseconds(game.root); }), "ms");
    // The next measurement makes its actors from root.ico, which is set here; the catalogues timed
    // above were thrown away.
    game.root.initIco();
    report.atMost("Textures made by making one of every actor", 0, texturesMadeForActors(game.root),
                  "");
    measureSounds(report, game.root);
    report.atMost("The stripped executable", 10, strippedMegabytes(), "MB");
}

}  // namespace bench
