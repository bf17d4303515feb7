/*
 * Answers the runtime's questions about screen, system and storage, and passes sound and addresses
 * on to the desktop parts that handle them. The window and the browser are public because the main
 * loop draws to one and collects from the other.
 */
#pragma once

#include "host/desktop/Browser.h"
#include "host/desktop/Speaker.h"
#include "host/desktop/Window.h"
#include "runtime/Host.h"

namespace host {

/// A desktop computer in the role of the phone.
class DesktopHost : public rt::Host {
public:
    DesktopHost(const Options& options, bool tracing);

    Window window;
    Browser browser;

    rt::Size screenSize() const override { return window.size(); }
    std::string osName() const override { return SDL_GetPlatform(); }
    std::filesystem::path dataFolder() const override { return dataFolder_; }
    rt::AudioOutput& audioOutput() override { return speaker_; }
    // True means only that the opener has started; its failure shows later, in `collect`.
    bool openUrl(const std::string& url) override { return browser.open(url); }
    void log(std::string_view line) override;
    void trace(std::string_view text) override;

private:
    Speaker speaker_;
    std::filesystem::path dataFolder_;
    bool tracing_;
};

}  // namespace host
