/*
 * Supplies the default behaviour behind a set of replaceable functions. Reset assigns them all at
 * once, so replacements made earlier are lost. Label and amount defaults do real work, while the
 * particle, boost and camera ones are neutral: an empty optional, nothing, a factor of 1 and a
 * null camera.
 */
#include "game/core/EffectLinks.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ToolMgr.h"

namespace game {

std::string DefaultAmountText(double amount) {
    return ToolMgr::Instance().ACNum(amount, false, 3);
}

void DefaultSetLabelText(tf::GameObject& label, std::string_view text) {
    if (tf::Text* t = label.GetComponentInChildren<tf::Text>(true)) {
        t->SetText(std::string(text));
    }
}

void DefaultSetLabelAnimation(tf::GameObject& label, bool play) {
    // Looked up on the label itself, whereas the text may sit on a child.
    if (tf::Animator* animator = label.GetComponent<tf::Animator>()) {
        animator->SetEnabled(play);
        if (play) {
            animator->Rebind();  // from the first frame again
        }
    }
}

void EffectLinks::Reset() {
    playParticles = [](tf::GameObject&) { return std::optional<float>(); };
    stopParticles = [](tf::GameObject&) {};
    setLabelText = DefaultSetLabelText;
    setLabelAnimation = DefaultSetLabelAnimation;
    amountText = DefaultAmountText;
    totalBoostMul = [] { return 1.0f; };
    mainCamera = [] { return static_cast<tf::GameObject*>(nullptr); };
}

}  // namespace game
