/*
 * Turns a tap on the scene object into the item's ClickEvent. Awake hooks OnTap into the object's
 * click proxy, and Init looks the tip up once and shows it again on each call. Close hands the
 * object back to the pool, while the hook stays in place until OnDestroy.
 */
#include "game/world/aditem/SeceneItemBass.h"

#include <string_view>

#include "engine/scene/GameObject.h"
#include "game/core/ObjectPool.h"
#include "game/core/ToolMgr.h"
#include "game/world/stations/SceneClickProxy.h"

namespace game {

namespace {
tf::GameObject* FindByName(tf::GameObject& root, std::string_view name) {
    tf::GameObject* found = nullptr;
    root.ForEachInTree([&](tf::GameObject& go) {
        if (found == nullptr && go.name() == name) {
            found = &go;
        }
    });
    return found;
}
}  // namespace

void SeceneItemBass::Awake() {
    SceneClickProxy* proxy = gameObject().GetComponent<SceneClickProxy>();
    if (proxy == nullptr) {
        proxy = gameObject().AddComponent<SceneClickProxy>();
    }
    detector = proxy;
    proxy->OnClickEvent = [this] { OnTap(); };
}

void SeceneItemBass::OnDestroy() {
    if (SceneClickProxy* proxy = detector.get()) {
        // The proxy's callback holds a bare this, so it must not outlive the item.
        proxy->OnClickEvent = nullptr;
    }
}

void SeceneItemBass::Init(ADItemManager* manager) {
    saveADManage = manager;
    if (tipGO.get() == nullptr) {
        tipGO = FindByName(gameObject(), "Canvas_Tip");
    }
    if (tf::GameObject* tip = tipGO.get()) {
        tip->SetActive(true);
    }
}

void SeceneItemBass::Close() {
    ObjectPool::Instance().Recycle(&gameObject(), true);
}

void SeceneItemBass::OnTap() {
    if (ToolMgr::IsPointerOverUI()) {
        return;
    }
    // ClickEvent runs first and returns nothing, so the tip goes even when the item ignored the
    // tap.
    ClickEvent();
    if (tf::GameObject* tip = tipGO.get()) {
        tip->SetActive(false);
    }
}

}  // namespace game
