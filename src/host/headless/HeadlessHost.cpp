/*
 * Serves the game's requests without a device, keeping the addresses and log lines in memory for
 * the caller to inspect.
 */
#include "host/headless/HeadlessHost.h"

namespace host {

HeadlessHost::HeadlessHost(Options options) : options_(std::move(options)) {
    // The folder object stays in temporary_, so it lives as long as the host.
    if (options_.dataFolder.empty()) options_.dataFolder = temporary_.emplace().path();
}

bool HeadlessHost::openUrl(const std::string& url) {
    opened.push_back(url);
    return true;
}

std::unique_ptr<rt::GameServices> HeadlessHost::openGameServices(
    rt::Runtime& runtime, std::vector<rt::Achievement> achievements) {
    // A null from this function is passed on, and does not bring the local services back.
    if (options_.gameServices) return options_.gameServices();
    return Host::openGameServices(runtime, std::move(achievements));
}

void HeadlessHost::log(std::string_view line) {
    // Kept whether or not a stream is set.
    logged.emplace_back(line);
    if (options_.log) *options_.log << line << std::endl;
}

void HeadlessHost::trace(std::string_view text) {
    if (options_.trace) *options_.trace << text << std::endl;
}

}  // namespace host
