/*
 * Takes the place of a few C library file calls, so that a test's hooks can delay or answer them.
 * Each definition first copies the current hooks under a lock, runs the one that concerns it, and
 * otherwise reaches the C library through a pointer looked up once and kept in a static. The hooks
 * are shared by the threads of the program, while a Hooked object decides how long they are set.
 */
#include "runtime/storage/InterposedCalls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace interposed {
namespace {

std::mutex hooksLock;
Hooks hooks;

/// A copy, so that a test can take its hooks away while another thread runs one.
Hooks hooksNow() {
    // Released before the hook runs, so a hook that stalls in one thread does not block the calls
    // of others.
    const std::scoped_lock lock(hooksLock);
    return hooks;
}

/// The C library's function of that name.
template <class Function>
Function* next(const char* name) {
    // RTLD_NEXT searches after this program; a plain lookup would find the definitions below,
    // which would then call themselves without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void beforeRename(const char* from, const char* to) {
    if (const auto hook = hooksNow().beforeRename) hook(from, to);
}

}  // namespace

// Goes past the hook. A flock hook that called flock instead would enter itself again.
int realFlock(int descriptor, int operation) {
    static auto* const function = next<int(int, int)>("flock");
    return function(descriptor, operation);
}

int realOpen(const char* path, int flags) {
    static auto* const function = next<int(const char*, int, ...)>("open");
    return function(path, flags);
}

Hooked::Hooked(Hooks set) {
    const std::scoped_lock lock(hooksLock);
    hooks = std::move(set);
}

// Clears the hooks rather than restoring earlier ones, so two of these cannot nest. A thread that
// has already copied a hook may still run it afterwards, so what the hook refers to must outlive
// that call.
Hooked::~Hooked() {
    const std::scoped_lock lock(hooksLock);
    hooks = {};
}

}  // namespace interposed

// A program's own definitions come before the C library's, for the standard library's calls too.
extern "C" {

// As this is noexcept, a hook that throws ends the program.
int rename(const char* from, const char* to) noexcept {
    interposed::beforeRename(from, to);
    static auto* const function = interposed::next<int(const char*, const char*)>("rename");
    return function(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    // The hook gets the names as passed, which may be relative to folders that it is not told of.
    interposed::beforeRename(from, to);
    static auto* const function =
        interposed::next<int(int, const char*, int, const char*)>("renameat");
    return function(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
              unsigned flags) noexcept {
    interposed::beforeRename(from, to);
    static auto* const function =
        interposed::next<int(int, const char*, int, const char*, unsigned)>("renameat2");
    return function(fromFolder, from, toFolder, to, flags);
}

int flock(int descriptor, int operation) noexcept {
    const auto hook = interposed::hooksNow().flock;
    return hook ? hook(descriptor, operation) : interposed::realFlock(descriptor, operation);
}

int open(const char* path, int flags, ...) {
    // O_TMPFILE holds the bits of O_DIRECTORY, which takes no mode.
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        // Reading a mode that the caller did not pass is undefined, hence the test above. These
        // calls skip the hook, which has no parameter for a mode.
        std::va_list arguments;
        va_start(arguments, flags);
        const int mode = va_arg(arguments, int);
        va_end(arguments);
        static auto* const function = interposed::next<int(const char*, int, ...)>("open");
        return function(path, flags, mode);
    }
    const auto hook = interposed::hooksNow().open;
    return hook ? hook(path, flags) : interposed::realOpen(path, flags);
}
}
