#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/ui/framework/WindowType.h"

namespace tf {
class CanvasGroup;
}  // namespace tf

namespace game {

class MaskItemView;
class WindowInfo;

// The base of every window: a component on the root of the window's layout. It fixes the life
// cycle (created hidden once, opened and closed on demand, never destroyed) and the open and
// close animations, which run on unscaled time so they play while the game is paused.
//
// Subclasses override the steps: InitCtrl finds child controls (once), OnPreOpen / OnOpen run
// before and after the open animation, InitMsg / ClearMsg register and remove listeners and
// button handlers while open, OnPreClose / OnClose run before and after the close animation.
class BaseWindow : public tf::Component {
  public:
    tf::Handle<tf::GameObject> emptyClose;
    MaskItemView* mask = nullptr;  // pooled by the window manager
    bool hasOpen = false;
    tf::Tween tweener;
    tf::Handle<tf::CanvasGroup> canvasGroup;

    // The window's settings from its layout (defaults when the layout has none).
    WindowInfo& windowInfo();
    // The class name the window manager knows this window by.
    const std::string& windowName() const { return windowName_; }
    void SetWindowName(std::string name) { windowName_ = std::move(name); }

    // Once per window: AddClose, InitCtrl, the alpha group. Safe to call again.
    void Create();

    virtual void InitCtrl() {}
    virtual void DestroyUI() {}
    virtual void OnPreOpen() {}
    virtual void OnOpen() {}
    virtual void OnPreClose() {}
    virtual void OnClose();
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitBtn() {}
    // Closes this window through the window manager (close buttons and the empty area).
    virtual void CloseWindow();
    // Whether Escape (the phone's back button) may close this window while it is on top.
    // Dialogs of the modal layer may; the HUD and the loading screen may not.
    virtual bool CanCloseByBack();

    void DoOpen();
    void DoClose(bool needPlay);
    void PlayOpenAnim();
    void PlayCloseAnim();
    void AddMask();
    void AddClose();
    void ResetWindow();

    void Awake() override { Create(); }

  protected:
    // A child control by path below the window root; a missing one is logged.
    tf::GameObject* FindChild(std::string_view path) const;
    template <class T>
    T* FindControl(std::string_view path) const;

  private:
    void KillAnimations();
    void PlayAnim(OpenAnimType type, bool opening);
    void SetAlpha(float alpha);
    float Alpha() const;
    void SetPosition(const glm::vec3& position);
    glm::vec3 Position() const;

    std::string windowName_;
    WindowInfo* info_ = nullptr;
    tf::Tween alphaTween_;
    bool created_ = false;
};

template <class T>
T* BaseWindow::FindControl(std::string_view path) const {
    tf::GameObject* go = FindChild(path);
    return go != nullptr ? go->template GetComponent<T>() : nullptr;
}

}  // namespace game
