#pragma once

#include <map>

#include "Line.h"
#include "Sound.h"

namespace sounds {

/// How a number is written: the range allowed, and the factor to the renderer's unit.
struct Unit {
    Range range;
    double scale = 1;
};

inline constexpr Unit milliseconds{{0, 300'000}, 0.001};
inline constexpr Unit duration{{1, 300'000}, 0.001};
inline constexpr Unit percent{{0, 100}, 0.01};
inline constexpr Unit cents{{-2400, 2400}, 0.01};

/// The `name=value` words of a line. Each is taken once; those left over are refused by `finish`.
class Settings {
public:
    /// The first `skipped` words are the command and its arguments.
    Settings(const Line& line, std::size_t skipped);

    const Line& line() const { return line_; }

    std::optional<std::string> take(const std::string& name);
    std::string require(const std::string& name);

    /// These leave `value` alone when the setting is absent.
    void take(const std::string& name, Unit unit, double& value);
    void take(const std::string& name, Unit unit, Curve& value);

    double require(const std::string& name, Unit unit);

    void finish() const;

private:
    const Line& line_;
    std::map<std::string, std::string> values_;
};

}  // namespace sounds
