#include "game/tutorial/TutorialHand.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/ui/framework/components/ScaleProxy.h"

namespace game {

namespace {
// Up and to the left: the hands sit below and right of their targets, the finger up.
const glm::vec2 kTowardsTarget = glm::normalize(glm::vec2(-0.45f, 0.9f));

tf::GameObject& Picture(tf::GameObject& hand) {
    return hand.childCount() > 0 ? *hand.GetChild(0) : hand;
}

// A hand that pops in on its own (ScaleProxy) keeps its scale to that.
bool PopsIn(const tf::GameObject& hand, const tf::GameObject& picture) {
    return &hand == &picture;
}
}  // namespace

float TutorialHand::TapCurve(float phase) {
    phase -= std::floor(phase);
    // Quick reach (0.35), a short hold (0.15), an eased way back (0.5).
    if (phase < 0.35f) {
        const float t = phase / 0.35f;
        return t * t * (3.0f - 2.0f * t);
    }
    if (phase < 0.5f) {
        return 1.0f;
    }
    const float t = (phase - 0.5f) / 0.5f;
    return 1.0f - t * t * (3.0f - 2.0f * t);
}

void TutorialHand::OnEnable() {
    tf::GameObject& picture = Picture(gameObject());
    if (!hasRest_) {
        if (auto* rect = picture.GetComponent<tf::RectTransform>()) {
            restPosition_ = rect->anchoredPosition();
        }
        restScale_ = picture.transform().localScale();
        restLocal_ = gameObject().transform().localPosition();
        hasRest_ = true;
    }
    time_ = 0.0f;
    Apply(0.0f);
    target_ = const_cast<tf::GameObject*>(tutorial_target::TargetOf(gameObject()));
    // Hidden until its first check: what turns a hand on often shows or opens its target in the
    // same step, before the target's own animation has started.
    SetShown(false, false);
}

void TutorialHand::OnDisable() {
    if (hasRest_) {
        Apply(0.0f);
    }
    SetShown(true, false);  // as authored, for whoever turns the hand on next
}

void TutorialHand::Update() {
    const bool ready = TargetReady();
    if (ready != shown_) {
        SetShown(ready, true);
        time_ = 0.0f;
    }
    if (period <= 0.0f || !shown_) {
        return;
    }
    time_ = std::fmod(time_ + tf::Time::unscaledDeltaTime(), period);
    Apply(TapCurve(time_ / period));
}

bool TutorialHand::TargetReady() const {
    const tf::GameObject* target = target_.get();
    return target == nullptr || tutorial_target::AcceptsTap(*target);
}

// A hand with parts shows and hides them; a hand that is its own picture turns its graphics
// on and off, and pops in again when it shows.
void TutorialHand::SetShown(bool shown, bool popIn) {
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    tf::GameObject& hand = gameObject();
    if (hand.childCount() > 0) {
        for (int i = 0; i < hand.childCount(); ++i) {
            hand.GetChild(i)->SetActive(shown);
        }
        return;
    }
    for (const auto& c : hand.components()) {
        if (auto* graphic = dynamic_cast<tf::Graphic*>(c.get())) {
            graphic->SetEnabled(shown);
        }
    }
    if (auto* pop = hand.GetComponent<ScaleProxy>(); pop != nullptr && shown && popIn) {
        pop->Play();
    }
}

void TutorialHand::Apply(float amount) {
    tf::GameObject& hand = gameObject();
    tf::GameObject& picture = Picture(hand);
    auto* rect = picture.GetComponent<tf::RectTransform>();
    if (rect == nullptr) {
        hand.transform().SetLocalPosition(restLocal_ - glm::vec3(0.0f, dip * amount, 0.0f));
        return;
    }
    const float width = rect->sizeDelta().x;
    rect->SetAnchoredPosition(restPosition_ + kTowardsTarget * (reach * width * amount));
    if (!PopsIn(hand, picture)) {
        picture.transform().SetLocalScale(restScale_ * (1.0f - press * amount));
    }
}

TF_REGISTER_COMPONENT(TutorialHand, [](auto& t) {
    t.Field("period", &TutorialHand::period)
        .Field("reach", &TutorialHand::reach)
        .Field("press", &TutorialHand::press)
        .Field("dip", &TutorialHand::dip);
})

}  // namespace game
