#pragma once

#include <string>

#include "runtime/Lifetime.h"

namespace velmor {

/// Hears of what the user does with the controls of `uiUtility`, for as long as it exists.
class ControlOwner {
public:
    virtual ~ControlOwner() = default;

    virtual void pushButton(const std::string& /*name*/) {}
    virtual void eAlert(const std::string& /*name*/, const std::string& /*buttonLabel*/) {}

private:
    friend class uiUtility;

    rt::Lifetime listening_;
};

}  // namespace velmor
