/*
 * Builds instruments and drums from the settings on source lines and keeps them by name for later
 * lines. A patch begins as a copy of the instrument that "like" names, or as a default one, and
 * the line's own settings are read over it. A tone adds a length, a start and a pitch to a patch
 * and becomes a run of one or more notes, which a drum gathers as a layer.
 */
#include "Ensemble.h"

namespace sounds {
namespace {

constexpr Unit hertz{{10, 16'000}};

Wave readWave(const Line& line, const std::string& name) {
    static const std::map<std::string, Wave> waves{{"pulse", Wave::pulse},
                                                   {"triangle", Wave::triangle},
                                                   {"noise", Wave::noise},
                                                   {"metal", Wave::metal}};
    // This does not return, so the lookup after it finds the name.
    if (!waves.contains(name)) line.refuse("unknown wave " + quote(name));
    return waves.at(name);
}

void takeColour(Settings& settings, Patch& patch) {
    if (const auto name = settings.take("wave")) patch.wave = readWave(settings.line(), *name);
    settings.take("duty", {{5, 95}, 0.01}, patch.duty);
    settings.take("lowpass", hertz, patch.lowpass);
    settings.take("highpass", hertz, patch.highpass);
    settings.take("echo", percent, patch.echo);
}

void takeEnvelope(Settings& settings, Patch& patch) {
    settings.take("level", {{0, 400}, 0.01}, patch.level);
    settings.take("attack", duration, patch.attack);
    settings.take("decay", duration, patch.decay);
    settings.take("sustain", percent, patch.sustain);
    settings.take("release", duration, patch.release);
    settings.take("gate", {{1, 100}, 0.01}, patch.gate);
}

void takeOrnaments(Settings& settings, Patch& patch) {
    settings.take("scoop", cents, patch.scoop);
    settings.take("vibrato", cents, patch.vibrato);
    settings.take("rate", {{0.1, 100}}, patch.vibratoRate);
    settings.take("after", milliseconds, patch.vibratoDelay);
    settings.take("arpeggio", duration, patch.arpeggio);
}

std::vector<Note> takeRun(Settings& settings, Note note) {
    const int times = settings.line().wholeNumberIn(settings.take("times").value_or("1"), {1, 64});
    double every = note.length;
    double rise = 0;
    double fade = 0;
    settings.take("every", duration, every);
    settings.take("rise", cents, rise);
    settings.take("fade", percent, fade);
    std::vector<Note> run;
    // Each copy is stored before the changes for the next, so the first is the note as read. With
    // times 3 and a fade of 0.5 the gains are 1, 0.5 and 0.25.
    for (int i = 0; i < times; ++i) {
        run.push_back(note);
        note.start += every;
        note.gain *= 1 - fade;
        // Raising each point alike keeps the shape of a glide, and chord notes follow, being
        // offsets from the pitch.
        for (double& point : note.pitch.points) point += rise;
    }
    return run;
}

}  // namespace

void Ensemble::defineInstrument(const Line& line) {
    Settings settings(line, 2);
    // The right side runs first, so "like" with the name being defined finds the earlier
    // definition, or is refused if there is none.
    instruments_[line.words[1]] = readPatch(settings);
    settings.finish();
}

void Ensemble::defineDrum(const Line& line) {
    const auto layer = readTone(Settings(line, 2));
    if (!isDrumName(line.words[1])) line.refuse("a drum's name starts with a capital letter");
    // The entry is made only after the tone and the name have been accepted, so a line refused
    // before this leaves no empty drum.
    auto& layers = drums_[line.words[1]];
    layers.insert(layers.end(), layer.begin(), layer.end());
}

const Patch& Ensemble::instrument(const Line& line, const std::string& name) const {
    if (!instruments_.contains(name)) line.refuse("unknown instrument " + quote(name));
    // A map does not move its elements, so the reference outlasts the adding of other instruments,
    // but a redefinition changes what it refers to.
    return instruments_.at(name);
}

const std::vector<Note>& Ensemble::drum(const Line& line, const std::string& name) const {
    if (!drums_.contains(name)) line.refuse("unknown drum " + quote(name));
    return drums_.at(name);
}

std::vector<Note> Ensemble::readTone(Settings settings) const {
    Note note;
    note.patch = readPatch(settings);
    note.length = settings.require("length", duration);
    settings.take("at", milliseconds, note.start);
    readPitch(settings.line(), settings.require("pitch"), note);
    // Comes after length and pitch, since the run spaces its notes by the length unless told
    // otherwise and raises the pitch that was read.
    auto run = takeRun(settings, std::move(note));
    settings.finish();
    return run;
}

Patch Ensemble::readPatch(Settings& settings) const {
    const auto model = settings.take("like");
    Patch patch = model ? instrument(settings.line(), *model) : Patch{};
    takeColour(settings, patch);
    takeEnvelope(settings, patch);
    takeOrnaments(settings, patch);
    return patch;
}

bool isDrumName(std::string_view name) {
    return !name.empty() && name.front() >= 'A' && name.front() <= 'Z';
}

// There is at least one point, as split gives at least one piece. "c4>g4>e4" becomes 60, 67, 64,
// and the empty piece in "c4>" is refused as no note.
Curve readGlide(const Line& line, std::string_view text) {
    Curve glide;
    for (const std::string& name : split(text, '>')) glide.points.push_back(line.pitch(name));
    return glide;
}

// Only the first name may glide; the others are kept as semitones above its start, so "c4+e4+g4"
// adds 4 and 7 to the chord, and the whole chord glides with the first.
void readPitch(const Line& line, std::string_view text, Note& note) {
    const auto names = split(text, '+');
    note.pitch = readGlide(line, names.front());
    for (std::size_t i = 1; i < names.size(); ++i) {
        note.chord.push_back(line.pitch(names[i]) - note.pitch.at(0));
    }
}

}  // namespace sounds
