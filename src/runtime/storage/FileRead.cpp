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

/// The outcome of the call that failed last: `ifMissing` when its error says that what it looked
/// for is not there, else `otherwise` unless the error passes.
FileRead failed(FileRead read, FileRead::Outcome ifMissing, FileRead::Outcome otherwise) {
    const int error = errno;
    read.error = std::error_code(error, std::generic_category());
    if (error == ENOENT) {
        read.outcome = ifMissing;
    } else if (isPassing(read.error)) {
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
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) contents.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
}

/// Reads the file that stands at the name as `read.identity`, a link when `link`.
FileRead readOpened(const std::filesystem::path& name, std::size_t largest, bool link,
                    FileRead read) {
    const Descriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0) {
        // A link that leads nowhere is there all the same. A file that has vanished since it was
        // seen may have been written anew, and is not judged by what stands at its name now.
        const auto ifMissing = link ? FileRead::Outcome::Unreadable : FileRead::Outcome::Missing;
        return failed(std::move(read), ifMissing, FileRead::Outcome::Unreadable);
    }
    if (!S_ISREG(status.st_mode)) {
        read.outcome = FileRead::Outcome::Unreadable;
    } else if (static_cast<std::uintmax_t>(status.st_size) > largest) {
        read.outcome = FileRead::Outcome::TooLarge;
    } else if (!readAll(file, largest, read.contents)) {
        return failed(std::move(read), FileRead::Outcome::Unreadable,
                      FileRead::Outcome::Unreadable);
    } else {
        // It may have grown since it was measured.
        read.outcome =
            read.contents.size() > largest ? FileRead::Outcome::TooLarge : FileRead::Outcome::Read;
    }
    return read;
}

}  // namespace

bool isPassing(std::error_code error) {
    return error.category() == std::generic_category() &&
           std::ranges::find(kPassingErrors, error.value()) != kPassingErrors.end();
}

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
        return errno == ENOTDIR
                   ? read
                   : failed(std::move(read), FileRead::Outcome::Missing, FileRead::Outcome::NotNow);
    }
    read.identity = identityOf(entry);
    return readOpened(name, largest, S_ISLNK(entry.st_mode), std::move(read));
}

}  // namespace rt
