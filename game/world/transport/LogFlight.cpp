/*
 * Moves one object at a time along a quadratic curve, one step per call. Start records the ends,
 * the height and the duration; Step then adds scaled time, turns it into a fraction from 0 to 1
 * and has Place write the transform. The object is held by handle, so when that yields nothing
 * Place does no work, yet Step still reports the landing.
 */
#include "game/world/transport/LogFlight.h"

#include <algorithm>

#include "engine/particles/TrailRenderer.h"

namespace game {

glm::vec3 QuadraticPoint(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float t) {
    const float u = 1.0f - t;
    return u * u * a + 2.0f * u * t * b + t * t * c;
}

void LogFlight::ShowTrail(tf::GameObject* flying, bool show) {
    tf::GameObject* trail = flying != nullptr ? flying->Find("FX_Trail") : nullptr;
    if (trail == nullptr) {
        return;
    }
    if (auto* renderer = trail->GetComponent<tf::TrailRenderer>()) {
        renderer->Clear();
    }
    trail->SetActive(show);
}

void LogFlight::Start(tf::GameObject* object, const glm::vec3& end, float height, float duration,
                      tf::Transform* endTarget) {
    object_ = object != nullptr ? object->handle() : tf::Handle<tf::GameObject>();
    endTarget_ = endTarget;
    start_ = object != nullptr ? object->transform().position() : end;
    startRotation_ = object != nullptr ? object->transform().rotation() : glm::quat(1, 0, 0, 0);
    end_ = end;
    height_ = height;
    duration_ = duration;
    elapsed_ = 0.0f;
    // SetEndRotation has to follow Start, because an earlier call is undone here.
    rotate_ = false;
    active_ = true;
}

void LogFlight::SetEndRotation(const glm::quat& rotation) {
    endRotation_ = rotation;
    rotate_ = true;
}

bool LogFlight::Step(float deltaTime) {
    if (!active_) {
        return false;
    }
    elapsed_ += deltaTime * timeScale_;
    // A zero duration lands on the first step instead of dividing by zero.
    const float t = duration_ <= 0.0f ? 1.0f : std::min(1.0f, elapsed_ / duration_);
    if (endTarget_ != nullptr) {
        end_ = endTarget_->position();
    }
    Place(t);
    if (t >= 1.0f) {
        active_ = false;
        return true;
    }
    return false;
}

void LogFlight::Cancel() {
    active_ = false;
    endTarget_ = nullptr;
}

void LogFlight::Place(float t) {
    tf::GameObject* go = object_.get();
    if (go == nullptr) {
        return;
    }
    // The curve reaches only half the lift of its control point: a height of 15 raises the middle
    // by 7.5.
    const glm::vec3 control = (start_ + end_) * 0.5f + glm::vec3(0.0f, height_, 0.0f);
    tf::Transform& tr = go->transform();
    if (rotate_) {
        tr.SetPositionAndRotation(QuadraticPoint(start_, control, end_, t),
                                  glm::slerp(startRotation_, endRotation_, t));
    } else {
        tr.SetPosition(QuadraticPoint(start_, control, end_, t));
    }
}

}  // namespace game
