/*
 * Owns the one advertisement service in use and swaps it on request; a caller that asks before a
 * mode is chosen gets an overlay service built on the spot.
 */
#include "game/sdk/AdServices.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/sdk/InstantAdService.h"
#include "game/sdk/NoAdService.h"
#include "game/sdk/OverlayAdService.h"

namespace game {

namespace {
std::unique_ptr<AdService>& Stored() {
    static std::unique_ptr<AdService> service;
    return service;
}
}  // namespace

AdService& AdServices::Current() {
    if (!Stored()) {
        Stored() = std::make_unique<OverlayAdService>();
    }
    return *Stored();
}

void AdServices::SelectMode(std::string_view mode) {
    if (mode == "instant") {
        Set(std::make_unique<InstantAdService>());
    } else if (mode == "none") {
        Set(std::make_unique<NoAdService>());
    } else {
        if (mode != "overlay") {
            tf::LogWarning(fmt::format("Unknown advertisement mode \"{}\", using overlay", mode));
        }
        Set(std::make_unique<OverlayAdService>());
    }
}

// Destroys the service held before, so references from Current() and its interstitial-closed
// callback end here; after a null, the next Current() builds an overlay service.
void AdServices::Set(std::unique_ptr<AdService> service) {
    Stored() = std::move(service);
}

}  // namespace game
