#pragma once

#include <functional>
#include <string>

#include "runtime/codec/Uri.h"
#include "runtime/time/Scheduler.h"

namespace rt {

/// Posts a form over HTTP or HTTPS without blocking. `onResponse` gets the whole body as a later
/// event; it is never called when the request fails, an error status included. The request is
/// abandoned when `owner` ends.
void postForm(Scheduler& scheduler, const std::string& address, const UrlVariables& form,
              const Lifetime& owner, std::function<void(std::string)> onResponse);

}  // namespace rt
