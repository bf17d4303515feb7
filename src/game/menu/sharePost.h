#pragma once

namespace velmor {

class MainView;

/// Both open the share page in the browser, with a post that gives the last tally.
void shareGameover(MainView& m);
void shareEnding(MainView& m);

}  // namespace velmor
