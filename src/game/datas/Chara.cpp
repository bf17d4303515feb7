/*
 * Runs an actor's motions, walks and blinks, and reports their ends to its owner. A motion is one
 * clip among several, with only the chosen one visible; a clip that ends goes through eComplete,
 * and a blink through eTimer. Both check that the owner still listens before they call it.
 */
#include "game/datas/Chara.h"

#include "game/MainView.h"
#include "game/datas/boardGeometry.h"
#include "game/datas/motions.h"

namespace velmor {

// Without an owner the watch is empty and must count as not alive, since that check is all that
// guards the null pointer.
Chara::Chara(Key entry, MainView& root, ActorOwner* owner)
    : kind(entry),
      m(root),
      p(owner),
      ownerListens_(owner ? owner->notices.watch() : rt::Watch()),
      t(root.runtime.scheduler) {}

void Chara::setCell(Cell cell) {
    X = cell.x;
    Y = cell.y;
}

// Centres art of any size on the 16-pixel spot: art 24 wide shifts by half of 16 - 24, which is 4
// art pixels to the left.
rt::Point Chara::placeOn(Cell cell) const {
    return spotOf(cell) + dots(kActorArt - pixelX, kActorArt - pixelY) * 0.5;
}

void Chara::moveTo(Cell cell) {
    setCell(cell);
    setPosition(placeOn(cell));
}

// The cell changes at once, so the rules see the destination while the picture is still on its
// way.
void Chara::walkTo(Cell cell, double seconds, rt::Callback<> onComplete) {
    setCell(cell);
    m.runtime.clock.tween(*this, seconds, placeOn(cell), std::move(onComplete));
}

rt::MotionClip* Chara::show(Key motion) {
    currentMotion = motion;
    rt::MotionClip* shown = nullptr;
    for (rt::MotionClip* clip : clips) {
        clip->stop();
        clip->visible = clip->name == currentMotion;
        if (clip->visible) shown = clip;
    }
    // Only a looping motion is remembered as playing, so asking again for one that does not loop
    // restarts it.
    if (shown) playing = shown->loop ? currentMotion : "";
    return shown;
}

void Chara::play(Key motion, Key notice, unsigned frame) {
    // Returning here also keeps the earlier notice; the new one is not stored.
    if (playing == motion) return;
    completeEventName = notice;
    playFrom(motion, frame);
}

void Chara::playFrom(Key motion, unsigned frame) {
    if (rt::MotionClip* clip = show(motion)) clip->playFrom(frame);
}

void Chara::stopAt(Key motion, unsigned frame) {
    if (rt::MotionClip* clip = show(motion)) clip->stopAt(frame);
}

void Chara::stop(unsigned frame) {
    playing.clear();
    for (rt::MotionClip* clip : clips) {
        if (clip->visible) clip->stopAt(frame);
    }
}

void Chara::setFps(Key motion, unsigned fps) {
    for (rt::MotionClip* clip : clips) {
        if (motion == kAllMotions || clip->name == motion) clip->setFps(fps);
    }
}

void Chara::addMotion(std::unique_ptr<rt::MotionClip> clip, bool loop) {
    if (clip->name == motions::pump) pumpable = true;
    clip->loop = loop;
    // The first motion added is the one shown until another is asked for.
    clip->visible = clips.empty();
    if (!loop) clip->completed.connect(life().bind([this] { eComplete(); }));
    clips.push_back(&add(std::move(clip)));
}

const rt::MotionClip* Chara::findMotion(Key motion) const {
    const auto found = std::ranges::find(clips, motion, &rt::MotionClip::name);
    return found == clips.end() ? nullptr : *found;
}

void Chara::eComplete() {
    if (completeEventName.empty()) return;
    playing.clear();
    // A copy, since the owner may well play something else.
    if (ownerListens_.alive()) p->endMotion(std::string(completeEventName));
}

// The settings and the notice are captured by value, because the timer outlives this call.
void Chara::blink(const Blink& how, Key notice) {
    t.repeat(how.interval, [this, how, startMS = m.runtime.milliseconds(),
                            name = std::string(notice)] { eTimer(how, startMS, name); });
}

// With a delay of 0.5 and 2 seconds in all, nothing changes up to 500 ms, the opacity alternates
// up to 2000 ms, and the next tick ends the blink.
void Chara::eTimer(const Blink& how, std::int64_t startMS, const std::string& notice) {
    const auto elapsed = static_cast<double>(m.runtime.milliseconds() - startMS);
    if (elapsed <= how.delay * 1000) return;
    if (elapsed <= how.seconds * 1000) {
        return setAlpha(alpha() == how.minAlpha ? how.maxAlpha : how.minAlpha);
    }
    removeBlink();
    setAlpha(1);
    visible = !how.endDisappear;
    if (!notice.empty() && ownerListens_.alive()) p->endBlink(notice);
}

// Blink and tweens end first, so neither goes on changing an actor that has been given up.
void Chara::remove() {
    removeBlink();
    removeTweens();
    stop();
    m.runtime.discard(*this);
}

}  // namespace velmor
