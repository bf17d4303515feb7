#pragma once

#include <map>

#include "Settings.h"

namespace sounds {

/// The instruments and drums defined so far.
class Ensemble {
public:
    void defineInstrument(const Line& line);

    /// A further line for the same drum adds a layer to it.
    void defineDrum(const Line& line);

    const Patch& instrument(const Line& line, const std::string& name) const;
    const std::vector<Note>& drum(const Line& line, const std::string& name) const;

    /// Reads the settings of a tone: one note, or a run of them.
    std::vector<Note> readTone(Settings settings) const;

private:
    Patch readPatch(Settings& settings) const;

    std::map<std::string, Patch> instruments_;
    std::map<std::string, std::vector<Note>> drums_;
};

/// Drums are named in capitals, which tells them from notes.
bool isDrumName(std::string_view name);

/// Reads a glide such as "c4>g4>e4".
Curve readGlide(const Line& line, std::string_view text);

/// Gives `note` the pitch of a note name, a glide or a chord such as "c4+e4+g4".
void readPitch(const Line& line, std::string_view text, Note& note);

}  // namespace sounds
