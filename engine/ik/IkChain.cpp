/*
 * Turns the joints above an end effector so that it reaches a target, sweeping from the last joint
 * up to the root and swinging each one until the end effector lies on its line to the target.
 * Setup lists the joints and records their local rotations; ProcessOnce needs both and builds them
 * when they are missing. joints_ and rest_ share indices, which Limit and ResetToRest rely on.
 */
#include "engine/ik/IkChain.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"

namespace tf {

bool IkChain::BuildChain() {
    joints_.clear();
    GameObject* top = root.get();
    GameObject* end = endEffector.get();
    if (top == nullptr || end == nullptr) {
        return false;
    }
    // The climb starts at the end effector's parent, so root must be a strict ancestor: naming the
    // same object for both fails. Joints are collected end first, hence the reversal.
    for (GameObject* go = end->parent(); go != nullptr; go = go->parent()) {
        joints_.push_back(go);
        if (go == top) {
            std::reverse(joints_.begin(), joints_.end());
            return true;
        }
    }
    joints_.clear();
    if (warned_) {
        return false;  // one line per broken setup, not one per frame
    }
    warned_ = true;
    LogError(fmt::format("IkChain on '{}': end effector '{}' is not below root '{}'",
                         gameObject().name(), end->name(), top->name()));
    return false;
}

void IkChain::Setup() {
    rest_.clear();
    warned_ = false;
    if (!BuildChain()) {
        return;
    }
    for (const auto& j : joints_) {
        rest_.push_back(j->transform().localRotation());
    }
}

void IkChain::ResetToRest() {
    if (joints_.empty()) {
        Setup();
    }
    for (std::size_t i = 0; i < joints_.size() && i < rest_.size(); ++i) {
        if (GameObject* j = joints_[i].get()) {
            j->transform().SetLocalRotation(rest_[i]);
        }
    }
}

void IkChain::Limit(std::size_t joint) {
    if (maxJointAngle >= 180.0f || joint >= rest_.size()) {
        return;
    }
    Transform& t = joints_[joint]->transform();
    const glm::quat rest = rest_[joint];
    const glm::quat delta = glm::inverse(rest) * t.localRotation();
    const float angle = glm::angle(delta);
    const float limit = glm::radians(std::max(maxJointAngle, 0.0f));
    if (angle > limit) {
        // delta is the turn away from rest, in the rest pose's frame. Slerping from identity keeps
        // its axis and shortens it: at 60 degrees with a limit of 30 the fraction is 0.5.
        t.SetLocalRotation(rest * glm::slerp(glm::quat(1, 0, 0, 0), delta, limit / angle));
    }
}

void IkChain::ProcessOnce() {
    if (joints_.empty() && !BuildChain()) {
        return;
    }
    if (rest_.size() != joints_.size()) {
        Setup();
    }
    GameObject* end = endEffector.get();
    GameObject* goal = target.get();
    if (end == nullptr || goal == nullptr) {
        return;
    }
    for (const auto& j : joints_) {
        if (!j) {
            joints_.clear();  // a joint was destroyed: rebuild next time
            return;
        }
    }
    const glm::vec3 aim = goal->transform().position();
    for (int it = 0; it < std::max(iterations, 1); ++it) {
        // Three joints are visited as 2, 1, 0. The end position is read anew for each, since
        // turning one joint moves it.
        for (std::size_t k = joints_.size(); k-- > 0;) {
            Transform& joint = joints_[k]->transform();
            const glm::vec3 pivot = joint.position();
            const glm::vec3 toEnd = end->transform().position() - pivot;
            const glm::vec3 toAim = aim - pivot;
            // Within about 1e-6 units of the pivot there is no usable direction to normalize.
            if (glm::dot(toEnd, toEnd) < 1e-12f || glm::dot(toAim, toAim) < 1e-12f) {
                continue;
            }
            const glm::quat turn = glm::rotation(glm::normalize(toEnd), glm::normalize(toAim));
            // turn is in world space, so it multiplies from the left; normalizing stops rounding
            // drift from building up over many solves.
            joint.SetRotation(glm::normalize(turn * joint.rotation()));
            Limit(k);
        }
        lastError_ = glm::length(end->transform().position() - aim);
        if (lastError_ <= tolerance) {
            break;
        }
    }
}

void IkChain::Start() {
    // A rest pose recorded by an earlier Setup call is kept.
    if (rest_.empty()) {
        Setup();
    }
}

void IkChain::LateUpdate() {
    if (followTarget && target) {
        ProcessOnce();
    }
}

TF_REGISTER_COMPONENT(IkChain, [](auto& t) {
    t.Field("root", &IkChain::root)
        .Field("endEffector", &IkChain::endEffector)
        .Field("target", &IkChain::target)
        .Field("followTarget", &IkChain::followTarget)
        .Field("iterations", &IkChain::iterations)
        .Field("tolerance", &IkChain::tolerance)
        .Field("maxJointAngle", &IkChain::maxJointAngle);
});

}  // namespace tf
