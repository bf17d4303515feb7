#pragma once

#include <map>

#include "game/keys.h"
#include "game/utils/sounds.h"
#include "runtime/Host.h"

namespace velmor {

class MainView;

/// Plays the embedded sounds by number, one channel to a number, and carries the flow events.
class sndManager {
public:
    explicit sndManager(MainView& root);

    std::map<unsigned, rt::Sound> snd;

    /// Cuts the number's earlier play. `start` is in milliseconds; the gain is `volume` / 20.
    /// With `completeEvent` the play is armed: the name becomes the root's `soundEvent`, and the
    /// root acts on it when this play ends, unless it is stopped or another is armed first.
    void addSound(unsigned sndNo, unsigned start = 0, unsigned loop = 0, unsigned volume = 5,
                  bool completeEvent = false, Key completeEventName = "");
    void removeSound(unsigned sndNo);
    /// Silences the frame sounds of motions too.
    void removeAllSound();

    void play(unsigned sndNo, unsigned volume) { addSound(sndNo, 0, 0, volume); }
    void playLooped(unsigned sndNo, unsigned volume) {
        addSound(sndNo, 0, sounds::kEndless, volume);
    }
    void playArmed(unsigned sndNo, unsigned volume, Key event) {
        addSound(sndNo, 0, 0, volume, true, event);
    }

    bool isPlaying(unsigned sndNo) const;

private:
    static constexpr unsigned masterVolume = 5;

    MainView& m;
    std::map<unsigned, rt::ChannelId> sndCtrl;  ///< The channel started last for each number.
    rt::Lifetime arming_;
};

}  // namespace velmor
