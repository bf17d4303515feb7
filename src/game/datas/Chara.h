#pragma once

#include <string>
#include <variant>
#include <vector>

#include "game/datas/Cell.h"
#include "game/keys.h"
#include "runtime/display/Container.h"
#include "runtime/display/MotionClip.h"
#include "runtime/time/Timer.h"

namespace velmor {

class MainView;

/// Receives the notices of actors. A handler may start a motion on the actor, or remove it.
class ActorOwner {
public:
    virtual ~ActorOwner() = default;
    virtual void endMotion(Key /*notice*/) {}
    virtual void endBlink(Key /*notice*/) {}

    /// Ending it silences every actor made for this owner so far.
    rt::Lifetime notices;
};

/// An actor's opacity going to and fro.
struct Blink {
    double seconds = 0;  ///< From the start, the delay included.
    double maxAlpha = 1;
    double minAlpha = 0;
    double delay = 0;
    bool endDisappear = false;  ///< Hidden at the end; otherwise shown, even if it was hidden.
    int interval = 0;           ///< Milliseconds; 0 is once a frame.
};

/// The one animated thing of the game: a board object, an effect or a layer of the hero. It shows
/// one of its motions at a time. Whether it is visible is game state.
class Chara : public rt::Container {
public:
    /// Actors come from the catalogue's `getChara`.
    Chara(Key entry, MainView& root, ActorOwner* owner);

    std::string kind;
    int X = 0;  ///< The board position; during a walk, where the walk leads.
    int Y = 0;
    int pixelX = 16;  ///< The art size by which the actor is centred on its cell.
    int pixelY = 16;
    std::string playing;        ///< The looping motion that counts as running, even if stopped.
    std::string currentMotion;  ///< The motion asked for last, even one the actor lacks.
    bool img = false;           ///< A still picture without motions.

    // For the floor's rules.
    bool alive = true;
    bool appear = true;  ///< A caster in sight; a monster out of its hole.
    Direction direction = Direction::Down;
    bool shotSpell = false;  ///< Casts in this turn's volley.
    bool pumpable = false;
    int cnt = 0;
    int cntMax = 3;
    /// A fighter's hit points, attack and defence; a pedestal's rod; a spell's kind letter.
    std::vector<std::variant<int, std::string>> data;

    Cell cell() const { return {X, Y}; }
    void setCell(Cell cell);

    void moveTo(Cell cell);
    /// Tweens that already run on the actor are left alone.
    void walkTo(Cell cell, double seconds, rt::Callback<> onComplete = {});

    /// Does nothing when `motion` is `playing`. The notice is sent whenever a motion that does not
    /// loop ends, until the next `play`. A motion that the actor lacks shows nothing.
    void play(Key motion, Key notice = "", unsigned frame = 0);
    void playFrom(Key motion, unsigned frame = 0);
    void stopAt(Key motion, unsigned frame = 0);
    void stop(unsigned frame = 0);

    static constexpr Key kAllMotions = "all";
    void setFps(Key motion, unsigned fps);
    void addMotion(std::unique_ptr<rt::MotionClip> clip, bool loop);
    /// Null for a motion that the actor lacks.
    const rt::MotionClip* findMotion(Key motion) const;

    /// Replaces a running blink, which then sends no notice. A blink runs on a timer, so it goes
    /// on while the animation clock stands still.
    void blink(const Blink& how, Key notice = "");
    /// Leaves opacity and visibility as they are.
    void removeBlink() { t.stop(); }

    /// Stops the actor and discards it; it is not used again.
    void remove();

private:
    rt::Point placeOn(Cell cell) const;
    /// Hides all other motions; null for a motion that the actor lacks.
    rt::MotionClip* show(Key motion);
    void eComplete();
    void eTimer(const Blink& how, std::int64_t startMS, const std::string& notice);

    MainView& m;
    ActorOwner* p;
    rt::Watch ownerListens_;
    std::vector<rt::MotionClip*> clips;
    std::string completeEventName;
    rt::Timer t;
};

}  // namespace velmor
