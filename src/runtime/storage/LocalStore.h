#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "runtime/Host.h"

namespace rt {

struct FileRead;
class FolderLock;

/// Named values that outlast a run, as a JSON file in the host's data folder. It never fails its
/// user: a file that cannot be read is set aside, values that cannot be written stay in memory,
/// and either is one log line. It writes no file too large for it to read. Copies of the game
/// that share the folder take turns on it by the folder's lock, from reading a file through
/// setting it aside, and around each write, so that each sets aside only the file that it read.
/// One that waits too long for its turn leaves the file as it is, and tries again at its next
/// write without waiting; where the folder has no lock, it goes on without one.
class LocalStore {
public:
    using Value = std::variant<bool, std::uint32_t, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// A file larger than this is set aside unread: values of a few hundred bytes are kept.
    static constexpr std::size_t kLargestFile = 64 * 1024;

    /// `firstRun` is what a store holds when it has no file yet. A file that is not a JSON object
    /// with an object under "values", or in which one of `firstRun`'s keys has a value of another
    /// type, counts as unreadable.
    LocalStore(Host& host, std::string_view name, Values firstRun);

    /// Zero, false or empty for a key that is missing.
    template <class T>
    T get(std::string_view key) const {
        const auto entry = values_.find(key);
        const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : T{};
    }

    /// Flushes at once.
    void set(std::string_view key, Value value);
    /// Writes the values, unless the file holds them already.
    void flush();

private:
    void load();
    /// False when the file is no longer the one that was read.
    bool settled(const FileRead& read, const FolderLock& lock);
    /// Keeps the values in memory alone from now on, and says why.
    void stopSaving(const std::string& why);
    std::error_code write();
    /// Logs the first time that the folder has no lock to take.
    FolderLock lockFolder();

    Host& host_;
    std::filesystem::path file_;  ///< Empty when the values must not be written.
    Values values_;
    bool unsaved_ = true;  ///< The file may not hold the values.
    bool failing_ = false;
    bool lockRefused_ = false;
    bool lockBusy_ = false;  ///< Another copy held the lock for as long as this one waited.
};

}  // namespace rt
