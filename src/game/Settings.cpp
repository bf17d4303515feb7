/*
 * Fills a Settings from the bundled settings.json, matching JSON keys to field names.
 */
#include "game/Settings.h"

#include <nlohmann/json.hpp>

#include "runtime/Assets.h"

namespace velmor {

// The listed fields are all required, and a new field is read only once it is listed here.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Settings::Achievement, key, id, title)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Settings, device, debugMode, storePage, sharePage, storeLink,
                                   makerAddress, adLink, makerAdPage, accessCode, achievements,
                                   hiddenAchievements, steppedAchievements, leaderboards)

Settings Settings::builtIn() {
    return nlohmann::json::parse(rt::findAsset("settings.json").value()).get<Settings>();
}

}  // namespace velmor
