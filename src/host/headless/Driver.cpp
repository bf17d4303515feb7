/*
 * Plays a script line by line. A line is split into words, the first is looked up in a table of
 * commands, and the number of the others is checked against that row before a Call carries it out
 * on the session. Whatever fails throws, and execute turns the exception into an answer, so the
 * script goes on after a bad line. The help text comes from the same table.
 */
#include "host/headless/Driver.h"

#include <charconv>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ranges>
#include <sstream>

#include "game/utils/iconManager.h"
#include "game/utils/sndManager.h"
#include "host/headless/Wave.h"
#include "host/headless/require.h"
#include "host/headless/stateReport.h"
#include "host/sdl/Capture.h"

namespace host {
namespace {

using Words = std::vector<std::string>;

// Bounds the loop over frames: at 60 frames a second this is 60 million of them.
constexpr double kLongestWait = 1e6;
constexpr double kFarthestTouch = 1e6;

// Splits at white space, with no quoting, so a file name with a space in it counts as two words.
Words wordsOf(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

// The word must be a number to its last character and lie within the limits, both included. "12x"
// leaves a rest, "+5" does not parse, "-1" fails for unsigned types, and "nan" fails the
// comparisons.
template <class T>
T number(const std::string& word, T least = std::numeric_limits<T>::lowest(),
         T most = std::numeric_limits<T>::max()) {
    const char* const end = word.data() + word.size();
    T value{};
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    require(error == std::errc() && stop == end && value >= least && value <= most,
            "bad number '" + word + "'");
    return value;
}

/// One command being carried out.
struct Call {
    Session& game;
    Words arguments;
    Json answer = Json::object();

    // The gestures share this signature, so one template reads the two coordinates for whichever
    // the table names.
    template <void (Session::*gesture)(double, double)>
    void touch() {
        (game.*gesture)(number(arguments[0], -kFarthestTouch, kFarthestTouch),
                        number(arguments[1], -kFarthestTouch, kFarthestTouch));
    }

    void wait() { game.wait(number(arguments[0], 0.0, kLongestWait)); }
    void cell() { game.cell(number<int>(arguments[0]), number<int>(arguments[1])); }
    void act() { game.act(number<int>(arguments[0]), number<int>(arguments[1])); }
    void settle() { game.settle(); }
    void select() { game.select(arguments[0]); }
    void start() {
        game.start(number<unsigned>(arguments[0]), {arguments.begin() + 1, arguments.end()});
    }
    void deactivate() { game.setActive(false); }
    void activate() { game.setActive(true); }
    void seed() { game.runtime.random.seed(number<std::uint32_t>(arguments[0])); }
    // The largest number below 1 is the upper limit, so 1 itself is refused and the draw stays in
    // [0, 1).
    void random() { game.runtime.random.fix(number(arguments[0], 0.0, std::nextafter(1.0, 0))); }
    void state() { answer = takeStateReport(game); }
    void shot() { savePng(game.picture(), arguments[0]); }
    void entries() { answer["entries"] = velmor::iconManager::builtInEntries(); }

    void expect() {
        const Json report = stateReport(game);
        // All the values are compared with one report, taken once, so they speak of the same
        // moment.
        for (const std::string& value : arguments | std::views::drop(1)) {
            requireField(report, arguments[0], value);
        }
    }

    void sound() {
        const auto& sounds = game.root.snd->snd;
        const auto found = sounds.find(number<unsigned>(arguments[0]));
        // Checked before the file is touched, as `found` must not be read at the end of the map.
        require(found != sounds.end(), "there is no sound " + arguments[0]);
        saveWave(found->second, arguments[1]);
    }
};

// A row of the table. Its parameters are both printed for the user and counted to check a call.
struct Command {
    std::string_view name;
    std::string_view parameters;  ///< The last one may be a list, as in "[KEY...]".
    std::string_view purpose;
    void (Call::*run)();

    std::string usage() const { return std::string(name).append(" ").append(parameters); }

    // The methods of Call index their arguments unchecked and rely on this count. "X Y" takes
    // exactly 2. "FLOOR [KEY...]" is two words, of which the list may be empty, so it takes 1 or
    // more; "FIELD V [V...]" takes 2 or more.
    bool takes(std::size_t count) const {
        const std::size_t named = wordsOf(std::string(parameters)).size();
        return parameters.ends_with("...]") ? count >= named - 1 : count == named;
    }
};

// A new command needs a method in Call and a row here; lookup and help then follow. The parameters
// must name every argument that the method reads.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", "lets time pass", &Call::wait},
    {"settle", "", "lets time pass until the game has waited 1 s for the player", &Call::settle},
    {"down", "X Y", "touches a point of the 320x480 stage; a frame", &Call::touch<&Session::down>},
    {"move", "X Y", "moves the finger; a frame", &Call::touch<&Session::move>},
    {"up", "X Y", "lifts the finger; a frame", &Call::touch<&Session::up>},
    {"tap", "X Y", "down, then up", &Call::touch<&Session::tap>},
    {"cell", "X Y", "taps a board cell, in half-cell units", &Call::cell},
    {"act", "X Y", "cell, then settle", &Call::act},
    {"select", "KEY", "chooses a carried item, by touches", &Call::select},
    {"start", "FLOOR [KEY...]", "a new game on that floor, with those items", &Call::start},
    {"deactivate", "", "sends the app to the background", &Call::deactivate},
    {"activate", "", "brings it back", &Call::activate},
    {"seed", "N", "seeds the generator", &Call::seed},
    {"random", "R", "makes every draw give R, from [0, 1), until the next seed", &Call::random},
    {"state", "", "reports the screen, the run and the board", &Call::state},
    {"expect", "FIELD V [V...]", "fails unless that field of the state is or lists V; !V: is not",
     &Call::expect},
    {"shot", "FILE", "writes the whole screen as a PNG", &Call::shot},
    {"entries", "", "lists the sprite table", &Call::entries},
    {"sound", "N FILE", "writes sound N as a WAV", &Call::sound},
};

}  // namespace

std::string Driver::help() {
    constexpr std::size_t kUsageColumns = 23;
    std::string text;
    for (const Command& command : kCommands) {
        std::string usage = command.usage();
        // Pads the column, but would also cut a longer text. The longest now, "expect FIELD V
        // [V...]", has 21 characters and leaves two blanks.
        usage.resize(kUsageColumns, ' ');
        text.append("  ").append(usage).append(command.purpose).append("\n");
    }
    return text;
}

// The handler spans the whole body, so a bad number, a refused request and a failed file all end
// as an "error" answer.
Json Driver::execute(const std::string& line) try {
    const Words words = wordsOf(line);
    if (words.empty() || words[0].starts_with('#')) return nullptr;
    const auto command = std::ranges::find(kCommands, words[0], &Command::name);
    require(command != std::end(kCommands), "unknown command '" + words[0] + "'");
    require(command->takes(words.size() - 1), "usage: " + command->usage());

    // Each line gets a fresh Call, so a command that reports nothing answers with an empty object,
    // not with null.
    Call call{session_, {words.begin() + 1, words.end()}};
    (call.*command->run)();
    return call.answer;
} catch (const std::exception& error) {
    return {{"error", error.what()}};
}

bool Driver::play(std::istream& script, std::ostream& answers) {
    bool succeeded = true;
    for (std::string line; std::getline(script, line);) {
        const Json answer = execute(line);
        if (answer.is_null()) continue;
        // Words from the script may come back in an error and need not be valid UTF-8; replacing
        // bad bytes keeps dump from throwing. The flush lets a reader at the other end of a pipe
        // answer in step.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        // One failure settles the result but not the play. A successful answer must therefore
        // never use the key "error".
        succeeded = succeeded && !answer.contains("error");
    }
    return succeeded;
}

}  // namespace host
