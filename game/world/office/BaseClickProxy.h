#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/world/stations/SceneClickProxy.h"

namespace tf {
class GameObject;
}

namespace game {

// A tappable scene object that opens a window: the office, the magician's sign, the garage of
// the advertisement vehicles. A tap (not over the interface, once the tutorial allows it)
// clicks, pulses the object and opens the window; the pointing hand "UI_Hand" then hides.
class BaseClickProxy : public tf::Component {
  public:
    tf::Handle<tf::GameObject> clickObject;

    void Awake() override;
    void OnDestroy() override;

    virtual void OnClickEvent();
    virtual bool CanOpenWindow() const;
    virtual void OpenTargetWindow() {}
    void PlayClickAnimator();
    SceneClickProxy* Detector() const { return sceneClickProxy.get(); }

  protected:
    tf::Handle<SceneClickProxy> sceneClickProxy;
};

}  // namespace game
