#include "host/desktop/DesktopHost.h"

#include <cstdlib>

#include "host/desktop/log.h"

namespace host {
namespace {

std::filesystem::path pathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::filesystem::path DesktopHost::dataFolder() const {
    std::filesystem::path base = pathFromEnvironment("XDG_DATA_HOME");
    if (!base.is_absolute()) base = "/" / pathFromEnvironment("HOME") / ".local/share";
    return base / "velmor";
}

void DesktopHost::log(std::string_view line) {
    logLine(line);
}

void DesktopHost::trace(std::string_view text) {
    if (tracing_) logLine(text);
}

}  // namespace host
