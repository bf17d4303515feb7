/*
 * Reads one voice's bars and turns them into timed notes. Words become events in an open bar,
 * which a bar line closes once its steps add up. The instrument, gain, step count and last pitch
 * carry over from word to word and line to line. Holds stay separate events until the performance,
 * when they lengthen the event before them, even across a bar line.
 */
#include "Staff.h"

#include <span>

namespace sounds {
namespace {

constexpr double staccatoGate = 0.5;

}  // namespace

void Staff::read(const Line& line, const Ensemble& ensemble, int stepsPerBar) {
    // Set before any word is read, because the refusals below are made through it.
    line_ = line;
    for (const std::string& word : std::span(line.words).subspan(1)) {
        if (word == "|") {
            closeBar(stepsPerBar);
        } else {
            readWord(word, ensemble);
        }
    }
    // So no half-filled bar is left open between lines.
    if (line.words.back() != "|") line.refuse("the line does not end with a bar line");
}

void Staff::readWord(const std::string& word, const Ensemble& ensemble) {
    if (word == "%") {
        if (bars_.empty()) line_.refuse("there is no bar to repeat");
        // Copies the events, not the bar, so more may follow and the sum is still checked. They
        // keep the instrument and gain they were written with.
        openBar_.insert(openBar_.end(), bars_.back().begin(), bars_.back().end());
    } else if (word.front() == '@') {
        instrument_ = ensemble.instrument(line_, word.substr(1));
    } else if (word.front() == 'v') {
        gain_ = line_.numberIn(word.substr(1), {1, 15}) / 10;
    } else {
        const auto colon = word.find(':');
        // The count sticks: after "c4:2", a plain "d4" also lasts 2 steps.
        if (colon != word.npos) steps_ = line_.wholeNumberIn(word.substr(colon + 1), {1, 256});
        openBar_.push_back(readEvent(word.substr(0, colon), ensemble));
        Event& event = openBar_.back();
        // Multiplying keeps the balance between the notes of a drum; v10 changes nothing and v15
        // gives 1.5.
        for (Note& note : event.notes) note.gain *= gain_;
        if (event.kind == Kind::note) lastPitch_ = event.notes.front().pitch.at(1);
    }
}

Staff::Event Staff::readEvent(const std::string& name, const Ensemble& ensemble) const {
    if (name == ".") return {Kind::rest, steps_, {}};
    if (name == "-") {
        // This also ensures that a staff's first event is never a hold, which tiedEvents relies
        // on.
        if (bars_.empty() && openBar_.empty()) line_.refuse("there is no note to hold");
        return {Kind::hold, steps_, {}};
    }
    if (isDrumName(name)) return {Kind::drum, steps_, ensemble.drum(line_, name)};
    return {Kind::note, steps_, {readNote(name)}};
}

Note Staff::readNote(std::string_view name) const {
    const bool slides = name.starts_with('~');
    const bool staccato = name.ends_with('\'');
    if (slides) name.remove_prefix(1);
    if (staccato) name.remove_suffix(1);
    Note note;
    readPitch(line_, name, note);
    if (!instrument_) line_.refuse("choose an instrument with @ before the first note");
    if (slides && !lastPitch_) line_.refuse("there is no note to slide from");
    note.patch = *instrument_;
    // Sliding from 60 to 64 gives a scoop of -4. The patch is the note's own copy, so the
    // instrument is unchanged.
    if (slides) note.patch.scoop = *lastPitch_ - note.pitch.at(0);
    if (staccato) note.patch.gate = staccatoGate;
    return note;
}

void Staff::closeBar(int stepsPerBar) {
    int steps = 0;
    for (const Event& event : openBar_) steps += event.steps;
    if (steps != stepsPerBar) {
        line_.refuse("bar " + std::to_string(bars_.size() + 1) + " has " + std::to_string(steps) +
                     " steps instead of " + std::to_string(stepsPerBar));
    }
    bars_.push_back(std::move(openBar_));
    // A vector that was moved from has no promised contents, so it is emptied explicitly.
    openBar_.clear();
}

std::vector<Staff::Event> Staff::tiedEvents() const {
    std::vector<Event> events;
    for (const Bar& bar : bars_) {
        for (const Event& event : bar) {
            if (event.kind == Kind::hold) {
                events.back().steps += event.steps;
            } else {
                events.push_back(event);
            }
        }
    }
    return events;
}

void Staff::perform(double start, double step, std::vector<Note>& notes) const {
    int position = 0;
    for (const Event& event : tiedEvents()) {
        for (Note note : event.notes) {
            // Adding keeps an offset that a drum's note may bring along.
            note.start += start + position * step;
            // 4 steps of 0.125 s at a gate of 0.94 sound for 0.47 s. Drums keep their own length,
            // whatever their step count.
            if (event.kind == Kind::note) note.length = event.steps * step * note.patch.gate;
            notes.push_back(std::move(note));
        }
        // Rests add no notes but still move the position. Counting whole steps keeps rounding
        // errors from piling up.
        position += event.steps;
    }
}

}  // namespace sounds
