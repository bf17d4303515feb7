/*
 * Moves an unreadable file out of the way under a numbered name, after checking that it is still
 * the one its caller read.
 */
#include "runtime/storage/SetAside.h"

#include <cerrno>
#include <string>

namespace rt {
namespace fs = std::filesystem;
namespace {

constexpr int kMostAsides = 1000;

}  // namespace

Aside setAside(const fs::path& file, const FileIdentity& read) {
    if (identityOf(file) != read) return {Aside::Outcome::Gone, {}};
    for (int number = 1; number <= kMostAsides; ++number) {
        fs::path aside = file.string() + ".unreadable-" + std::to_string(number);
        // The rename would replace a file at its target, so taken numbers are passed over: with 1
        // and 2 there, the file becomes 3.
        if (identityOf(aside)) continue;
        std::error_code error;
        fs::rename(file, aside, error);
        if (!error) return {Aside::Outcome::SetAside, std::move(aside)};
        return {error == std::errc::no_such_file_or_directory ? Aside::Outcome::Gone
                                                              : Aside::Outcome::Failed,
                {}};
    }
    return {Aside::Outcome::Failed, {}};
}

}  // namespace rt
