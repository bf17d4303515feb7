/*
 * Collects staves into sections and lays them out in time. A section fixes its bar length and step
 * time when it is opened, so later tempo and meter lines affect only the sections after them.
 * Staff lines go to the newest section, either adding bars to a voice or copying a voice from
 * another section. Performing walks the sections in playing order, moving the clock on by each
 * one's bars.
 */
#include "Score.h"

#include <span>

namespace sounds {

void Score::setTempo(const Line& line) {
    line.expect("tempo BEATS");
    tempo_ = line.numberIn(line.words[1], {20, 600});
}

void Score::setMeter(const Line& line) {
    line.expect("meter BEATS of STEPS");
    beatsPerBar_ = line.wholeNumberIn(line.words[1], {1, 16});
    stepsPerBeat_ = line.wholeNumberIn(line.words[3], {1, 16});
}

void Score::openSection(const Line& line) {
    line.expect("section NAME");
    addSection(line, line.words[1]);
}

void Score::addSection(const Line& line, const std::string& name) {
    if (!tempo_) line.refuse("the tempo must come before the music");
    if (std::ranges::count(sections_, name, &Section::name) > 0) {
        line.refuse("section " + quote(name) + " exists already");
    }
    // At a tempo of 120 with 4 beats of 4 steps, a bar has 16 steps of 0.125 s each and lasts 2 s.
    sections_.push_back({name, beatsPerBar_ * stepsPerBeat_, 60 / *tempo_ / stepsPerBeat_, {}});
}

void Score::readStaff(const Line& line, const Ensemble& ensemble) {
    // Music written before any section line goes into a section with an empty name.
    if (sections_.empty()) addSection(line, "");
    const std::string voice = line.words[0].substr(0, line.words[0].size() - 1);
    Section& current = sections_.back();
    if (line.words.size() == 3 && line.words[1] == "as") {
        // The voice gets its own copy, so bars added to it later leave the lender alone. A voice
        // that already has bars is refused, not replaced.
        if (!current.staves.emplace(voice, borrowedStaff(line, voice)).second) {
            line.refuse(quote(voice) + " has bars in this section already");
        }
    } else {
        // The first line of a voice creates its staff; further lines carry on from its last bar,
        // instrument and gain.
        current.staves[voice].read(line, ensemble, current.stepsPerBar);
    }
}

Staff Score::borrowedStaff(const Line& line, const std::string& voice) const {
    const Section& lender = section(line, line.words[2]);
    const std::string name = "section " + quote(lender.name);
    if (!lender.staves.contains(voice)) line.refuse(name + " has no " + quote(voice));
    // The bars were checked against the lender's meter. Its tempo may differ, since the copy plays
    // at the borrowing section's step.
    if (lender.stepsPerBar != sections_.back().stepsPerBar)
        line.refuse(name + " has another meter");
    return lender.staves.at(voice);
}

const Score::Section& Score::section(const Line& line, const std::string& name) const {
    const auto found = std::ranges::find(sections_, name, &Section::name);
    if (found == sections_.end()) line.refuse("unknown section " + quote(name));
    return *found;
}

// The pointers lead into sections_ and hold only until a section is added. Names are looked up
// here, so a play line may come before its sections and may name one repeatedly.
std::vector<const Score::Section*> Score::playingOrder() const {
    std::vector<const Section*> order;
    if (order_) {
        for (const std::string& name : std::span(order_->words).subspan(1)) {
            order.push_back(&section(*order_, name));
        }
    } else {
        for (const Section& written : sections_) order.push_back(&written);
    }
    return order;
}

// A section without staves has 0 bars and takes no time.
std::size_t Score::commonBarCount(const Section& section) {
    std::size_t longest = 0;
    for (const auto& [voice, staff] : section.staves) longest = std::max(longest, staff.barCount());
    for (const auto& [voice, staff] : section.staves) {
        if (staff.barCount() == longest) continue;
        staff.lastLine().refuse("voices of unequal length: " + quote(voice) + " ends after bar " +
                                std::to_string(staff.barCount()) + " of " +
                                std::to_string(longest));
    }
    return longest;
}

double Score::perform(std::vector<Note>& notes) const {
    double time = 0;
    for (const Section* played : playingOrder()) {
        for (const auto& [voice, staff] : played->staves) staff.perform(time, played->step, notes);
        time += commonBarCount(*played) * played->stepsPerBar * played->step;
    }
    return time;
}

}  // namespace sounds
