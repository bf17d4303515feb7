#include "runtime/storage/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace rt {
namespace {

FileIdentity identityOf(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

/// Appends what is left of the file, up to one byte beyond `largest`; false on a read error.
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

/// For a file that cannot be opened. One that is missing may have been written since, by another
/// copy of the game, and is not judged by what stands at its name now.
FileRead unopened(const std::filesystem::path& file) {
    FileRead read;
    if (errno == ENOENT) return read;
    if (const auto identity = rt::identityOf(file)) {
        read.outcome = FileRead::Outcome::Unreadable;
        read.identity = *identity;
    }
    return read;
}

}  // namespace

std::optional<FileIdentity> identityOf(const std::filesystem::path& name) {
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) return std::nullopt;
    return identityOf(status);
}

FileRead readFile(const std::filesystem::path& file, std::size_t largest) {
    Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!descriptor) return unopened(file);

    struct stat status {};
    FileRead read;
    if (::fstat(descriptor.get(), &status) != 0) return unopened(file);
    read.identity = identityOf(status);
    if (!S_ISREG(status.st_mode)) {
        read.outcome = FileRead::Outcome::Unreadable;
    } else if (static_cast<std::uintmax_t>(status.st_size) > largest) {
        read.outcome = FileRead::Outcome::TooLarge;
    } else if (!readAll(descriptor, largest, read.contents)) {
        read.outcome = FileRead::Outcome::Unreadable;
    } else {
        // It may have grown since it was measured.
        read.outcome =
            read.contents.size() > largest ? FileRead::Outcome::TooLarge : FileRead::Outcome::Read;
    }
    read.open = std::move(descriptor);
    return read;
}

}  // namespace rt
