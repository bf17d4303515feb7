#pragma once

#include <string>

namespace velmor {

enum class PageKind {
    hint,    ///< A nudge.
    answer,  ///< The walkthrough.
};

/// With the empty line that follows it.
std::string pageHeading(unsigned floor, PageKind kind);

/// From assets/pages/pages.txt; empty for a floor that has none.
std::string pageText(unsigned floor, PageKind kind);

}  // namespace velmor
