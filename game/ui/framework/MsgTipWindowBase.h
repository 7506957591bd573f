/*
 * Times a short message from opening to closing. ShowTip sets the text and opens the window,
 * Update counts curTime up to closeTime, and the DelayClose coroutine then closes the window
 * through WindowMgr. A valid coDelay means that the closing phase has begun. The windows derive
 * from this template with themselves as T, so each type has its own cached instance.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/framework/UIUtil.h"

namespace game {

// A short message that closes itself: shown for `closeTime` seconds, then its "Close"
// animation plays and the window closes half a second of game time later. The close button
// only cuts the wait short.
template <class T>
class MsgTipWindowBase : public BaseWindowWrapper<T> {
  public:
    tf::Text* txtTitle = nullptr;
    tf::Animator* m_anim = nullptr;
    tf::Button* btnClose = nullptr;
    float curTime = 0.0f;
    float closeTime = 1.5f;
    tf::RoutineHandle coDelay;

    // Shows the translation of `titleStr` formatted with `objs`.
    static void ShowTip(std::string_view titleStr, std::vector<std::string> objs = {}) {
        T* window = T::Instance();
        // T::Instance() creates the window if needed, so txtTitle is already found and the text is
        // in place before the window shows.
        if (window != nullptr) {
            UIUtil::SetTextFormat(window->txtTitle, titleStr, std::move(objs));
        }
        WindowMgr::Instance().OpenWindow<T>();
    }

    void InitCtrl() override {
        txtTitle = this->template FindControl<tf::Text>("Root/imgBG/txtTitle");
        btnClose = this->template FindControl<tf::Button>("Root/btnClose");
        m_anim = this->gameObject().template GetComponentInChildren<tf::Animator>(true);
    }
    void OnPreOpen() override { curTime = 0.0f; }
    void OnOpen() override {
        if (m_anim != nullptr) {
            m_anim->Rebind();
        }
        // A delay left from an earlier showing would close the newly opened tip too soon.
        StopDelay();
    }
    void InitMsg() override {
        if (btnClose != nullptr) {
            btnClose->AddListener([this] { OnCloseClick(); });
        }
    }
    void ClearMsg() override {
        if (btnClose != nullptr) {
            btnClose->RemoveAllListeners();
        }
    }
    void Update() override {
        if (!this->hasOpen) {
            return;
        }
        curTime += tf::Time::deltaTime();
        if (curTime >= closeTime) {
            // Counting goes on during the closing delay. With closeTime 1.5 the restarted count
            // reaches only about 0.5 before the window closes, so the trigger does not fire twice.
            curTime = 0.0f;
            if (m_anim != nullptr) {
                m_anim->SetTrigger("Close");
            }
            StopDelay();
            coDelay = this->StartCoroutine(DelayClose());
        }
    }
    void OnCloseClick() {
        if (!coDelay.generation != 0) {
            // The next Update sees the wait as over and takes the normal closing path. A click
            // during the closing delay changes nothing.
            curTime = closeTime;
        }
    }

  private:
    tf::Routine DelayClose() {
        co_await tf::WaitForSeconds{0.5f};
        // Cleared first, so StopDelay no longer tries to stop a coroutine that is about to end.
        coDelay = {};
        WindowMgr::Instance().CloseWindow<T>();
    }
    void StopDelay() {
        if (coDelay.generation != 0) {
            this->StopCoroutine(coDelay);
            coDelay = {};
        }
    }
};

}  // namespace game
