/*
 * Formats each measurement beside its target as a table row, flushed at once so that finished rows
 * survive a later failure, and remembers whether a target was missed.
 */
#include "Report.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace bench {

std::string figure(double value, const std::string& unit) {
    std::ostringstream text;
    // With three digits of precision 1234 would print as 1.23e+03, so from 100 upwards the value
    // is rounded to a whole number instead.
    if (std::abs(value) >= 100) {
        text << std::llround(value);
    } else {
        text << std::setprecision(3) << value;
    }
    return unit.empty() ? text.str() : text.str() + " " + unit;
}

Report::Report(std::ostream& out) : out_(out) {
    out_ << "| What | Target | Measured | Met |\n|---|---|---|---|" << std::endl;
}

void Report::atMost(const std::string& what, double limit, double measured, const std::string& unit,
                    const std::string& remark) {
    // A value equal to the limit meets it.
    row(what, "≤ " + figure(limit, unit), figure(measured, unit), remark, measured <= limit);
}

void Report::atLeast(const std::string& what, double limit, double measured,
                     const std::string& unit, const std::string& remark) {
    row(what, "≥ " + figure(limit, unit), figure(measured, unit), remark, measured >= limit);
}

void Report::row(const std::string& what, const std::string& target, const std::string& measured,
                 const std::string& remark, bool met) {
    // One missed row keeps this false for the rest of the run.
    allMet_ = allMet_ && met;
    out_ << "| " << what << " | " << target << " | " << measured
         << (remark.empty() ? "" : " (" + remark + ")") << " | " << (met ? "yes" : "**no**") << " |"
         << std::endl;
}

}  // namespace bench
