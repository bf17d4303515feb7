#include "runtime/storage/LocalStore.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "runtime/storage/FileRead.h"
#include "runtime/storage/Files.h"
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

std::string toText(const LocalStore::Values& values) {
    Json items = Json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { items[entry.first] = value; }, entry.second);
    }
    return Json{{kValuesKey, items}}.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// Changes of the file while it is looked at, as other copies of the game set it aside or write
/// it anew, before this copy gives up on it.
constexpr int kMostLooks = 100;

std::optional<LocalStore::Values> toValues(const FileRead& read,
                                           const LocalStore::Values& firstRun) {
    if (read.outcome != FileRead::Outcome::Read) return std::nullopt;
    return toValues(Json::parse(read.contents, nullptr, false), firstRun);
}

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
    for (int look = 0; look < kMostLooks; ++look) {
        const FileRead read = readFile(file_, LocalStore::kLargestFile);
        if (read.outcome == FileRead::Outcome::Missing) return;
        if (auto stored = toValues(read, values_)) {
            values_ = std::move(*stored);
            return;
        }
        const Aside aside = setAside(file_, read.identity);
        if (aside.outcome == Aside::Outcome::SetAside) {
            host_.log("cannot read " + file_.string() + whyUnread(read) + "; set aside as " +
                      aside.name.string());
            return;
        }
        if (aside.outcome == Aside::Outcome::Failed) break;
    }
    host_.log("cannot read " + file_.string() + " or set it aside; nothing will be saved");
    file_.clear();
}

void LocalStore::set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    flush();
}

void LocalStore::flush() {
    if (file_.empty()) return;
    const std::error_code error = replaceFile(file_, toText(values_));
    if (error && !failing_) host_.log("cannot write " + file_.string() + ": " + error.message());
    failing_ = static_cast<bool>(error);
}

}  // namespace rt
