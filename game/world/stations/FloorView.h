/*
 * Gives a station its scene presence: handles to its scene objects, owned level models, a panel
 * and a build view, beside a raw pointer to the station record it shows. FloorViewMgr looks views
 * up by record or kind and calls the refresh and effect methods when station messages arrive.
 * Hooks with an empty or neutral inline body are optional for a station kind; the other virtuals
 * have shared behaviour that a kind may replace.
 */
#pragma once

#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string_view>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MsgValue.h"
#include "game/data/RefEnums.h"
#include "game/economy/TutorialType.h"
#include "game/world/WorldLinks.h"

namespace tf {
class BoxCollider;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace tf

namespace game {

class BuildView;
class FloorInfo;
class FloorLevelView;
class IFloorPanel;
class SceneClickProxy;
class TimeDelayProxy;

// The visible side of one station: locked (lock sign, or the unlock offer with its price),
// under construction (the construction sign), unlocked (the model of its appearance level, the
// panel, taps). The station kinds derive from it.
class FloorView {
  public:
    static constexpr std::string_view Yes_Image_Color = "#FF9600FF";
    static constexpr std::string_view No_Image_Color = "#D4D4D4FF";
    static constexpr std::string_view Yes_Shadow_Color = "#D46D1DFF";
    static constexpr std::string_view No_Shadow_Color = "#959595FF";

    FloorView(tf::GameObject* item, FloorChildType childType);
    // Defined out of line because the unique_ptr members hold types that are merely
    // forward-declared here; destroying them needs the complete types. An inline or defaulted body
    // in this header would not compile for includers that lack those definitions.
    virtual ~FloorView();
    FloorView(const FloorView&) = delete;
    FloorView& operator=(const FloorView&) = delete;

    // The virtual operations, in slot order.
    virtual bool IsTutorialExceed() const { return false; }
    virtual TutorialType GetTutorialType() const { return TutorialType::None; }
    virtual tf::Transform* GetLookAtTR() const;
    virtual void SetData(FloorInfo* info);
    virtual void ClerData();
    virtual void Update(float speed);
    virtual void InitFloorUI();
    virtual void RefreshAd();
    virtual void RefreshAdTime();
    virtual void SetAdditionalUI() {}
    virtual void SetParent(tf::GameObject* parent);
    virtual void RefreshUnlockedState();
    virtual void RefreshLockedState();
    // FloorViewMgr passes true after a stage, unlock or upgrade message, and calls this before it
    // starts the matching effect.
    virtual void RefreshLevel(bool isNew);
    virtual int GetCurrentAppearanceLevel() const;
    virtual void UpdateBasicVisibility(int level);
    virtual bool IsUnlock() const;
    virtual bool UpdateLevelObjects(int level, bool isNew);
    virtual void UpdateSpecificFeatures(int, bool) {}
    virtual void UpdateUI();
    virtual void SpecialLevelFx() {}
    virtual void OnClickUnlock();
    virtual void PlayClickAnimator();
    // Reached through FloorViewMgr::SwitchWorldAnimatorOkEvent, which walks the views indexed by
    // kind and id.
    virtual void RefreshSwitchEvent() {}
    // The stage message passes true, for Lumberyards stations; the unlock message passes false for
    // whichever kind was unlocked.
    virtual void PlayUnlcokEffect(bool isSpecial);
    virtual void PlayUpgradeEffect();
    // On a speed boost FloorViewMgr calls this for Gantrycrane, Lumberyards and Fabricationmachine
    // views, so an override in another kind is not reached by that message.
    virtual void RefreshAnimatorSpeed() {}

    void Refresh();
    // Called together with RefreshUIAndTip for every view in the current root on each gold change,
    // so work added here is multiplied by the number of stations.
    void RefreshGoldText();
    void RefreshUIAndTip();
    void BuildFloor();
    void UpdateUnlockButtonState(bool canUnlock);

    // What other parts read.
    tf::GameObject* ItemGo() const { return ItemGo_.get(); }
    tf::Transform* Trans() const;
    tf::Transform* PasUnlockTR() const;
    tf::GameObject* GetFloorUIObj() const;
    FloorInfo* Info() const { return floorInfo; }
    FloorChildType ChildType() const { return childType; }
    const FloorLevelView* ShownLevel() const { return floorLevelView; }
    const BuildView* LockBuildView() const { return lockBuildView.get(); }
    tf::GameObject* LockSign() const { return objNoUnlockUI.get(); }
    tf::GameObject* UnlockOffer() const { return objNoUnlock.get(); }
    tf::GameObject* UnlockHand() const { return objHand.get(); }
    const tf::Text* PriceText() const { return txtUpgrade.get(); }
    const tf::Image* ButtonImage() const { return imgUnlock.get(); }
    const tf::Image* ButtonShadow() const { return shaUnlock.get(); }
    // Counts stored entries, not the highest key: entries under 1 and 4 give 2, not 4.
    int LevelModelCount() const { return static_cast<int>(objLevels.size()); }

  protected:
    void OnClickModel();
    void OnClickLock();
    void OnGoldChange(MsgArgs args);

    tf::Handle<tf::GameObject> ItemGo_;
    // Null until a record is bound, and Info() returns it unchecked, so callers that sweep over
    // all views have to test it.
    FloorInfo* floorInfo = nullptr;
    FloorChildType childType = FloorChildType::Axe;
    tf::Handle<tf::GameObject> ItemRoot;
    tf::Handle<tf::GameObject> ModelRoot;
    tf::Handle<SceneClickProxy> clickProxyUnlock;
    tf::Handle<tf::BoxCollider> colClick;
    tf::Handle<tf::GameObject> objNoUnlock;
    tf::Handle<tf::GameObject> objNoUnlockTip;
    tf::Handle<tf::GameObject> objNoUnlockUI;
    tf::Handle<SceneClickProxy> lockClickProxy;
    tf::Handle<tf::GameObject> objFloorUi;
    tf::Handle<tf::GameObject> btnUnlock;
    tf::Handle<tf::Image> imgUnlock;
    tf::Handle<tf::Image> shaUnlock;
    tf::Handle<SceneClickProxy> unlockClickProxy;
    tf::Handle<tf::Text> txtUpgrade;
    tf::Handle<tf::GameObject> objHand;
    tf::Handle<tf::GameObject> fxRootGO;
    tf::Handle<tf::GameObject> pasUpgrade;
    tf::Handle<tf::GameObject> pasUnlock;
    tf::Handle<tf::GameObject> traLookAt;
    // Owns the level views; erasing an entry destroys its view and leaves any raw pointer to it
    // dangling, floorLevelView included.
    std::map<int, std::unique_ptr<FloorLevelView>> objLevels;
    std::unique_ptr<IFloorPanel> floorUI;
    FloorLevelView* floorLevelView = nullptr;
    std::unique_ptr<BuildView> lockBuildView;
    TimeDelayProxy* buildDelayProxy = nullptr;
    // Starts below zero, so a first comparison with any non-negative gold amount, even 0, sees a
    // difference.
    double tempLastGold = -1.0;
    glm::vec3 modelScale_{1.0f};  // the model root's own scale, which a tap's squeeze returns to
    bool goldRegistered_ = false;
};

}  // namespace game
