#include "runtime/storage/LocalStore.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/storage/Files.h"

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

/// Not an object when the file cannot be read or parsed.
Json readJson(const std::filesystem::path& file) {
    if (std::error_code error; !std::filesystem::is_regular_file(file, error)) return {};
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

}  // namespace

LocalStore::LocalStore(Host& host, std::string_view name, Values firstRun)
    : host_(host),
      file_(host.dataFolder() / (std::string(name) + ".json")),
      values_(std::move(firstRun)) {
    removeDeadDrafts(file_);
    if (std::error_code error; std::filesystem::exists(file_, error)) load();
}

void LocalStore::load() {
    if (auto stored = toValues(readJson(file_), values_)) {
        values_ = std::move(*stored);
    } else if (const auto aside = setAside(file_); !aside.empty()) {
        host_.log("cannot read " + file_.string() + "; set aside as " + aside.string());
    } else {
        host_.log("cannot read " + file_.string() + " or set it aside; nothing will be saved");
        file_.clear();
    }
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
