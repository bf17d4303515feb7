/*
 * Finds the data folder once, logging a line if there is none, and sends text to the log, where
 * traces appear only if tracing was asked for.
 */
#include "host/desktop/DesktopHost.h"

#include "host/desktop/DataFolder.h"
#include "host/desktop/log.h"

namespace host {

DesktopHost::DesktopHost(const Options& options, bool tracing)
    : window(options), dataFolder_(findDataFolder()), tracing_(tracing) {
    if (dataFolder_.empty()) logLine("no home folder: nothing will be saved");
}

void DesktopHost::log(std::string_view line) {
    logLine(line);
}

void DesktopHost::trace(std::string_view text) {
    if (tracing_) logLine(text);
}

}  // namespace host
