/*
 * Connects the effects to the real engine components and economy through small free functions.
 * Each one copes with a missing component or manager by doing nothing or returning a neutral
 * value, so callers can pass objects that lack an animator, text or particles.
 */
#include "game/effects/EffectDefaults.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ToolMgr.h"
#include "game/economy/BoostMgr.h"

namespace game {

std::string DefaultAmountText(double amount) {
    return ToolMgr::Instance().ACNum(amount, false, 3);
}

float DefaultTotalBoostMul() {
    // Exists is asked first, so the boost manager is not touched before it is there.
    return BoostMgr::Exists() ? BoostMgr::Instance().GetTotalMul() : 1.0f;
}

tf::GameObject* DefaultMainCamera() {
    tf::Camera* camera = tf::Camera::main();
    return camera != nullptr ? &camera->gameObject() : nullptr;
}

std::optional<float> DefaultPlayParticles(tf::GameObject& effect) {
    tf::ParticleSystem* ps = effect.GetComponent<tf::ParticleSystem>();
    if (ps == nullptr) {
        return std::nullopt;
    }
    ps->Play(true);
    // A particle born at the very end still lives out its lifetime: 2 seconds of duration and a
    // longest lifetime of 1.5 give 3.5.
    return ps->duration + ps->startLifetime.Largest();
}

void DefaultStopParticles(tf::GameObject& effect) {
    if (tf::ParticleSystem* ps = effect.GetComponent<tf::ParticleSystem>()) {
        ps->Stop(true, true);
    }
}

void DefaultSetLabelText(tf::GameObject& label, std::string_view text) {
    if (tf::Text* t = label.GetComponentInChildren<tf::Text>(true)) {
        t->SetText(std::string(text));
    }
}

void DefaultSetLabelAnimation(tf::GameObject& label, bool play) {
    if (tf::Animator* animator = label.GetComponent<tf::Animator>()) {
        // The animator is enabled before the rebind; when stopping, it is only disabled.
        animator->SetEnabled(play);
        if (play) {
            animator->Rebind();  // from the first frame again
        }
    }
}

}  // namespace game
