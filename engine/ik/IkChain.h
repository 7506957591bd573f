#pragma once

#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tf {

class GameObject;

// Bends a chain of transforms, from `root` down to `endEffector` (a descendant), so that the
// end effector reaches the target (cyclic coordinate descent). While `followTarget` is on the
// chain solves every frame after Update; a crane hook follows its target point that way.
class IkChain : public Component {
  public:
    Handle<GameObject> root;
    Handle<GameObject> endEffector;
    Handle<GameObject> target;
    bool followTarget = true;
    int iterations = 10;
    float tolerance = 0.01f;
    // Largest turn of a joint away from its rest pose, degrees (180 = free).
    float maxJointAngle = 180.0f;

    void SetTarget(GameObject* t) { target = t; }
    // Remembers the current pose as the rest pose and rebuilds the joint list.
    void Setup();
    // Puts every joint back to its rest pose.
    void ResetToRest();
    // One solve towards the target now (nothing without a target or a valid chain).
    void ProcessOnce();
    int jointCount() const { return static_cast<int>(joints_.size()); }
    // Distance between the end effector and the target after the last solve.
    float lastError() const { return lastError_; }

    void Start() override;
    void LateUpdate() override;
    std::string_view TypeName() const override { return "IkChain"; }

  private:
    bool BuildChain();
    void Limit(std::size_t joint);

    std::vector<Handle<GameObject>> joints_;  // root first; the end effector is not a joint
    std::vector<glm::quat> rest_;             // local rotations of the rest pose
    float lastError_ = 0.0f;
    bool warned_ = false;
};

}  // namespace tf
