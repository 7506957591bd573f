#include "game/tutorial/TutorialHand.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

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
}

void TutorialHand::OnDisable() {
    if (hasRest_) {
        Apply(0.0f);
    }
}

void TutorialHand::Update() {
    if (period <= 0.0f) {
        return;
    }
    time_ = std::fmod(time_ + tf::Time::unscaledDeltaTime(), period);
    Apply(TapCurve(time_ / period));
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
