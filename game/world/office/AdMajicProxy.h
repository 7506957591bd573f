#pragma once

#include "game/core/MsgValue.h"
#include "game/world/office/BaseClickProxy.h"

namespace game {

// The magician's sign in the stack yard: opens the hire-magician offer; its tip bubble hides
// while the offer is taken and comes back when the magician's time ends.
class AdMajicProxy : public BaseClickProxy {
  public:
    tf::Handle<tf::GameObject> tipGO;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OpenTargetWindow() override;

  private:
    void OnRefreshMagicAD(MsgArgs args);
};

}  // namespace game
