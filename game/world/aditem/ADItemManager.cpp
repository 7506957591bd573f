/*
 * Places and removes a world's advertisement items under fixed child objects of one root. The
 * Creact methods get a view from the object pool through Place unless one is already held; the
 * Close methods close it and drop the reference. PreLoad takes the same path through Place and
 * Close ahead of play, but stores no reference, so the first Creact call still places its view.
 */
#include "game/world/aditem/ADItemManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/ObjectPool.h"
#include "game/economy/WorldMgr.h"
#include "game/world/aditem/CarSpeedUpView.h"
#include "game/world/aditem/FlyWoodBoxView.h"
#include "game/world/aditem/WoodNewLineView.h"

namespace game {

namespace {
tf::GameObject* Child(tf::GameObject* root, const char* name) {
    return root != nullptr ? root->Find(name) : nullptr;
}

const char* WoodNewLinePrefab(WorldType type) {
    return type == WorldType::Train ? "WoodNewLine_Type2" : "WoodNewLine_Type1";
}
}  // namespace

// A child that is not found leaves its place null; Place then logs an error and makes nothing
// there.
ADItemManager::ADItemManager(tf::GameObject* root)
    : itemGO(root),
      CarSpeedUpRoot(Child(root, "CarSpeed")),
      CartFlyWoodBoxRoot(Child(root, "FlyWoodBox")),
      NewLineAdRoot(Child(root, "NewLineAD")) {}

// The result is null when the place or the pooled object is missing, so callers test it before
// use.
template <class View>
View* ADItemManager::Place(tf::GameObject* parent, const char* prefab) {
    if (parent == nullptr) {
        tf::LogError(std::string("AdItemRoot has no place for ") + prefab);
        return nullptr;
    }
    tf::GameObject* go = ObjectPool::Instance().GetGO("SceneItemAd", prefab, parent, true);
    if (go == nullptr) {
        return nullptr;
    }
    // A pooled object may still carry its view from earlier use, so one is added only when
    // missing. Init runs in both cases.
    View* view = go->GetComponent<View>();
    if (view == nullptr) {
        view = go->AddComponent<View>();
    }
    view->Init(this);
    return view;
}

template <class View>
void ADItemManager::PreLoadOne(tf::GameObject* parent, const char* prefab) {
    // The pool is searched by the clone's name: "AdCarSpeed" is looked up as "AdCarSpeed(Clone)".
    ObjectPool& pool = ObjectPool::Instance();
    // An item shows once at a time: one parked object (another world's included) is enough.
    if (auto it = pool.poolDic.find(std::string(prefab) + "(Clone)");
        it != pool.poolDic.end() && !it->second.empty()) {
        return;
    }
    // Shown where it belongs and put away the way play does, so that its parts, its tap and
    // its message hooks are all set up once here.
    if (View* view = Place<View>(parent, prefab)) {
        view->Close();
    }
}

// The new-line prefab follows the world passed in, which need not be the current one: Train gives
// WoodNewLine_Type2, other types WoodNewLine_Type1. The wood box is not prepared here.
void ADItemManager::PreLoad(WorldType type) {
    PreLoadOne<CarSpeedUpView>(CarSpeedUpRoot.get(), "AdCarSpeed");
    PreLoadOne<WoodNewLineView>(NewLineAdRoot.get(), WoodNewLinePrefab(type));
}

void ADItemManager::CreactCarSpeedUp() {
    // A view still held is left alone, so repeated calls do not place a second one.
    if (carSpeedUpView.get() == nullptr) {
        carSpeedUpView = Place<CarSpeedUpView>(CarSpeedUpRoot.get(), "AdCarSpeed");
    }
}

CarSpeedUpView* ADItemManager::CarSpeed() const {
    return static_cast<CarSpeedUpView*>(carSpeedUpView.get());
}

FlyWoodBoxView* ADItemManager::FlyWoodBox() const {
    return static_cast<FlyWoodBoxView*>(flyWoodBoxView.get());
}

void ADItemManager::CreactFlyWoodBox() {
    if (FlyWoodBox() != nullptr) {
        return;
    }
    FlyWoodBoxView* view = Place<FlyWoodBoxView>(CartFlyWoodBoxRoot.get(), "FlyWoodBox");
    if (view != nullptr) {
        // Only a newly placed box gets this call; with one already held, the return above skips
        // it.
        view->MoveAniamtor();
    }
    flyWoodBoxView = view;
}

void ADItemManager::CloseFlyWoodBox() {
    if (FlyWoodBoxView* view = FlyWoodBox()) {
        view->Close();
    }
    // Without this, CreactFlyWoodBox would find the old view and return without placing a new box.
    flyWoodBoxView = nullptr;
}

WoodNewLineView* ADItemManager::WoodNewLine() const {
    return static_cast<WoodNewLineView*>(woodNewLineView.get());
}

void ADItemManager::CloseCarSpeed() {
    if (CarSpeedUpView* view = CarSpeed()) {
        view->Close();
    }
    carSpeedUpView = nullptr;
}

void ADItemManager::CreactWoodNewLine() {
    if (woodNewLineView.get() != nullptr) {
        return;
    }
    woodNewLineView = Place<WoodNewLineView>(
        NewLineAdRoot.get(), WoodNewLinePrefab(WorldMgr::Instance().GetCurrentWorldType()));
}

void ADItemManager::CloseWoodNewLine() {
    if (WoodNewLineView* view = WoodNewLine()) {
        view->Close();
    }
    // Dropping the reference lets CreactWoodNewLine place a view again, from the other prefab if
    // the world type has changed.
    woodNewLineView = nullptr;
}

}  // namespace game
