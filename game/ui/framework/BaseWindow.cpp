/*
 * Runs a window from creation to close. Create sets up the empty click area, the controls and the
 * alpha group once; DoOpen and DoClose then flip hasOpen, call the subclass steps and hand over to
 * PlayAnim, whose end leads to OnOpen or OnClose. Both directions share tweener and alphaTween_,
 * so a new animation first kills the previous one. Position and alpha go through small helpers, so
 * the tweens need not know whether the window has a rectangle or a CanvasGroup. The mask is
 * fetched from WindowMgr on opening and freed in OnClose.
 */
#include "game/ui/framework/BaseWindow.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/MaskItemView.h"
#include "game/ui/framework/WindowInfo.h"
#include "game/ui/framework/WindowMgr.h"

namespace game {

// Looked up on first use and cached. A layout without a WindowInfo gets one added, so callers can
// use the reference without a check.
WindowInfo& BaseWindow::windowInfo() {
    if (info_ == nullptr) {
        info_ = gameObject().GetComponent<WindowInfo>();
        if (info_ == nullptr) {
            info_ = gameObject().AddComponent<WindowInfo>();
        }
    }
    return *info_;
}

void BaseWindow::Create() {
    if (created_) {
        return;
    }
    // Set before the steps run, so a nested call returns at once. Awake and an explicit Create
    // both lead here, and InitCtrl must not run twice.
    created_ = true;
    AddClose();
    InitCtrl();
    tf::CanvasGroup* group = gameObject().GetComponent<tf::CanvasGroup>();
    if (group == nullptr) {
        group = gameObject().AddComponent<tf::CanvasGroup>();
    }
    canvasGroup = group;
}

tf::GameObject* BaseWindow::FindChild(std::string_view path) const {
    tf::GameObject* go = gameObject().Find(path);
    if (go == nullptr) {
        tf::LogError(fmt::format("{}: no child {}", gameObject().name(), path));
    }
    return go;
}

void BaseWindow::AddClose() {
    // The second test keeps a repeated call from adding another click area.
    if (!windowInfo().closeOnEmpty || emptyClose.get() != nullptr) {
        return;
    }
    tf::GameObject* close = WindowMgr::Instance().InstantiateUIPrefab("WindowClose");
    if (close == nullptr) {
        return;
    }
    close->SetLayerRecursively(gameObject().layer());
    close->SetName("EmptyClose");
    close->SetParent(&gameObject(), false);
    close->SetSiblingIndex(0);  // behind the content
    if (auto* button = close->GetComponent<tf::Button>()) {
        button->RemoveAllListeners();
        // Calls the virtual CloseWindow, so a subclass's override also decides what a tap on the
        // empty area does.
        button->AddListener([this] { CloseWindow(); });
    }
    emptyClose = close;
}

void BaseWindow::CloseWindow() {
    WindowMgr::Instance().CloseWindow(windowName_);
}

bool BaseWindow::CanCloseByBack() {
    return windowInfo().windowType == WindowType::Modal;
}

// The same object is opened again and again, and a close animation leaves it at scale 0, alpha 0
// or defaultPos. Without this reset, a window that closes by Scale and opens by Alpha would fade
// in at scale 0 and stay unseen.
void BaseWindow::ResetWindow() {
    if (windowInfo().openAnimType == OpenAnimType::Position) {
        SetPosition(windowInfo().defaultPos);
    }
    transform().SetLocalScale(glm::vec3(1.0f));
    SetAlpha(1.0f);
}

void BaseWindow::DoOpen() {
    if (hasOpen) {
        return;
    }
    hasOpen = true;
    ResetWindow();
    OnPreOpen();
    InitMsg();
    gameObject().SetActive(true);
    // With OpenAnimType::None this call already runs OnOpen, before AddMask has fetched the mask.
    PlayOpenAnim();
    AddMask();
}

void BaseWindow::DoClose(bool needPlay) {
    if (!hasOpen) {
        return;
    }
    // Dropped before the animation, so a second DoClose while it plays does nothing. ClearMsg also
    // comes first, so handlers removed there no longer react while the window is still visible.
    hasOpen = false;
    ClearMsg();
    OnPreClose();
    if (needPlay) {
        PlayCloseAnim();
    } else {
        OnClose();
    }
}

// A subclass that overrides this must call it too, or the mask stays in use and the object stays
// active.
void BaseWindow::OnClose() {
    if (mask != nullptr) {
        mask->ClearData();
        mask = nullptr;
        WindowMgr::Instance().RefreshMasks();  // the dialog below dims the screen again
    }
    gameObject().SetActive(false);
}

void BaseWindow::KillAnimations() {
    tweener.Kill(false);
    alphaTween_.Kill(false);
    tweener = {};
    alphaTween_ = {};
}

void BaseWindow::PlayOpenAnim() {
    PlayAnim(windowInfo().openAnimType, true);
}

void BaseWindow::PlayCloseAnim() {
    PlayAnim(windowInfo().closeAnimType, false);
}

// Opening starts from nothing (scale 0, alpha 0, the start position) and grows to the window's
// resting state; closing goes from where the window is back to nothing. Either way the step
// after the animation (OnOpen, OnClose) runs when the main tween ends, or at once without one.
void BaseWindow::PlayAnim(OpenAnimType type, bool opening) {
    // A window closed while still opening, or the reverse, would otherwise have two tweens driving
    // the same value.
    KillAnimations();
    const WindowInfo& info = windowInfo();
    const float time = info.animTime;
    const float target = opening ? 1.0f : 0.0f;
    tf::Transform& t = transform();
    const auto fade = [this, target, time] {
        return tf::DOValue([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, target,
                           time);
    };
    const auto finish = [this, opening] {
        if (opening) {
            OnOpen();
        } else {
            OnClose();
        }
    };
    switch (type) {
        case OpenAnimType::None:
            finish();
            return;
        case OpenAnimType::Position: {
            const glm::vec3 to = opening ? info.openPos : info.defaultPos;
            SetPosition(opening ? info.defaultPos : info.openPos);
            tweener = tf::DOVector([this] { return Position(); },
                                   [this](const glm::vec3& p) { SetPosition(p); }, to, time);
            break;
        }
        case OpenAnimType::Scale:
            if (opening) {
                t.SetLocalScale(glm::vec3(0.0f));
            }
            tweener = tf::DOScale(t, target, time);
            break;
        case OpenAnimType::Alpha:
            if (opening) {
                SetAlpha(0.0f);
            }
            tweener = fade();
            break;
        case OpenAnimType::ScaleAndAlpha:
            if (opening) {
                t.SetLocalScale(glm::vec3(0.0f));
                SetAlpha(0.0f);
            }
            tweener = tf::DOScale(t, target, time);
            // The SetUpdate at the end of the method reaches only tweener, so this second tween
            // needs its own. Both last the same time, and only tweener calls finish.
            alphaTween_ = fade().SetUpdate(true);
            break;
        case OpenAnimType::Custom:
            // A small overshoot on the way in, a small swell before shrinking on the way out.
            if (opening) {
                t.SetLocalScale(glm::vec3(0.0f));
            }
            tweener = tf::DOScale(t, target, time)
                          .SetEase(opening ? tf::Ease::OutBack : tf::Ease::InBack);
            break;
    }
    tweener.SetUpdate(true).OnComplete([this, finish] {
        // Cleared before finish, because OnOpen may close the window and put a new tween into
        // tweener, which a later reset would drop.
        tweener = {};
        finish();
    });
}

void BaseWindow::AddMask() {
    if (!windowInfo().mask) {
        return;
    }
    // A window reopened during its close animation has not reached OnClose and still holds a mask;
    // it is freed before another is taken.
    if (mask != nullptr) {
        mask->ClearData();
        mask = nullptr;
    }
    mask = WindowMgr::Instance().GetMaskView(gameObject());
}

void BaseWindow::SetAlpha(float alpha) {
    if (tf::CanvasGroup* group = canvasGroup.get()) {
        group->alpha = alpha;
    }
}

// Without a CanvasGroup the window counts as fully opaque, and SetAlpha does nothing.
float BaseWindow::Alpha() const {
    const tf::CanvasGroup* group = canvasGroup.get();
    return group != nullptr ? group->alpha : 1.0f;
}

// Layout places UI objects from their anchored position every frame, so a window with a
// rectangle moves by that; anything else by its local position.
void BaseWindow::SetPosition(const glm::vec3& position) {
    if (auto* rt = gameObject().GetComponent<tf::RectTransform>()) {
        rt->SetAnchoredPosition({position.x, position.y});
        return;
    }
    transform().SetLocalPosition(position);
}

// An anchored position has no depth, so z reads as 0 here and SetPosition ignores it.
glm::vec3 BaseWindow::Position() const {
    if (const auto* rt = gameObject().GetComponent<tf::RectTransform>()) {
        const glm::vec2 p = rt->anchoredPosition();
        return {p.x, p.y, 0.0f};
    }
    return transform().localPosition();
}

}  // namespace game
