#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "runtime/Host.h"
#include "runtime/storage/TemporaryFolder.h"

namespace host {

/// A phone without a screen, a loudspeaker or a browser, which writes down what it is asked.
class HeadlessHost : public rt::Host, private rt::AudioOutput {
public:
    struct Options {
        rt::Size size{320, 480};
        std::filesystem::path dataFolder{};  ///< Empty for a fresh, temporary one.
        std::string osName = "Linux";
        std::ostream* log = nullptr;    ///< Gets a copy of every log line.
        std::ostream* trace = nullptr;  ///< Gets the text for developers.
        /// Stands in for the local game services; it may give null.
        std::function<std::unique_ptr<rt::GameServices>()> gameServices{};
    };

    explicit HeadlessHost(Options options);

    std::vector<std::string> opened;  ///< The addresses given to the browser.
    std::vector<std::string> logged;

    rt::Size screenSize() const override { return options_.size; }
    std::string osName() const override { return options_.osName; }
    std::filesystem::path dataFolder() const override { return options_.dataFolder; }
    rt::AudioOutput& audioOutput() override { return *this; }
    bool openUrl(const std::string& url) override;
    std::unique_ptr<rt::GameServices> openGameServices(
        rt::Runtime& runtime, std::vector<rt::Achievement> achievements) override;
    void log(std::string_view line) override;
    void trace(std::string_view text) override;

private:
    void start(rt::ChannelId, const rt::Sound&, rt::Playback) override {}
    void stop(rt::ChannelId) override {}
    void stopAll() override {}

    Options options_;
    std::optional<rt::TemporaryFolder> temporary_;
};

}  // namespace host
