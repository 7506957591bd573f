#pragma once

#include <string_view>

#include "game/core/MsgValue.h"
#include "game/ui/framework/BaseWindowWrapper.h"

namespace game {

// The loading screen shown while the game starts or a scene loads. It listens for the load
// progress while open; the bar itself is a picture.
class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
  public:
    static constexpr std::string_view kWindowName = "LoadingWindow";

    float progress = 0.0f;

    void InitMsg() override;
    void ClearMsg() override;
    bool CanCloseByBack() override { return false; }

  private:
    void OnLoadingProgress(MsgArgs args);
};

}  // namespace game
