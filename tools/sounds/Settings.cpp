/*
 * Splits the words of a line into named values and hands them out in the renderer's units. Taking
 * a value removes it, so whatever remains at the end is a name nobody asked for; finish must
 * therefore come after every take. The line is held by reference and must outlive the settings.
 */
#include "Settings.h"

namespace sounds {

Settings::Settings(const Line& line, std::size_t skipped) : line_(line) {
    if (line.words.size() < skipped) line.refuse(quote(line.words.front()) + " needs a name");
    for (std::size_t i = skipped; i < line.words.size(); ++i) {
        const auto pair = split(line.words[i], '=');
        if (pair.size() != 2) line.refuse("expected name=value, not " + quote(line.words[i]));
        if (!values_.emplace(pair[0], pair[1]).second) {
            line.refuse(quote(pair[0]) + " is set twice");
        }
    }
}

std::optional<std::string> Settings::take(const std::string& name) {
    auto node = values_.extract(name);
    return node ? std::optional(std::move(node.mapped())) : std::nullopt;
}

std::string Settings::require(const std::string& name) {
    auto text = take(name);
    if (!text) line_.refuse(quote(name) + " is missing");
    return *text;
}

void Settings::take(const std::string& name, Unit unit, double& value) {
    if (values_.contains(name)) value = require(name, unit);
}

void Settings::take(const std::string& name, Unit unit, Curve& value) {
    const auto text = take(name);
    if (!text) return;
    value.points.clear();
    // With percent, "100>50>0" becomes the points 1, 0.5 and 0.
    for (const std::string& point : split(*text, '>')) {
        value.points.push_back(line_.numberIn(point, unit.range) * unit.scale);
    }
}

double Settings::require(const std::string& name, Unit unit) {
    // The range applies to the number as written, before scaling: 500 ms is checked as 500 and
    // returned as 0.5.
    return line_.numberIn(require(name), unit.range) * unit.scale;
}

void Settings::finish() const {
    if (!values_.empty()) line_.refuse("unknown setting " + quote(values_.begin()->first));
}

}  // namespace sounds
