/*
 * Loads the listed sounds whose files are found and plays them by number. The last channel of each
 * number is remembered, so that a later play, stop or query can reach it.
 */
#include "game/utils/sndManager.h"

#include "game/MainView.h"
#include "game/utils/soundAssets.h"
#include "runtime/Assets.h"

namespace velmor {

sndManager::sndManager(MainView& root) : m(root) {
    for (const auto& [number, name] : kSoundAssets) {
        if (const auto bytes = rt::findAsset("sounds/" + std::string(name) + ".ogg")) {
            snd.emplace(number, rt::Sound(*bytes));
        }
    }
}

void sndManager::addSound(unsigned sndNo, unsigned start, unsigned loop, unsigned volume,
                          bool completeEvent, Key completeEventName) {
    removeSound(sndNo);
    const auto sound = snd.find(sndNo);
    if (sound == snd.end()) {
        return m.runtime.host.log("error addSound: no sound " + std::to_string(sndNo));
    }
    rt::Callback<> eComplete;
    if (completeEvent) {
        // This drops the callback of the play armed before. It has to come before `bind`, so that
        // the new callback belongs to the lifetime that follows.
        arming_.end();
        eComplete = arming_.bind([this] { m.endSound(); });
        m.soundEvent = completeEventName;
    }
    // The divisor is a double to keep the fraction: the default volume 5 gives 25 / 100.0 = 0.25.
    const rt::Playback playback{std::chrono::milliseconds(start), static_cast<int>(loop),
                                volume * masterVolume / 100.0};
    sndCtrl[sndNo] = m.runtime.audio.play(sound->second, playback, eComplete);
}

void sndManager::removeSound(unsigned sndNo) {
    if (sndCtrl.contains(sndNo)) m.runtime.audio.stop(sndCtrl.at(sndNo));
}

void sndManager::removeAllSound() {
    m.runtime.audio.stopAll();
}

bool sndManager::isPlaying(unsigned sndNo) const {
    // Entries outlive their channels, so the audio is asked too.
    return sndCtrl.contains(sndNo) && m.runtime.audio.playing(sndCtrl.at(sndNo));
}

}  // namespace velmor
