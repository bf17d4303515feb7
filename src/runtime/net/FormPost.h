#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "runtime/Host.h"
#include "runtime/codec/Uri.h"
#include "runtime/time/Scheduler.h"

namespace rt {

/// The largest answer that a form post takes. A form handler's answer is a few words; anything
/// larger is given up as it arrives, so it never fills the memory or holds up a frame.
inline constexpr std::size_t kLargestFormAnswer = std::size_t{1} << 20;

/// Posts a form over HTTP or HTTPS without blocking. `onResponse` gets the whole body as a later
/// event; it is never called when the request fails (an error status or an answer larger than
/// `kLargestFormAnswer` included), which is one line in the host's log. The request is abandoned
/// when `owner` ends.
void postForm(Scheduler& scheduler, Host& host, const std::string& address,
              const UrlVariables& form, const Lifetime& owner,
              std::function<void(std::string)> onResponse);

}  // namespace rt
