#pragma once

#include <atomic>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/files.h"

/// Reads the store file over and over while `writers` is above zero, as another program might,
/// and counts the reads that find no whole store: a JSON object with an object under "values".
inline int brokenReadsWhile(const std::filesystem::path& store, const std::atomic<int>& writers) {
    int broken = 0;
    do {
        const auto json = nlohmann::json::parse(readFile(store), nullptr, false);
        if (!json.is_object() || !json.contains("values") || !json["values"].is_object()) ++broken;
    } while (writers > 0);
    return broken;
}
