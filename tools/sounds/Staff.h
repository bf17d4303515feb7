#pragma once

#include "Ensemble.h"

namespace sounds {

/// The bars that one voice plays in one section.
class Staff {
public:
    /// Adds the bars of a line such as "lead: @horn c5:4 e5 g5:8 | c6:16 |".
    void read(const Line& line, const Ensemble& ensemble, int stepsPerBar);

    std::size_t barCount() const { return bars_.size(); }
    const Line& lastLine() const { return line_; }

    /// Adds the staff's notes to `notes`, from `start` on and at `step` seconds to the step.
    void perform(double start, double step, std::vector<Note>& notes) const;

private:
    enum class Kind { note, drum, rest, hold };

    struct Event {
        Kind kind = Kind::rest;
        int steps = 1;
        std::vector<Note> notes;
    };
    using Bar = std::vector<Event>;

    void readWord(const std::string& word, const Ensemble& ensemble);
    Event readEvent(const std::string& name, const Ensemble& ensemble) const;
    Note readNote(std::string_view name) const;
    void closeBar(int stepsPerBar);
    std::vector<Event> tiedEvents() const;

    Line line_;
    std::vector<Bar> bars_;
    Bar openBar_;
    std::optional<Patch> instrument_;
    int steps_ = 1;
    double gain_ = 1;
    std::optional<double> lastPitch_;
};

}  // namespace sounds
