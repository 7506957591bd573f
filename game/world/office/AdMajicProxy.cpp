/*
 * Ties a scene object's tip bubble to the offer behind it. The base class handles the tap and
 * calls OpenTargetWindow, which opens the window and hides the bubble. A RefreshMagicAD message
 * carrying false shows the bubble again, and it is listened for only between OnEnable and
 * OnDisable.
 */
#include "game/world/office/AdMajicProxy.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/core/Send.h"
#include "game/world/office/SceneWindowLinks.h"

namespace game {

TF_REGISTER_COMPONENT(AdMajicProxy)

namespace {
tf::GameObject* FindByName(tf::GameObject& root, std::string_view name) {
    tf::GameObject* found = nullptr;
    root.ForEachInTree([&](tf::GameObject& go) {
        // The walk goes on after a hit, so this test keeps the first match when several objects
        // share the name.
        if (found == nullptr && go.name() == name) {
            found = &go;
        }
    });
    return found;
}
}  // namespace

void AdMajicProxy::Awake() {
    BaseClickProxy::Awake();
    // A tipGO that is already set wins over the search by name.
    if (tipGO.get() == nullptr) {
        tipGO = FindByName(gameObject(), "Canvas_Tip");
    }
}

void AdMajicProxy::OnEnable() {
    if (tf::GameObject* tip = tipGO.get()) {
        tip->SetActive(true);
    }
    Send::RegisterMsg(SendType::RefreshMagicAD,
                      BroadcastCallBack::Bind<&AdMajicProxy::OnRefreshMagicAD>(this));
}

void AdMajicProxy::OnDisable() {
    Send::UnregisterMsg(SendType::RefreshMagicAD,
                        BroadcastCallBack::Bind<&AdMajicProxy::OnRefreshMagicAD>(this));
}

void AdMajicProxy::OpenTargetWindow() {
    if (SceneWindowLinks::Instance().openHireMagicWindow) {
        SceneWindowLinks::Instance().openHireMagicWindow();
    }
    // The bubble hides even when no window function has been handed in.
    if (tf::GameObject* tip = tipGO.get()) {
        tip->SetActive(false);
    }
}

// The magician has left: his sign offers him again (the sign stays, so he can be hired again).
void AdMajicProxy::OnRefreshMagicAD(MsgArgs args) {
    if (!MsgArg<bool>(args, 0, true)) {
        if (tf::GameObject* tip = tipGO.get()) {
            tip->SetActive(true);
        }
    }
}

}  // namespace game
