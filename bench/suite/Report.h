#pragma once

#include <ostream>
#include <string>

namespace bench {

/// A Markdown table of targets, written a row at a time.
class Report {
public:
    explicit Report(std::ostream& out);

    void atMost(const std::string& what, double limit, double measured, const std::string& unit,
                const std::string& remark = "");
    void atLeast(const std::string& what, double limit, double measured, const std::string& unit,
                 const std::string& remark = "");

    bool allMet() const { return allMet_; }

private:
    void row(const std::string& what, const std::string& target, const std::string& measured,
             const std::string& remark, bool met);

    std::ostream& out_;
    bool allMet_ = true;
};

/// To three significant digits, and without an exponent.
std::string figure(double value, const std::string& unit);

}  // namespace bench
