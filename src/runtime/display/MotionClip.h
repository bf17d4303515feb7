#pragma once

#include "runtime/display/Quad.h"
#include "runtime/time/Duration.h"

namespace rt {

class Runtime;
class Sound;

/// Textures shown one after another on the animation clock. It starts stopped on frame 0.
class MotionClip : public Image {
public:
    struct Frame {
        Texture texture;
        const Sound* sound = nullptr;  ///< Played whenever the running clip reaches the frame.
    };

    /// There must be a frame, and `fps` must be above 0.
    MotionClip(Runtime& runtime, std::vector<Frame> frames, double fps);

    bool loop = false;

    /// A run that does not loop has shown its last frame for its full time, and stays on it.
    Signal<> completed;

    /// A frame past the end stands for the last one.
    void playFrom(std::size_t frame);
    void stopAt(std::size_t frame);
    void stop();

    /// A running clip changes speed at once.
    void setFps(double fps);

    std::size_t frameCount() const { return frames_.size(); }
    std::size_t currentFrame() const { return current_; }

private:
    void showFor(double seconds);
    void endFrame();

    Runtime& runtime_;
    std::vector<Frame> frames_;
    double fps_;
    std::size_t current_ = 0;
    std::optional<Duration> frameEnd_;  ///< Set while running.
    Lifetime run_;
};

}  // namespace rt
