#pragma once

#include "engine/scene/Handle.h"
#include "game/core/SingletonMonoBehavior.h"
#include "game/ui/framework/WindowType.h"

namespace game {

// The interface root: a screen canvas laid out for the 1080x1920 portrait reference with the
// four window layers as children ("NormalPanel", "ModalPanel", "TipsPanel", "SystemPanel", drawn
// in that order) and the interface camera ("UICamera") that shows 3D models inside windows.
// Made from the layout "ui/Prefab/UIRoot" on first use. It also turns the back key (Escape)
// into closing the window on top.
class UIRootTwoD : public SingletonMonoBehavior<UIRootTwoD> {
  public:
    static constexpr const char* kName = "UIRoot";

    int MaxRate = 60;
    tf::Handle<tf::GameObject> normalCanvas;
    tf::Handle<tf::GameObject> modalCanvas;
    tf::Handle<tf::GameObject> tipCanvas;
    tf::Handle<tf::GameObject> systemCanvas;
    tf::Handle<tf::GameObject> uiCamera;

    // The root, made from its layout when there is none yet (a bare root when the layout is
    // missing, so windows still show).
    static UIRootTwoD* Get();

    // Finds the layers and the camera below the root.
    void InitCanvas();
    // Puts a window under the layer of `winType`.
    void SortWindow(tf::GameObject& winTransform, WindowType winType);
    tf::GameObject* Layer(WindowType winType);

    void Update() override;

  protected:
    void OnSingletonAwake() override { InitCanvas(); }
};

}  // namespace game
