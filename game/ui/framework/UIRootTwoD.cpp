/*
 * Creates the interface root on demand and gives windows a parent layer according to their type.
 * Get instantiates the layout, waking the root looks up its layers by child name, and SortWindow
 * then reparents windows through Layer. The layers are kept as handles, and Layer repeats the
 * lookup when the normal one is empty. Update turns Escape into closing the window that WindowMgr
 * picks.
 */
#include "game/ui/framework/UIRootTwoD.h"

#include <fmt/format.h>

#include "engine/core/FrameRate.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Canvas.h"
#include "game/core/LocalAssetMgr.h"
#include "game/ui/framework/WindowMgr.h"

namespace game {

UIRootTwoD* UIRootTwoD::Get() {
    if (Exists()) {
        return Instance();
    }
    // Without a current scene no root is made, so callers must accept null, as
    // WindowMgr::WinSetParent does.
    if (tf::Scene::Current() == nullptr) {
        return nullptr;
    }
    if (auto prefab = LocalAssetMgr::Instance().Load_UIPrefab("UIRoot")) {
        tf::Instantiate(*prefab);
    }
    UIRootTwoD* root = Instance();
    // A root that came without a canvas, as a bare one may, gets it here.
    if (root != nullptr && root->gameObject().GetComponent<tf::Canvas>() == nullptr) {
        root->gameObject().AddComponent<tf::Canvas>();
    }
    return root;
}

void UIRootTwoD::InitCanvas() {
    tf::GameObject& go = gameObject();
    normalCanvas = go.Find("NormalPanel");
    modalCanvas = go.Find("ModalPanel");
    tipCanvas = go.Find("TipsPanel");
    systemCanvas = go.Find("SystemPanel");
    uiCamera = go.Find("UICamera");
    // At most MaxRate frames a second; a lower rate chosen elsewhere (the battery saver) stays.
    if (MaxRate < tf::FrameRate::Target()) {
        tf::FrameRate::SetTarget(MaxRate);
    }
}

tf::GameObject* UIRootTwoD::Layer(WindowType winType) {
    if (normalCanvas.get() == nullptr) {
        InitCanvas();
    }
    tf::GameObject* layer = nullptr;
    switch (winType) {
        case WindowType::Normal:
            layer = normalCanvas.get();
            break;
        case WindowType::Modal:
            layer = modalCanvas.get();
            break;
        case WindowType::Tips:
            layer = tipCanvas.get();
            break;
        case WindowType::System:
            layer = systemCanvas.get();
            break;
    }
    // A layer that was not found falls back to the root object itself, so the result is never
    // null.
    return layer != nullptr ? layer : &gameObject();
}

void UIRootTwoD::SortWindow(tf::GameObject& winTransform, WindowType winType) {
    winTransform.SetParent(Layer(winType), false);
}

void UIRootTwoD::Update() {
    if (tf::Input::GetKeyDown(tf::Key::Escape)) {
        if (BaseWindow* top = WindowMgr::Instance().TopClosableWindow()) {
            top->CloseWindow();
        }
    }
}

TF_REGISTER_COMPONENT(UIRootTwoD, [](auto& t) { t.Field("MaxRate", &UIRootTwoD::MaxRate); })

}  // namespace game
