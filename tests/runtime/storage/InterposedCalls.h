#pragma once

#include <functional>

/// This test program's own renames, flock and open, which stand in for the C library's, and
/// through which a test can make a copy of the game stall or fail where it seldom would. Each
/// passes its calls on to the C library but while a test has set a hook for it; a hook runs in
/// the thread that made the call.
namespace interposed {

struct Hooks {
    /// Runs before each rename, renameat and renameat2, which then go on as asked.
    std::function<void(const char* from, const char* to)> beforeRename = nullptr;
    /// Answers in place of flock.
    std::function<int(int descriptor, int operation)> flock = nullptr;
    /// Answers in place of open, but for the calls that may create a file.
    std::function<int(const char* path, int flags)> open = nullptr;
};

/// The C library's functions, for a hook to call.
int realFlock(int descriptor, int operation);
int realOpen(const char* path, int flags);

/// Sets the hooks for as long as it lives.
class Hooked {
public:
    explicit Hooked(Hooks hooks);
    Hooked(const Hooked&) = delete;
    Hooked& operator=(const Hooked&) = delete;
    ~Hooked();
};

}  // namespace interposed
