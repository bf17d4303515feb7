#pragma once

#include <cstddef>
#include <functional>

namespace velmor::layers {

/// Calls `job` with each index below `count`, on as many threads at once as the machine runs.
/// When a call throws, the calls stop starting soon after, and the first exception is thrown
/// again once the calls under way have returned.
void forEachAtOnce(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace velmor::layers
