#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace game {

// The run window's tap area: a press starts a chop, the release lands it early.
class ChopTapArea : public tf::Component,
                    public tf::IPointerDownHandler,
                    public tf::IPointerUpHandler {
  public:
    void OnPointerDown(tf::PointerEventData& e) override;
    void OnPointerUp(tf::PointerEventData& e) override;

    std::function<void()> onDown;
    std::function<void()> onUp;
};

}  // namespace game
