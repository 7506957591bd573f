#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace game {

// One pooled object flying along a raised quadratic curve (start, the midpoint lifted by
// `height`, end), optionally turning to an end rotation on the way. The flights of logs and
// boxes are ticked by their owners from the frame tick instead of through path tweens, so the
// stream of flights allocates nothing once the pool is warm.
class LogFlight {
  public:
    // Starts from the object's current world position and rotation. When `endTarget` is set
    // the flight lands wherever that transform is on each step (a truck slot, a stack log).
    void Start(tf::GameObject* object, const glm::vec3& end, float height, float duration,
               tf::Transform* endTarget = nullptr);
    void SetEndRotation(const glm::quat& rotation);
    void SetTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    // Advances by `deltaTime` (times the time scale); true on the step that lands.
    bool Step(float deltaTime);
    // Forgets the flight without landing.
    void Cancel();

    // Shows or hides the trail of a pooled flying object (its child "FX_Trail"), wiped first so
    // it never draws a streak from where the object flew last.
    static void ShowTrail(tf::GameObject* flying, bool show);

    bool active() const { return active_; }
    tf::GameObject* object() const { return object_.get(); }
    float progress() const { return duration_ <= 0.0f ? 1.0f : elapsed_ / duration_; }

  private:
    void Place(float t);

    tf::Handle<tf::GameObject> object_;
    tf::Transform* endTarget_ = nullptr;
    glm::vec3 start_{0.0f};
    glm::vec3 end_{0.0f};
    float height_ = 0.0f;
    glm::quat startRotation_{1, 0, 0, 0};
    glm::quat endRotation_{1, 0, 0, 0};
    bool rotate_ = false;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    float timeScale_ = 1.0f;
    bool active_ = false;
};

// The quadratic curve from `a` to `c` bent towards `b`.
glm::vec3 QuadraticPoint(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float t);

}  // namespace game
