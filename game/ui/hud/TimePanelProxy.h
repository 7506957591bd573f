#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/core/MsgValue.h"

namespace tf {
class GameObject;
class Text;
}  // namespace tf

namespace game {

// The side panel of running timers: auto-collect and the speed boost, each shown while it runs
// with its time left, refreshed once a second.
class TimePanelProxy {
  public:
    static constexpr float refreshTime = 1.0f;

    void Bind(tf::GameObject* panel);
    void SetData();
    void ClearData();
    void Step(float deltaTime);
    nlohmann::json DumpState() const;

  private:
    struct TimeProgressView {
        tf::GameObject* go = nullptr;
        tf::Text* txtTime = nullptr;
        bool autoCollect = true;
        void Refresh() const;
    };
    void OnAutoCollectOpen(MsgArgs args);
    void OnSpeedBoostOpen(MsgArgs args);
    void ShowView(TimeProgressView& view, bool show);

    tf::GameObject* panel = nullptr;
    TimeProgressView autoCollectView;
    TimeProgressView boostView;
    int shownCount = -1;
    float curTime = 0.0f;
};

}  // namespace game
