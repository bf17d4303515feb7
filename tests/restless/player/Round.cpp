#include "restless/player/Round.h"

#include "restless/player/Player.h"

namespace restless {
namespace {

/// The stage's own size, one with room for a banner, and one with blank sides.
constexpr rt::Size kScreenSizes[] = {{320, 480}, {320, 568}, {400, 480}};
constexpr std::uint32_t kDebugEvery = 5;

}  // namespace

Round::Round(std::uint32_t roundSeed) : seed(roundSeed) {
    host.size = kScreenSizes[seed % std::size(kScreenSizes)];
    settings.device = seed % 2 == 0 ? velmor::devices::android : velmor::devices::iphone;
    settings.debugMode = seed % kDebugEvery == 0;
}

Census Round::play(std::ostream& script) const {
    script << "# velmor-drive --size " << host.size.width << 'x' << host.size.height << " --device "
           << settings.device << (settings.debugMode ? " --debug" : "") << std::endl;
    host::Session game(host, settings);
    Player player(game, seed, script);
    player.play(kTouches);
    return player.census;
}

}  // namespace restless
