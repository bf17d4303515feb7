#pragma once

#include <vector>

#include "host/headless/Session.h"
#include "timing.h"

namespace bench {

/// Batches every frame of a headless game, as a window would, and notes what each has cost from
/// the end of the last: its touch, its update and its batching.
class FrameLog {
public:
    struct Entry {
        std::string doing;
        double milliseconds;
        std::size_t drawCalls;
        bool changed;
    };

    explicit FrameLog(host::Session& game) : runtime_(game.runtime) {
        game.framePassed.connect(life_.bind([this] { note(); }));
    }

    std::string doing;  ///< The label of the frames to come.
    std::vector<Entry> frames;

private:
    void note() {
        const bool changed = runtime_.nextFrame() != nullptr;
        const double cost = cpuMilliseconds() - began_;
        const rt::Frame& frame = runtime_.screen.frame();
        frames.push_back(
            {doing, cost, frame.stage.batches.size() + frame.overlay.batches.size(), changed});
        began_ = cpuMilliseconds();
    }

    rt::Runtime& runtime_;
    double began_ = cpuMilliseconds();
    rt::Lifetime life_;
};

}  // namespace bench
