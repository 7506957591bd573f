/*
 * Presents one station in the world: its level model, lock, unlock offer, construction sign and
 * floor panel. The constructor resolves the scene objects and hooks the taps, SetData() binds a
 * FloorInfo, and ClerData() undoes that binding so the view can serve another station. Refresh()
 * chooses between the locked and unlocked looks, while RefreshLevel() handles the model and panel.
 * Most work is skipped while floorInfo is null. Tap handlers, the gold message and the delayed
 * build check all point back to this object, so the destructor must detach them.
 */
#include "game/world/stations/FloorView.h"
#include "game/economy/TutorialMgr.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/core/TimeDelayCtrl.h"
#include "game/core/ToolMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/FloorMgr.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/stations/BuildView.h"
#include "game/world/stations/FloorLevelView.h"
#include "game/world/stations/IFloorPanel.h"
#include "game/world/stations/SceneClickProxy.h"

namespace game {
namespace {

// A null root or a wrong path gives nullptr, so callers can chain lookups without checking each
// step.
template <class T>
T* ComponentAt(tf::GameObject* root, std::string_view path) {
    tf::GameObject* go = root != nullptr ? root->Find(path) : nullptr;
    return go != nullptr ? go->GetComponent<T>() : nullptr;
}

void WriteColor(tf::Image* image, std::string_view hex) {
    if (image == nullptr) {
        return;
    }
    const glm::vec4 c = ToolMgr::HexToColor(hex);
    const glm::vec4 d = image->color - c;
    // Compares squared distance over the four channels and skips differences below about 1e-5. A
    // change of 1/255 in one channel gives about 1.5e-5 squared, far above the limit, so visible
    // changes are written.
    if (glm::dot(d, d) >= 1e-10f) {
        image->color = c;
    }
}

}  // namespace

// With a null item the view stays an empty shell: its handles hold nothing and the methods that
// use them check first.
FloorView::FloorView(tf::GameObject* item, FloorChildType type) : ItemGo_(item), childType(type) {
    if (item == nullptr) {
        return;
    }
    ItemRoot = item->Find("Item");
    ModelRoot = item->Find("Item/Level");
    objNoUnlock = item->Find("Item/NotUnlock");
    objNoUnlockTip = item->Find("Item/NotUnlock/Canvas");
    objNoUnlockUI = item->Find("Item/PR_Lock");
    objFloorUi = item->Find("Item/FloorUI");
    fxRootGO = item->Find("Item/FX");
    pasUpgrade = item->Find("Item/FX/FX_Upgrade");
    pasUnlock = item->Find("Item/FX/FX_ConfettiExplosion");
    traLookAt = item->Find("LookAt");
    if (tf::GameObject* offer = objNoUnlock.get()) {
        btnUnlock = offer->Find("UnlockUI/Canvas/btnUpgrade");
        shaUnlock = ComponentAt<tf::Image>(offer, "UnlockUI/Canvas/btnUpgrade");
        imgUnlock = ComponentAt<tf::Image>(offer, "UnlockUI/Canvas/btnUpgrade/Face");
        unlockClickProxy = ComponentAt<SceneClickProxy>(offer, "UnlockUI/Canvas/btnUpgrade");
        txtUpgrade = ComponentAt<tf::Text>(offer, "UnlockUI/Canvas/btnUpgrade/Text");
        objHand = offer->Find("UI_Hand");
    }
    if (tf::GameObject* model = ModelRoot.get()) {
        // The scale at rest is taken once, before any tap animation can change it;
        // PlayClickAnimator() works from this value.
        modelScale_ = model->transform().localScale();
        clickProxyUnlock = model->GetComponent<SceneClickProxy>();
        colClick = model->GetComponent<tf::BoxCollider>();
        // Level models are the model root's children, numbered 1, 2, 3 ... in child order.
        for (int i = 0; i < model->childCount(); ++i) {
            objLevels[i + 1] = std::make_unique<FloorLevelView>(model->GetChild(i), i + 1, this);
        }
    }
    if (objNoUnlockUI) {
        lockClickProxy = objNoUnlockUI->GetComponent<SceneClickProxy>();
    }
    // Must come after objFloorUi has been looked up, because the panel is built on that object.
    InitFloorUI();
    if (clickProxyUnlock.get() == nullptr) {
        tf::LogError(item->name());
    } else {
        clickProxyUnlock->OnClickEvent = [this] { OnClickModel(); };
    }
    if (SceneClickProxy* lock = lockClickProxy.get()) {
        lock->OnClickEvent = [this] { OnClickLock(); };
    }
    if (SceneClickProxy* unlock = unlockClickProxy.get()) {
        unlock->OnClickEvent = [this] { OnClickUnlock(); };
    }
}

FloorView::~FloorView() {
    for (auto* proxy : {clickProxyUnlock.get(), lockClickProxy.get(), unlockClickProxy.get()}) {
        if (proxy != nullptr) {
            proxy->OnClickEvent = nullptr;
        }
    }
    // The hub and the delay controller may already be gone at shutdown, hence the Exists() checks
    // before touching them.
    if (goldRegistered_ && Send::Exists()) {
        Send::UnregisterMsg(SendType::GoldChange,
                            BroadcastCallBack::Bind<&FloorView::OnGoldChange>(this));
    }
    if (buildDelayProxy != nullptr && TimeDelayCtrl::Exists()) {
        TimeDelayCtrl::Instance()->StopDelay(buildDelayProxy);
    }
}

tf::Transform* FloorView::GetLookAtTR() const {
    return traLookAt ? &traLookAt->transform() : nullptr;
}

tf::Transform* FloorView::Trans() const {
    return ItemGo_ ? &ItemGo_->transform() : nullptr;
}

tf::Transform* FloorView::PasUnlockTR() const {
    return pasUnlock ? &pasUnlock->transform() : nullptr;
}

// The panel's own object takes precedence; the plain scene object stands in when no panel was
// created.
tf::GameObject* FloorView::GetFloorUIObj() const {
    if (floorUI != nullptr) {
        return floorUI->ItemGo();
    }
    return objFloorUi.get();
}

// Without a factory or a UI object floorUI stays null, which is why its users test it before each
// call.
void FloorView::InitFloorUI() {
    if (WorldLinks::Instance().createFloorPanel && objFloorUi) {
        floorUI = WorldLinks::Instance().createFloorPanel(*this, objFloorUi.get());
    }
}

// May be called again without ClerData(): the flag keeps the gold message registered once, and a
// pending build check is replaced instead of running twice.
void FloorView::SetData(FloorInfo* info) {
    floorInfo = info;
    if (floorUI != nullptr) {
        floorUI->SetData(info);
    }
    if (!goldRegistered_) {
        Send::RegisterMsg(SendType::GoldChange,
                          BroadcastCallBack::Bind<&FloorView::OnGoldChange>(this));
        goldRegistered_ = true;
    }
    if (buildDelayProxy != nullptr) {
        TimeDelayCtrl::Instance()->StopDelay(buildDelayProxy);
    }
    // A station saved under construction shows its sign again without restarting the build.
    buildDelayProxy = TimeDelayCtrl::Instance()->AddDelay(0.1f, [this] {
        // The delay has fired, so its handle is dropped first; otherwise a later ClerData() or the
        // destructor would try to stop a finished delay.
        buildDelayProxy = nullptr;
        if (floorInfo != nullptr && floorInfo->State() == FloorState::Build) {
            floorInfo->StartBuild(true);
        }
    });
}

// Undoes SetData(). The scene objects, the panel and the tap handlers stay in place for the next
// station.
void FloorView::ClerData() {
    if (floorLevelView != nullptr) {
        floorLevelView->ClearData();
        floorLevelView = nullptr;
    }
    if (floorUI != nullptr) {
        floorUI->ClearData();
    }
    // -1 stands for no price written yet, so the next station's cost is written even if it equals
    // the last one.
    tempLastGold = -1.0;
    floorInfo = nullptr;
    if (buildDelayProxy != nullptr) {
        TimeDelayCtrl::Instance()->StopDelay(buildDelayProxy);
        buildDelayProxy = nullptr;
    }
    if (lockBuildView != nullptr) {
        // Clear() hands the sign back to the pool; destroying the BuildView alone would only
        // unhook its tap.
        lockBuildView->Clear();
        lockBuildView.reset();
    }
    if (goldRegistered_) {
        Send::UnregisterMsg(SendType::GoldChange,
                            BroadcastCallBack::Bind<&FloorView::OnGoldChange>(this));
        goldRegistered_ = false;
    }
}

// The speed argument is unused: the sign counts with its own frame time.
void FloorView::Update(float) {
    if (floorInfo == nullptr) {
        return;
    }
    if (floorUI != nullptr) {
        floorUI->ClickDetect();
    }
    if (lockBuildView != nullptr) {
        lockBuildView->m_Update();
    }
}

void FloorView::RefreshAd() {
    if (floorUI != nullptr) {
        floorUI->Refresh();
    }
}

void FloorView::RefreshAdTime() {
    if (floorUI != nullptr) {
        floorUI->RefreshTime();
    }
}

void FloorView::SetParent(tf::GameObject* parent) {
    tf::GameObject* go = ItemGo_.get();
    if (go == nullptr) {
        return;
    }
    go->SetParent(parent, false);
    go->transform().SetLocalPosition(glm::vec3(0.0f));
    go->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    go->transform().SetLocalScale(glm::vec3(1.0f));
}

void FloorView::Refresh() {
    if (floorInfo == nullptr) {
        return;
    }
    if (floorInfo->IsUnlockFloor()) {
        RefreshUnlockedState();
    } else {
        RefreshLockedState();
    }
    RefreshGoldText();
    SetAdditionalUI();
}

void FloorView::RefreshUnlockedState() {
    if (objNoUnlockUI) {
        objNoUnlockUI->SetActive(false);
    }
    if (objNoUnlock) {
        objNoUnlock->SetActive(false);
    }
    // The offer is hidden by now; its button is still set to the "No" colours.
    UpdateUnlockButtonState(false);
    if (TutorialMgr::Instance().IsTutorialFirstComplete() && floorUI != nullptr) {
        floorUI->Refresh();
    }
    // The sign has no use once the station is unlocked, so it returns to the pool here.
    if (lockBuildView != nullptr) {
        lockBuildView->Clear();
        lockBuildView.reset();
    }
}

// Shows the lock and the offer independently of each other. Both need the state to be Lock, so a
// station under construction shows neither and leaves the place to its sign.
void FloorView::RefreshLockedState() {
    if (floorInfo == nullptr || floorInfo->IsUnlockFloor()) {
        return;
    }
    const bool exceed = IsTutorialExceed();
    const bool pointing = TutorialMgr::Instance().IsEqualsTutorial(GetTutorialType());
    const bool locked = floorInfo->State() == FloorState::Lock;
    const bool showLock = exceed && floorInfo->IsShowUnlockFloorBg() && locked;
    const bool showOffer = exceed && floorInfo->IsShowUnlockFloor() && locked;
    if (objNoUnlockUI) {
        objNoUnlockUI->SetActive(showLock);
    }
    if (objNoUnlock) {
        objNoUnlock->SetActive(showOffer);
    }
    // The button colour follows CanUnlockFloor() even while the offer is hidden, so it is already
    // right when the offer appears.
    UpdateUnlockButtonState(floorInfo->CanUnlockFloor());
    // The hand is a child of the offer and disappears with it, so it needs setting only while the
    // offer is shown.
    if (showOffer && objHand) {
        objHand->SetActive(pointing);
    }
}

// A gold change can alter whether the unlock button should look available, which matters only
// until the station is unlocked.
void FloorView::OnGoldChange(MsgArgs) {
    if (floorInfo != nullptr && !floorInfo->IsUnlockFloor()) {
        RefreshLockedState();
    }
}

void FloorView::UpdateUnlockButtonState(bool canUnlock) {
    WriteColor(imgUnlock.get(), canUnlock ? Yes_Image_Color : No_Image_Color);
    WriteColor(shaUnlock.get(), canUnlock ? Yes_Shadow_Color : No_Shadow_Color);
}

void FloorView::RefreshGoldText() {
    if (floorInfo == nullptr) {
        return;
    }
    tf::Text* text = txtUpgrade.get();
    if (floorInfo->unlockMoney == 0.0) {
        if (text != nullptr && text->text() != "Free") {
            text->SetText("Free");
        }
        return;
    }
    if (floorInfo->unlockMoney != tempLastGold) {
        tempLastGold = floorInfo->unlockMoney;
        if (text != nullptr) {
            text->SetText(ToolMgr::Instance().ACNum(floorInfo->unlockMoney, false, 3));
        }
    }
}

// Order matters: visibility is settled first, then the model is swapped, and the panel is
// refreshed last, when the rest is in place. isNew adds the one-time effects; pass false to show a
// level without them.
void FloorView::RefreshLevel(bool isNew) {
    const int level = GetCurrentAppearanceLevel();
    UpdateBasicVisibility(level);
    UpdateLevelObjects(level, isNew);
    UpdateSpecificFeatures(level, isNew);
    if (isNew) {
        SpecialLevelFx();
    }
    UpdateUI();
}

// Without a station the level is 0, which matches none of the models the constructor numbers from
// 1.
int FloorView::GetCurrentAppearanceLevel() const {
    return floorInfo != nullptr ? floorInfo->GetCurrentAppearanceLevel() : 0;
}

bool FloorView::IsUnlock() const {
    return floorInfo != nullptr && floorInfo->FloorLevel() > 0;
}

// Sets the model's click collider and the panel from IsUnlock(); the level passed in is ignored.
void FloorView::UpdateBasicVisibility(int) {
    const bool unlocked = IsUnlock();
    if (tf::BoxCollider* c = colClick.get()) {
        c->SetEnabled(unlocked);
    }
    if (tf::GameObject* panel = GetFloorUIObj()) {
        panel->SetActive(unlocked);
    }
}

// Returns true only when another model was put on show. With models 1 to 3 and model 2 showing,
// level 2 changes nothing, level 3 hides 2 and shows 3, and level 4 hides the current model and
// returns false.
bool FloorView::UpdateLevelObjects(int level, bool isNew) {
    if (!IsUnlock()) {
        return false;
    }
    const auto it = objLevels.find(level);
    if (it == objLevels.end()) {
        if (floorLevelView != nullptr) {
            floorLevelView->ClearData();
            floorLevelView = nullptr;
        }
        return false;
    }
    // The same level returns here even when isNew is set, so the smoke plays only with a real
    // change of model.
    if (floorLevelView != nullptr && floorLevelView->Level() == level) {
        return false;
    }
    if (floorLevelView != nullptr) {
        floorLevelView->ClearData();
    }
    floorLevelView = it->second.get();
    floorLevelView->SetData();
    if (isNew) {
        if (tf::GameObject* model = floorLevelView->Item()) {
            const glm::vec3 at = model->transform().position() + glm::vec3(0.0f, 10.0f, 0.0f);
            Send::SendMsg(SendType::PlayUpdataSmoke, {at, 15.0f});
        }
    }
    return true;
}

void FloorView::UpdateUI() {
    if (floorUI != nullptr) {
        floorUI->RefreshUI();
        floorUI->RefreshUpgradeTip();
    }
}

void FloorView::RefreshUIAndTip() {
    UpdateUI();
}

// Can be called repeatedly: the sign is fetched once, then only refreshed and placed again.
void FloorView::BuildFloor() {
    tf::GameObject* item = ItemGo_.get();
    if (item == nullptr || floorInfo == nullptr) {
        return;
    }
    if (lockBuildView == nullptr) {
        const std::string name = fmt::format("PR_build_{}", EnumName(floorInfo->floorType));
        // The sign hangs beside the station item, under the same parent, so hiding parts of the
        // item does not hide it.
        tf::GameObject* sign = ObjectPool::Instance().GetGO("Floor", name, item->parent(), false);
        if (sign != nullptr) {
            lockBuildView = std::make_unique<BuildView>(sign, floorInfo);
        }
    }
    if (lockBuildView != nullptr) {
        // The time and bar are filled in before SetActive(true), so a reused sign does not appear
        // with old values.
        lockBuildView->Refresh();
        if (tf::GameObject* sign = lockBuildView->Item()) {
            // The sign takes the place of the unlock offer, or of the station itself when there is
            // no offer object.
            const glm::vec3 at =
                objNoUnlock ? objNoUnlock->transform().position() : item->transform().position();
            sign->transform().SetPosition(at);
            sign->transform().SetEulerAngles(glm::vec3(0.0f));
            sign->SetActive(true);
        }
    }
    // Brings the lock and offer in line with the new state. If the station already counts as
    // unlocked, this also recycles the sign just placed.
    Refresh();
}

void FloorView::OnClickModel() {
    // A tap counts only once the tutorial is past the named step, the station has a level, at most
    // two windows are open and the camera is not already on a target.
    if (!TutorialMgr::Instance().IsExceedTutorial(TutorialType::IdleUnlcokGantrycrane) ||
        !IsUnlock() || WorldLinks::Instance().openWindowCount() > 2 ||
        CameraManager::Instance().IsLookingAtTarget()) {
        return;
    }
    WorldLinks::Instance().playSound("SFX_UI_Button_Click_Open_1");
    if (floorUI != nullptr) {
        floorUI->OpenUpgradeUI();
    }
    PlayClickAnimator();
    if (tf::Transform* look = GetLookAtTR()) {
        Send::SendMsg(SendType::StartCameraLookat, {look, 15.0f});
        // The camera is released after one second. The callback captures nothing, so it still
        // works if this view is destroyed in the meantime.
        ToolMgr::Instance().DelayCallBack([] { Send::SendMsg(SendType::StopCameraLookat); }, 1.0f);
    }
}

void FloorView::PlayClickAnimator() {
    tf::GameObject* model = ModelRoot.get();
    if (model == nullptr) {
        return;
    }
    // Squeezed from its own scale, not the scale of a squeeze still running, so quick taps
    // never leave the model shrunk.
    tf::Transform& t = model->transform();
    const glm::vec3 s = modelScale_;
    // A running squeeze is stopped first, so that two sequences do not write the same scale.
    tf::KillTweens(model);
    tf::Tween seq = tf::DOSequence();
    // Three steps of 0.1 s: a model with scale 2 goes to 1.8, then 2.2, then back to 2.
    // SetTarget() ties the sequence to the model, which is how KillTweens() finds it on the next
    // tap.
    seq.Append(tf::DOScale(t, s * 0.9f, 0.1f).SetEase(tf::Ease::Linear))
        .Append(tf::DOScale(t, s * 1.1f, 0.1f).SetEase(tf::Ease::Linear))
        .Append(tf::DOScale(t, s, 0.1f).SetEase(tf::Ease::Linear))
        .SetTarget(model)
        .OnComplete([h = ModelRoot, s] {
            // The callback holds a handle rather than the pointer, so a model destroyed during the
            // animation is skipped.
            if (tf::GameObject* m = h.get()) {
                m->transform().SetLocalScale(s);
            }
        });
}

void FloorView::OnClickLock() {
    if (!WorldLinks::Instance().showTip) {
        tf::LogWarning("TipWindow is not available yet: a locked station's tip is not shown");
        return;
    }
    WorldLinks::Instance().showTip(
        "You need to unlock the previous production line first.", "GO", [] {
            // Checked when the callback runs, not when the tip opens, because the next station to
            // unlock may have changed by then.
            if (FloorMgr::Instance().GetCurrentUnlockFloorInfo() != nullptr) {
                Send::SendMsg(SendType::CameraToLastLockFloor);
            }
        });
}

// Checks only that a station is bound; the button's colour does not block the tap, and the
// decision is left to UnlockFloor().
void FloorView::OnClickUnlock() {
    if (floorInfo != nullptr) {
        floorInfo->UnlockFloor(false, false);
    }
}

// A special unlock plays no confetti from here.
void FloorView::PlayUnlcokEffect(bool isSpecial) {
    if (!isSpecial && pasUnlock) {
        WorldLinks::Instance().spawnEffect("FX_ConfettiExplosion", pasUnlock.get());
    }
}

void FloorView::PlayUpgradeEffect() {
    if (pasUpgrade) {
        WorldLinks::Instance().spawnEffect("FX_Upgrade", pasUpgrade.get());
    }
}

}  // namespace game
