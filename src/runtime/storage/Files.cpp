#include "runtime/storage/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <optional>

#include "runtime/storage/Descriptor.h"

namespace rt {
namespace fs = std::filesystem;
namespace {

/// What the names of a file's drafts begin with; the writer's process id follows.
std::string draftPrefix(const fs::path& file) {
    return file.filename().string() + ".new-";
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// A new file beside `file` that no other writer uses, in this process or another, so that no one
/// truncates or renames it under its writer. Whatever stands at a name already, a link included,
/// is left alone and another name is tried. `draft` is set only when there is one.
Descriptor createDraft(const fs::path& file, fs::path& draft) {
    // The process tells writers in other processes apart, and the count those in this one. A name
    // taken by a draft that a killed process left is passed over.
    static std::atomic<unsigned> drafts = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path name = file.parent_path() / (draftPrefix(file) + std::to_string(getpid()) + '-' +
                                              std::to_string(drafts++));
        Descriptor descriptor(
            ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (descriptor) {
            draft = std::move(name);
            return descriptor;
        }
        if (errno != EEXIST) break;
    }
    return Descriptor();
}

std::error_code writeAll(const Descriptor& descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor.get(), contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(descriptor.get()) == 0 ? std::error_code() : lastError();
}

std::error_code writeDraft(const fs::path& file, std::string_view contents, fs::path& draft) {
    const Descriptor descriptor = createDraft(file, draft);
    return descriptor ? writeAll(descriptor, contents) : lastError();
}

/// The process that wrote the draft, if its name says.
std::optional<pid_t> writerOf(std::string_view draft, std::string_view prefix) {
    if (!draft.starts_with(prefix)) return std::nullopt;
    draft.remove_prefix(prefix.size());
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(draft.begin(), draft.end(), writer);
    return error == std::errc() && end != draft.end() && *end == '-' && writer > 0
               ? std::optional(writer)
               : std::nullopt;
}

/// Makes the renames in a folder outlast a power cut, where the file system can: some cannot sync
/// a folder, and say so with EINVAL. A folder that may be written but not read cannot be opened
/// to sync it, and the rename stands all the same.
std::error_code syncFolder(const fs::path& folder) {
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor) return errno == EACCES ? std::error_code() : lastError();
    const bool synced = fsync(descriptor.get()) == 0 || errno == EINVAL;
    return synced ? std::error_code() : lastError();
}

}  // namespace

std::error_code replaceFile(const fs::path& file, std::string_view contents) {
    fs::path draft;
    std::error_code error = writeDraft(file, contents, draft);
    if (!error) fs::rename(draft, file, error);
    if (std::error_code ignored; error) {
        if (!draft.empty()) fs::remove(draft, ignored);
        return error;
    }
    return syncFolder(file.parent_path());
}

void removeDeadDrafts(const fs::path& file) {
    const std::string prefix = draftPrefix(file);
    std::error_code error;
    // Stepped by hand, as the increment of a range-for throws on an error.
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const auto writer = writerOf(entry->path().filename().string(), prefix);
        // A writer that is still there, or whose process cannot be asked, keeps its draft.
        std::error_code ignored;
        if (writer && kill(*writer, 0) != 0 && errno == ESRCH) fs::remove(entry->path(), ignored);
    }
}

}  // namespace rt
