#pragma once

#include <memory>
#include <string_view>

#include "game/sdk/AdService.h"

namespace game {

// The advertisement service of this run, chosen by `--ads instant|overlay|none`.
class AdServices {
  public:
    static AdService& Current();
    // An unknown mode logs one line and falls back to overlay.
    static void SelectMode(std::string_view mode);
    static void Set(std::unique_ptr<AdService> service);
};

}  // namespace game
