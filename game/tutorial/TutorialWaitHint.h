#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/MsgValue.h"

namespace tf {
class GameObject;
class Text;
}  // namespace tf

namespace game {

// The hint over the collect button while the tutorial waits for the price of the next
// station (a long wait with nothing else to tap): a bubble "Collect {price} to build the next
// station!" and a hand on the collect button whenever money waits to be collected. It only
// shows; the step still moves on when the gold reaches the price. Children: "Bubble" (with
// "Bubble/Text") and "Hand".
class TutorialWaitHint : public tf::Component {
  public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();

  private:
    void OnRefresh(MsgArgs args);

    tf::Handle<tf::GameObject> bubble_;
    tf::Handle<tf::Text> text_;
    tf::Handle<tf::GameObject> hand_;
    double shownPrice_ = -1.0;
};

}  // namespace game
