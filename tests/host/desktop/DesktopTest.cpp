/*
 * Tests the parts that tie the game to a desktop: command line, window size, data folder, mouse
 * and finger input, and the browser. The command line is tried on the real program in a child
 * process, while the other parts are called directly, mostly with values made up by the test. The
 * browser test changes PATH for the whole process and puts it back once the opener has been
 * started.
 */
#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include "host/Process.h"
#include "host/desktop/Browser.h"
#include "host/desktop/DataFolder.h"
#include "host/desktop/Pointer.h"
#include "host/desktop/Window.h"

namespace {

using testing::HasSubstr;

TEST(CommandLine, AnswersOrRefusesClearly) {
    const struct {
        const char* arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {"--help", 0, "Usage: velmor"},
        {"--version", 0, "velmor 1."},
        {"--sise 640x960", 2, "unknown option '--sise'"},
        {"--size", 2, "bad size"},
        {"--size 0x480", 2, "bad size '0x480'"},
        {"--size 320x480x2", 2, "bad size"},
        {"--size 99999999999x480", 2, "bad size"},
        {"--size 320x480 --fullscreen", 2, "exclude"},
        {"", 1, "no display"},
    };
    for (const auto& [arguments, exitCode, message] : cases) {
        // An empty environment has no DISPLAY, so the run without arguments ends with "no display"
        // instead of opening a window on the desktop of whoever runs the tests.
        Process game(std::string("env -i ASAN_OPTIONS=detect_leaks=0 " VELMOR_PROGRAM " ") +
                     arguments);
        EXPECT_EQ(game.exitCode(), exitCode) << arguments;
        EXPECT_THAT(exitCode == 0 ? game.output() : game.errors(), HasSubstr(message));
    }
}

TEST(DefaultWindow, FillsTheDesktopButPrefersAWholeMultiple) {
    // The stage is 320x480. Twice that fits into 1080 rows and three times, 1440, does not. In 768
    // rows not even twice fits, and a factor of 1.5 is taken over a whole 1. A narrow desktop
    // gives its full width: 500 * 1.5 = 750.
    EXPECT_EQ(host::defaultWindowSize({1920, 1080}), (rt::Size{640, 960}));
    EXPECT_EQ(host::defaultWindowSize({1366, 768}), (rt::Size{480, 720}));
    EXPECT_EQ(host::defaultWindowSize({500, 1900}), (rt::Size{500, 750}));
}

TEST(DataFolder, TakesTheFirstAbsoluteFolderOfTheEnvironmentAndTheUserDatabase) {
    const struct {
        const char* dataHome;
        const char* home;
        const char* inDatabase;
        const char* folder;
    } cases[] = {
        {"/data", "/home/kel", "/home/zefa", "/data/velmor"},
        {nullptr, "/home/kel", "/home/zefa", "/home/kel/.local/share/velmor"},
        {"data", "/home/kel", "/home/zefa", "/home/kel/.local/share/velmor"},
        {nullptr, nullptr, "/home/zefa", "/home/zefa/.local/share/velmor"},
        {"", "relhome", "/home/zefa", "/home/zefa/.local/share/velmor"},
        {nullptr, nullptr, "", ""},
        {nullptr, "", "relhome", ""},
    };
    // A value counts only when it is an absolute path: the relative "data" and the empty string
    // are passed over like a missing one. When the user database has no absolute path either, the
    // answer is empty.
    for (const auto& [dataHome, home, inDatabase, folder] : cases) {
        int lookups = 0;
        const auto database = [&, inDatabase = inDatabase] {
            ++lookups;
            return std::string(inDatabase);
        };
        EXPECT_EQ(host::dataFolderFrom(dataHome, home, database), folder) << inDatabase;
        // The condition compares as 0 or 1, so asking the database twice would fail as well.
        EXPECT_EQ(lookups, std::string_view(folder).starts_with("/home/zefa") || !*folder)
            << "the database is asked only when the environment gives no home";
    }
}

TEST(DataFolder, ReadsAnEntryOfTheUserDatabaseLongerThanItsFirstTry) {
    // Copied at once, because a later lookup may overwrite the entry that getpwuid points to.
    const std::string home = getpwuid(getuid())->pw_dir;
    // One byte cannot hold an entry, so that lookup has to go on with more room.
    for (const std::size_t firstTry : {1, 16384}) {
        EXPECT_EQ(host::homeInUserDatabase(getuid(), firstTry), home) << firstTry;
    }
    EXPECT_EQ(host::homeInUserDatabase(4'000'000'000U, 1), "") << "no such user";
}

TEST(Pointer, FollowsOnlyTheLeftButtonOrFingerThatCameDownFirst) {
    using Phase = rt::TouchPhase;
    // SDL puts this number into mouse events that it makes from a finger.
    constexpr Uint32 kMouse = 0, kFinger = SDL_TOUCH_MOUSEID;
    const struct {
        Uint32 type;
        Uint32 which;
        Uint8 button;
        std::optional<Phase> phase;
    } steps[] = {
        {SDL_MOUSEMOTION, kMouse, 0, {}},
        {SDL_MOUSEBUTTONUP, kMouse, SDL_BUTTON_LEFT, {}},
        {SDL_MOUSEBUTTONDOWN, kMouse, SDL_BUTTON_RIGHT, {}},
        {SDL_MOUSEBUTTONDOWN, kFinger, SDL_BUTTON_LEFT, Phase::Began},
        {SDL_MOUSEBUTTONDOWN, kMouse, SDL_BUTTON_LEFT, {}},
        {SDL_MOUSEMOTION, kMouse, 0, {}},
        {SDL_MOUSEBUTTONUP, kMouse, SDL_BUTTON_LEFT, {}},
        {SDL_MOUSEMOTION, kFinger, 0, Phase::Moved},
        {SDL_MOUSEBUTTONUP, kFinger, SDL_BUTTON_LEFT, Phase::Ended},
        {SDL_MOUSEBUTTONDOWN, kMouse, SDL_BUTTON_LEFT, Phase::Began},
    };
    // One pointer goes through all steps, so their order matters. While the finger is down, the
    // mouse's press, move and release give nothing, and the mouse can begin a touch only after the
    // finger's has ended.
    host::Pointer pointer;
    for (int index = 0; const auto& [type, which, button, phase] : steps) {
        SDL_Event event{};
        event.type = type;
        (type == SDL_MOUSEMOTION ? event.motion.which : event.button.which) = which;
        // The members of an SDL_Event share their memory, so the button is written only for button
        // events.
        if (button != 0) event.button.button = button;
        const auto touch = pointer.translate(event);
        EXPECT_EQ(touch ? std::optional(touch->phase) : std::nullopt, phase) << index;
        ++index;
    }
}

TEST(Browser, PassesTheAddressWholeAndNoticesAMissingOrFailingOpener) {
    const rt::TemporaryFolder folder;
    const std::string oldPath = std::getenv("PATH");
    // A shell would act on $(b), &, ; and the blank, so the address arrives whole only if no shell
    // parses it.
    const std::string address = "https://example.com/?a=$(b)&c; d";
    host::Browser browser;

    setenv("PATH", folder.path().c_str(), 1);
    EXPECT_FALSE(browser.open(address));
    // The script makes do with what the shell has built in, since PATH leads to nothing but this
    // folder. It writes its argument to a file beside itself and fails with 3.
    writeFile(folder.path() / "xdg-open", "#!/bin/sh\nprintf %s \"$1\" >\"$0.got\"\nexit 3\n");
    std::filesystem::permissions(folder.path() / "xdg-open", std::filesystem::perms::owner_all);
    // True says only that the opener was started; its failure comes to light in collect.
    EXPECT_TRUE(browser.open(address));
    setenv("PATH", oldPath.c_str(), 1);

    std::string logged;
    eventually([&] {
        testing::internal::CaptureStderr();
        // There is nothing to report until the script has ended, so collect is called again until
        // it logs something.
        browser.collect();
        return !(logged = testing::internal::GetCapturedStderr()).empty();
    });
    EXPECT_EQ(logged, "velmor: cannot open the browser for " + address + "\n");
    EXPECT_EQ(readFile(folder.path() / "xdg-open.got"), address);
}

}  // namespace
