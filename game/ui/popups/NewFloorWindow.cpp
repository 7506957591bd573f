/*
 * Shows the model of a newly opened station in a pop-up that waits its turn in ActionSchedule.
 * QueueOpen is the way in: when its turn comes, the window opens, then SetData picks or builds the
 * model. Models are kept in poolsDic by name and reused, with at most one active at a time.
 * Closing the window reports the action as complete, which lets the next pop-up run.
 */
#include "game/ui/popups/NewFloorWindow.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Button.h"
#include "game/core/EnumTraits.h"
#include "game/core/LocalAssetMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/MyAdManager.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/ui/framework/SoundMgr.h"
#include "game/ui/popups/ActionSchedule.h"
#include "game/ui/popups/NewFloorModleProxy.h"

namespace game {

namespace {
// Lower numbers go first, so queued actions with priority 1 or 2 run ahead of this one.
constexpr int kNewFloorPriority = 3;
}

// Gantry cranes have a model per world, other stations one per kind. World 2 gives the kind's name
// plus "_2"; from world 3 on the suffix falls back to "_1".
std::string NewFloorWindow::ModelName(const FloorInfo& floor, int loopWorldId) {
    const std::string kind(EnumName(floor.floorChildType));
    if (floor.floorType != FloorType::Gantrycrane) {
        return kind;
    }
    return fmt::format("{}_{}", kind, loopWorldId < 3 ? loopWorldId : 1);
}

// The action keeps the bare pointer, so the station has to outlive the wait in the queue. With
// nothing queued or running, AddAction runs the action at once, inside this call.
void NewFloorWindow::QueueOpen(FloorInfo* info) {
    ActionSchedule::Instance().AddAction(ActionKey::OpenNewFloorWindow, kNewFloorPriority, [info] {
        NewFloorWindow* window = Instance();  // a missing layout is logged here
        if (window == nullptr) {
            // No window to close later: let the pop-ups queued behind this one run.
            ActionSchedule::Instance().CompleteCurAction(ActionKey::OpenNewFloorWindow);
            return;
        }
        // Opened first: opening hides the models shown before, then this station's is shown.
        WindowMgr::Instance().OpenWindow<NewFloorWindow>();
        window->SetData(info);
    });
}

void NewFloorWindow::InitCtrl() {
    animalModelParent = FindChild("Root/Model");
    btnOK = FindControl<tf::Button>("Root/btnOK");
}

void NewFloorWindow::OnPreOpen() {
    for (auto& [name, model] : poolsDic) {
        if (tf::GameObject* go = model.get()) {
            go->SetActive(false);
        }
    }
}

void NewFloorWindow::SetData(FloorInfo* info) {
    if (info == nullptr) {
        tf::LogError("FloorInfo is null!");
        return;
    }
    floorInfo = info;
    const int loopWorld = WorldMgr::Exists() ? WorldMgr::Instance().GetLoopWorldId() : 1;
    const std::string name = ModelName(*info, loopWorld);
    if (tf::GameObject* shown = modelTR.get()) {
        shown->SetActive(false);
    }
    // A pooled entry whose object has since been destroyed counts as absent; the model is then
    // built anew and replaces the entry.
    if (auto it = poolsDic.find(name); it != poolsDic.end() && it->second.get() != nullptr) {
        modelTR = it->second;
        it->second->SetActive(true);
    } else {
        const auto prefab = LocalAssetMgr::Instance().Load_Prefab(fmt::format("Modles/{}", name));
        if (!prefab) {
            return;
        }
        // The holder under Root/Model carries the same name as the model, so a new kind of station
        // needs both a prefab and a holder in the layout.
        tf::GameObject* holder =
            animalModelParent.get() != nullptr ? animalModelParent->Find(name) : nullptr;
        if (holder == nullptr) {
            tf::LogError(fmt::format("Anim Parent is null: {}", name));
            return;
        }
        tf::GameObject* model = tf::Instantiate(*prefab, holder);
        // Clears the prefab's own placement, so position, turn and size come from the holder
        // alone.
        model->transform().SetLocalPosition(glm::vec3(0.0f));
        model->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        model->transform().SetLocalScale(glm::vec3(1.0f));
        model->SetLayerRecursively(tf::Layers::NameToLayer("UI"));
        poolsDic[name] = model;
        modelTR = model;
        model->SetActive(true);
    }
    if (SoundMgr* sound = SoundMgr::Instance()) {
        sound->PlaySound(SoundType::SFX_SpinWheel_Start_1);
    }
    // Done after the model is active, for new and reused ones alike: a pooled model would
    // otherwise not have its animation restarted.
    if (tf::GameObject* man = modelTR->Find("Man")) {
        if (auto* proxy = man->GetComponent<NewFloorModleProxy>()) {
            proxy->Refresh();
        }
    }
}

void NewFloorWindow::InitMsg() {
    if (btnOK != nullptr) {
        btnOK->AddListener([this] { OnOKClick(); });
    }
}

void NewFloorWindow::ClearMsg() {
    if (btnOK != nullptr) {
        btnOK->RemoveAllListeners();
    }
}

void NewFloorWindow::OnOKClick() {
    // Players still in the early tutorial get no ad. No callback is passed, so closing does not
    // depend on how the ad ends.
    if (TutorialMgr::Instance().IsExceedTutorial(TutorialType::IdleUnlcokFabricationmachine)) {
        MyAdManager::Instance().ShowInterstitialAD(nullptr);
    }
    floorInfo = nullptr;
    if (SoundMgr* sound = SoundMgr::Instance()) {
        sound->PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    }
    CloseWindow();
}

// Completing here rather than in OnOKClick covers other ways of closing too. The base call comes
// first, because completing may start the next pop-up immediately.
void NewFloorWindow::OnClose() {
    BaseWindow::OnClose();
    ActionSchedule::Instance().CompleteCurAction(ActionKey::OpenNewFloorWindow);
}

TF_REGISTER_COMPONENT(NewFloorWindow)

}  // namespace game
