#pragma once

#include "Report.h"

namespace bench {

/// The catalogue, the sounds and the executable.
void measureAssets(Report& report);
/// The game on the headless host.
void measurePlay(Report& report);
/// The real executable beside the bare loop. Needs an X display of its own, of 640x960.
void measureWindow(Report& report);

}  // namespace bench
