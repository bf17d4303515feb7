#pragma once

#include <string>
#include <vector>

#include "runtime/Runtime.h"

/// A platform that only writes down what it is asked, for tests of the runtime alone.
class FakeHost : public rt::Host, public rt::AudioOutput {
public:
    rt::Size size{320, 480};
    std::filesystem::path folder;
    std::vector<std::string> logged;
    std::vector<rt::Playback> started;

    rt::Size screenSize() const override { return size; }
    std::string osName() const override { return "Test"; }
    std::filesystem::path dataFolder() const override { return folder; }
    rt::AudioOutput& audioOutput() override { return *this; }
    bool openUrl(const std::string&) override { return false; }
    void log(std::string_view line) override { logged.emplace_back(line); }
    void trace(std::string_view) override {}

    void start(rt::ChannelId, const rt::Sound&, rt::Playback playback) override {
        started.push_back(playback);
    }
    void stop(rt::ChannelId) override {}
    void stopAll() override {}
};

/// Lets time pass frame by frame.
inline void runFor(rt::Runtime& runtime, double seconds) {
    for (long i = std::lround(seconds * 60); i > 0; --i) runtime.advance(rt::kFrameTime);
}
