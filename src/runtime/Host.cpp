/*
 * Supplies the local game services as the default, for platforms that do not override the method.
 */
#include "runtime/Host.h"

#include "runtime/services/LocalGameServices.h"

namespace rt {

std::unique_ptr<GameServices> Host::openGameServices(Runtime& runtime,
                                                     std::vector<Achievement> achievements) {
    return std::make_unique<LocalGameServices>(runtime, std::move(achievements));
}

}  // namespace rt
