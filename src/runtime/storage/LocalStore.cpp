#include "runtime/storage/LocalStore.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "runtime/storage/FileRead.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/FolderLock.h"
#include "runtime/storage/SetAside.h"

namespace rt {
namespace {

using Json = nlohmann::json;

constexpr const char* kValuesKey = "values";

std::optional<LocalStore::Value> toValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_unsigned() &&
        json.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()) {
        return json.get<std::uint32_t>();
    }
    return std::nullopt;
}

std::optional<LocalStore::Values> toValues(const Json& json, const LocalStore::Values& firstRun) {
    if (!json.is_object()) return std::nullopt;
    const auto stored = json.find(kValuesKey);
    if (stored == json.end() || !stored->is_object()) return std::nullopt;

    LocalStore::Values values;
    for (const auto& [key, item] : stored->items()) {
        const auto value = toValue(item);
        const auto model = firstRun.find(key);
        if (!value || (model != firstRun.end() && model->second.index() != value->index())) {
            return std::nullopt;
        }
        values.emplace(key, *value);
    }
    return values;
}

std::optional<LocalStore::Values> toValues(const FileRead& read,
                                           const LocalStore::Values& firstRun) {
    if (read.outcome != FileRead::Outcome::Read) return std::nullopt;
    return toValues(Json::parse(read.contents, nullptr, false), firstRun);
}

/// The text of a file that the store will read again: laid out for people to read where that
/// fits, else on one line; none when not even that fits.
std::optional<std::string> toText(const LocalStore::Values& values) {
    Json items = Json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { items[entry.first] = value; }, entry.second);
    }
    const Json json{{kValuesKey, items}};
    for (const int indent : {2, -1}) {
        std::string text = json.dump(indent, ' ', false, Json::error_handler_t::replace) + '\n';
        if (text.size() <= LocalStore::kLargestFile) return text;
    }
    return std::nullopt;
}

/// Changes of the file while it is looked at, as others set it aside or write it anew, before
/// this copy gives up on it. Copies of the game take turns, so only those that have no lock, or
/// people, make them.
constexpr int kMostLooks = 100;

/// None when there is no folder.
std::filesystem::path fileIn(const std::filesystem::path& folder, std::string_view name) {
    return folder.empty() ? folder : folder / (std::string(name) + ".json");
}

std::string whyUnread(const FileRead& read) {
    return read.outcome == FileRead::Outcome::TooLarge
               ? " (larger than " + std::to_string(LocalStore::kLargestFile) + " bytes)"
               : "";
}

}  // namespace

LocalStore::LocalStore(Host& host, std::string_view name, Values firstRun)
    : host_(host), file_(fileIn(host.dataFolder(), name)), values_(std::move(firstRun)) {
    if (file_.empty()) return;
    removeDeadDrafts(file_);
    load();
}

void LocalStore::load() {
    const FolderLock lock = lockFolder();
    for (int look = 0; look < kMostLooks; ++look) {
        if (settled(readFile(file_, LocalStore::kLargestFile), lock)) return;
    }
    stopSaving(" or set it aside");
}

bool LocalStore::settled(const FileRead& read, const FolderLock& lock) {
    if (read.outcome == FileRead::Outcome::Missing) return true;
    if (read.outcome == FileRead::Outcome::NotNow) {
        stopSaving(" now: " + read.error.message());
        return true;
    }
    if (auto stored = toValues(read, values_)) {
        values_ = std::move(*stored);
        unsaved_ = false;
        return true;
    }
    // The copy that holds the lock may be about to write a new store, or to set this one aside.
    if (lock.outcome() == FolderLock::Outcome::Busy) {
        stopSaving(" now: another copy of the game holds the lock of its folder");
        return true;
    }
    const Aside aside = setAside(file_, read.identity);
    if (aside.outcome == Aside::Outcome::Gone) return false;
    if (aside.outcome == Aside::Outcome::Failed) {
        stopSaving(" or set it aside");
    } else {
        host_.log("cannot read " + file_.string() + whyUnread(read) + "; set aside as " +
                  aside.name.string());
    }
    return true;
}

void LocalStore::stopSaving(const std::string& why) {
    host_.log("cannot read " + file_.string() + why + "; nothing will be saved");
    file_.clear();
}

void LocalStore::set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    unsaved_ = true;
    flush();
}

void LocalStore::flush() {
    if (file_.empty() || !unsaved_) return;
    const std::error_code error = write();
    if (error && !failing_) host_.log("cannot write " + file_.string() + ": " + error.message());
    failing_ = static_cast<bool>(error);
    unsaved_ = failing_;
}

std::error_code LocalStore::write() {
    const auto text = toText(values_);
    if (!text) return std::make_error_code(std::errc::file_too_large);
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    if (error) return error;
    const FolderLock lock = lockFolder();
    if (lock.outcome() == FolderLock::Outcome::Busy) {
        return std::make_error_code(std::errc::device_or_resource_busy);
    }
    return replaceFile(file_, *text);
}

FolderLock LocalStore::lockFolder() {
    FolderLock lock(file_.parent_path(),
                    lockBusy_ ? std::chrono::milliseconds(0) : FolderLock::kPatience);
    lockBusy_ = lock.outcome() == FolderLock::Outcome::Busy;
    // A folder that is not there has nothing to read, and one that cannot be written says so
    // when it is written; a passing error says so when the file is read.
    const std::error_code error = lock.error();
    const bool unwritable = error == std::errc::no_such_file_or_directory ||
                            error == std::errc::not_a_directory || isPassing(error);
    if (lock.outcome() == FolderLock::Outcome::None && !unwritable && !lockRefused_) {
        host_.log("cannot lock " + file_.parent_path().string() + ": " + error.message() +
                  "; copies of the game that run at once may lose what the others save");
        lockRefused_ = true;
    }
    return lock;
}

}  // namespace rt
