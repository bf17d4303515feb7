#include "runtime/storage/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "runtime/storage/Descriptor.h"

namespace rt {
namespace {

/// Errors after which the same call may well succeed: they say nothing of the file.
constexpr std::array kPassingErrors{EMFILE, ENFILE, ENOMEM, ENOBUFS, EAGAIN, EINTR};

FileIdentity identityOf(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

/// The outcome of the call that failed last: `otherwise` unless its error says that the file is
/// missing or that it passes.
FileRead failed(FileRead read, FileRead::Outcome otherwise) {
    const int error = errno;
    read.error = std::error_code(error, std::generic_category());
    // A file that has vanished since it was seen may have been written anew by another copy of
    // the game, and is not judged by what stands at its name now.
    if (error == ENOENT) {
        read.outcome = FileRead::Outcome::Missing;
    } else if (std::ranges::find(kPassingErrors, error) != kPassingErrors.end()) {
        read.outcome = FileRead::Outcome::NotNow;
    } else {
        read.outcome = otherwise;
    }
    return read;
}

/// Appends what is left of the file, stopping once it holds more than `largest` bytes, so that
/// up to one buffer more is read; false on a read error.
bool readAll(const Descriptor& file, std::size_t largest, std::string& contents) {
    char buffer[16384];
    while (contents.size() <= largest) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count == 0) return true;
        if (count < 0) return false;
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
}

/// Reads the file that stands at the name as `read.identity`.
FileRead readOpened(const std::filesystem::path& name, std::size_t largest, FileRead read) {
    const Descriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0) {
        return failed(std::move(read), FileRead::Outcome::Unreadable);
    }
    if (!S_ISREG(status.st_mode)) {
        read.outcome = FileRead::Outcome::Unreadable;
    } else if (static_cast<std::uintmax_t>(status.st_size) > largest) {
        read.outcome = FileRead::Outcome::TooLarge;
    } else if (!readAll(file, largest, read.contents)) {
        return failed(std::move(read), FileRead::Outcome::Unreadable);
    } else {
        // It may have grown since it was measured.
        read.outcome =
            read.contents.size() > largest ? FileRead::Outcome::TooLarge : FileRead::Outcome::Read;
    }
    return read;
}

}  // namespace

std::optional<FileIdentity> identityOf(const std::filesystem::path& name) {
    struct stat status {};
    if (::lstat(name.c_str(), &status) != 0) return std::nullopt;
    return identityOf(status);
}

FileRead readFile(const std::filesystem::path& name, std::size_t largest) {
    FileRead read;
    struct stat entry {};
    if (::lstat(name.c_str(), &entry) != 0) {
        // A name that leads through a file is no more there than one that leads nowhere, and
        // what cannot be seen cannot be set aside.
        return errno == ENOTDIR ? read : failed(std::move(read), FileRead::Outcome::NotNow);
    }
    read.identity = identityOf(entry);
    return readOpened(name, largest, std::move(read));
}

}  // namespace rt
