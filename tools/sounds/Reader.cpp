/*
 * Turns the lines of two sources into a Sound. Each line is dispatched by its first word:
 * settings, tones and words go straight into the sound, while instruments and staves gather in the
 * ensemble and the score. Only at the end is the score performed into notes, after which the sound
 * is checked as a whole and its length settled. One reader handles both sources in turn, so what
 * the first defines is there for the second.
 */
#include "Reader.h"

#include "Score.h"

namespace sounds {
namespace {

/// The game's volume at which a sound is played as loud as it was rendered.
constexpr double fullVolume = 20;

/// True for text made of U+3041 to U+3096 alone, which is what the speech engine can read.
bool isHiragana(std::string_view text) {
    // Each of these letters takes three bytes in UTF-8, whose byte order follows the code points,
    // so comparing the strings compares the letters.
    for (std::size_t i = 0; i < text.size(); i += 3) {
        const auto letter = text.substr(i, 3);
        if (letter.size() < 3 || letter < "ぁ" || letter > "ゖ") return false;
    }
    return true;
}

// Settings that are absent keep their value, so the same call fills a speaker from the defaults
// and lets a single word override its speaker.
void takeSpeaker(Settings& settings, Word& word) {
    settings.take("speed", {{80, 400}}, word.speed);
    settings.take("throat", {{60, 160}, 0.01}, word.throat);
    settings.take("rasp", percent, word.rasp);
    settings.take("vibrato", cents, word.vibrato);
    settings.take("echo", percent, word.echo);
    settings.take("level", percent, word.level);
}

class Reader {
public:
    void read(const Source& source) {
        for (const Line& line : linesOf(source)) readLine(line);
    }

    // Moves the sound out, so the reader is spent afterwards.
    Sound finish(const Line& top) && {
        // This must come first: it adds the score's notes, which the checks below and the length
        // depend on.
        const double music = score_.perform(sound_.notes);
        if (sound_.notes.empty() && sound_.words.empty()) top.refuse("there is nothing to hear");
        if (!sound_.loudness) top.refuse("the loudness is missing");
        if (lengthLine_ && sound_.loops && music > 0) {
            lengthLine_->refuse("a looping piece is as long as its bars");
        }
        if (lengthLine_ && lastStart() >= sound_.length) {
            lengthLine_->refuse("the sound ends before its last note starts");
        }
        // A loop with music lasts exactly its bars, so that it repeats in time. Anything else
        // without a length line lasts until its last note or word has ended.
        if (!lengthLine_) sound_.length = sound_.loops && music > 0 ? music : lastEnd();
        return std::move(sound_);
    }

private:
    void readLine(const Line& line) {
        using Command = void (*)(Reader&, const Line&);
        // The table is built once and shared by all readers, so its functions capture nothing and
        // get the reader as an argument.
        static const std::map<std::string, Command> commands{
            {"loudness", [](Reader& r, const Line& l) { r.setLoudness(l); }},
            {"length", [](Reader& r, const Line& l) { r.setLength(l); }},
            {"loop", [](Reader& r, const Line& l) { r.setLoop(l); }},
            {"echo", [](Reader& r, const Line& l) { r.setEcho(l); }},
            {"instrument", [](Reader& r, const Line& l) { r.ensemble_.defineInstrument(l); }},
            {"drum", [](Reader& r, const Line& l) { r.ensemble_.defineDrum(l); }},
            {"tempo", [](Reader& r, const Line& l) { r.score_.setTempo(l); }},
            {"meter", [](Reader& r, const Line& l) { r.score_.setMeter(l); }},
            {"section", [](Reader& r, const Line& l) { r.score_.openSection(l); }},
            {"play", [](Reader& r, const Line& l) { r.score_.setOrder(l); }},
            {"tone", [](Reader& r, const Line& l) { r.addTone(l); }},
            {"speaker", [](Reader& r, const Line& l) { r.setSpeaker(l); }},
            {"say", [](Reader& r, const Line& l) { r.addWord(l); }},
        };
        const std::string& command = line.words.front();
        // Staves are recognised before the table is searched, so a voice may share its name with a
        // command.
        if (command.ends_with(':')) return score_.readStaff(line, ensemble_);
        if (!commands.contains(command)) line.refuse("unknown command " + quote(command));
        commands.at(command)(*this, line);
    }

    void setLoudness(const Line& line) {
        line.expect("loudness LUFS at VOLUME");
        // The volume is relative to 20: "loudness -16 at 10" gives a game gain of 0.5.
        sound_.gameGain = line.numberIn(line.words[3], {1, 40}) / fullVolume;
        sound_.loudness = line.numberIn(line.words[1], {-60, 0});
    }

    void setLength(const Line& line) {
        line.expect("length MILLISECONDS");
        sound_.length = line.numberIn(line.words[1], duration.range) * duration.scale;
        // Kept both as the sign that a length was given and as the line to blame if finish finds
        // that it does not fit.
        lengthLine_ = line;
    }

    void setLoop(const Line& line) {
        line.expect("loop");
        sound_.loops = true;
    }

    void setEcho(const Line& line) {
        Settings settings(line, 1);
        settings.take("delay", {{10, 1000}, 0.001}, sound_.echo.delay);
        settings.take("feedback", {{0, 70}, 0.01}, sound_.echo.feedback);
        settings.finish();
    }

    void addTone(const Line& line) {
        for (Note& note : ensemble_.readTone(Settings(line, 1))) {
            sound_.notes.push_back(std::move(note));
        }
    }

    void setSpeaker(const Line& line) {
        Settings settings(line, 1);
        // Starting from the defaults keeps the previous speaker's settings from leaking into this
        // one.
        speaker_ = {};
        takeSpeaker(settings, speaker_);
        settings.finish();
    }

    void addWord(const Line& line) {
        Settings settings(line, 2);
        // The word starts as a copy of the current speaker, so a later speaker line does not
        // change it.
        Word word = speaker_;
        word.kana = line.words[1];
        if (!isHiragana(word.kana)) line.refuse(quote(word.kana) + " is not written in hiragana");
        // Without "at", a word follows the one on the previous say line: after a start of 1 s and
        // a length of 0.4 s it begins at 1.4 s. The first word begins at 0.
        if (!sound_.words.empty())
            word.start = sound_.words.back().start + sound_.words.back().length;
        settings.take("at", milliseconds, word.start);
        word.length = settings.require("length", duration);
        word.pitch = readGlide(line, settings.require("pitch"));
        takeSpeaker(settings, word);
        settings.finish();
        sound_.words.push_back(std::move(word));
    }

    // Starts are compared, not ends, because a given length may cut off a note that is still
    // sounding.
    double lastStart() const {
        double last = 0;
        for (const Note& note : sound_.notes) last = std::max(last, note.start);
        for (const Word& word : sound_.words) last = std::max(last, word.start);
        return last;
    }

    double lastEnd() const {
        double last = 0;
        for (const Note& note : sound_.notes) {
            // The release is counted so that the note can die away; echoes are not.
            last = std::max(last, note.start + note.length + note.patch.release);
        }
        for (const Word& word : sound_.words) last = std::max(last, word.start + word.length);
        return last;
    }

    Sound sound_;
    Ensemble ensemble_;
    Score score_;
    Word speaker_;
    std::optional<Line> lengthLine_;
};

}  // namespace

Sound readSound(const Source& ensemble, const Source& source) {
    Reader reader;
    // The ensemble goes first, so that its instruments are defined before the staves that choose
    // them.
    reader.read(ensemble);
    reader.read(source);
    return std::move(reader).finish(Line{source.file, 1, {}});
}

}  // namespace sounds
