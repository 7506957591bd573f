#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "game/economy/TutorialMgr.h"
#include "game/world/production/FabricationmachineCollor.h"
#include "game/world/stations/FloorView.h"
#include "game/world/stations/fabrication/EndAnimatorProxy.h"

namespace game {

// A fabrication machine on the workshop's belt: level models that add up as it grows, the
// trigger that pays for every product passing, and the picture it prints at special levels.
class FloorFabricationmachineView : public FloorView {
  public:
    FloorFabricationmachineView(tf::GameObject* item, FloorChildType type);

    bool IsTutorialExceed() const override {
        return TutorialMgr::Instance().IsExceedTutorial(TutorialType::IdleUnlcokFabricationmachine);
    }
    TutorialType GetTutorialType() const override { return TutorialType::UnlcokFabricationmachine; }
    void SetData(FloorInfo* info) override;
    void ClerData() override;
    bool UpdateLevelObjects(int level, bool isNew) override;
    void SetAdditionalUI() override;
    void UpdateBasicVisibility(int level) override;
    void RefreshAnimatorSpeed() override;
    void UpdateSpecificFeatures(int level, bool isNew) override;
    void SpecialLevelFx() override;
    void RefreshSwitchEvent() override { RefreshLevel(false); }

    // Called by the product line on every product that passes; the machine has no reaction.
    void PlayCollerAnimator() {}
    FabricationmachineCollor* Trigger() const { return fabcollor.get(); }
    int ShownModels() const { return shownModels; }
    bool IsPrinting() const;
    bool HasQueuedPrint() const;

  private:
    void PrintNow();

    tf::Handle<FabricationmachineCollor> fabcollor;
    tf::Handle<tf::Animator> atorLevel;
    tf::Handle<tf::Image> imgSpecial;
    tf::Handle<tf::Animator> atorSpecial;
    tf::Handle<EndAnimatorProxy> endProxy;
    int shownModels = -1;
};

}  // namespace game
