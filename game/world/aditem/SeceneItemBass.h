#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tf {
class GameObject;
}

namespace game {

class ADItemManager;
class SceneClickProxy;

// A tappable advertisement item in the scene (car speed, new wood line, fly wood box): its tip
// bubble ("Canvas_Tip") shows until it is tapped; a tap (not over the interface) runs the
// item's ClickEvent.
class SeceneItemBass : public tf::Component {
  public:
    ADItemManager* saveADManage = nullptr;
    tf::Handle<tf::GameObject> tipGO;

    void Awake() override;
    void OnDestroy() override;

    virtual void Init(ADItemManager* manager);
    // Back to the pool.
    virtual void Close();
    virtual void ClickEvent() {}

  private:
    void OnTap();
    tf::Handle<SceneClickProxy> detector;
};

}  // namespace game
