#pragma once

#include "Staff.h"

namespace sounds {

/// The written music of a sound: sections of staves, and the order in which they are played.
class Score {
public:
    void setTempo(const Line& line);
    void setMeter(const Line& line);
    void openSection(const Line& line);
    void readStaff(const Line& line, const Ensemble& ensemble);
    void setOrder(const Line& line) { order_ = line; }

    /// Adds the music to `notes` and returns its length, which is 0 when there is none.
    double perform(std::vector<Note>& notes) const;

private:
    struct Section {
        std::string name;
        int stepsPerBar;
        double step;
        std::map<std::string, Staff> staves;
    };

    void addSection(const Line& line, const std::string& name);
    const Section& section(const Line& line, const std::string& name) const;
    Staff borrowedStaff(const Line& line, const std::string& voice) const;
    std::vector<const Section*> playingOrder() const;
    static std::size_t commonBarCount(const Section& section);

    std::optional<double> tempo_;
    int beatsPerBar_ = 4;
    int stepsPerBeat_ = 4;
    std::vector<Section> sections_;
    std::optional<Line> order_;
};

}  // namespace sounds
