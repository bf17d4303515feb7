#pragma once

#include <memory>
#include <string>

#include "host/Process.h"
#include "runtime/display/Bitmap.h"

/// An X server of the test's own, whose screen the game's window fills.
class VirtualDesktop {
public:
    explicit VirtualDesktop(rt::Size size);
    ~VirtualDesktop();

    /// For the variable DISPLAY.
    const std::string& name() const { return name_; }

    rt::Bitmap screenshot() const;
    void click(rt::Point at) const;
    /// Asks every window to close, as a window manager's close button does.
    void closeWindows() const;

private:
    struct Connection;

    rt::Size size_;
    Process server_;
    std::string name_;
    std::unique_ptr<Connection> connection_;
};
