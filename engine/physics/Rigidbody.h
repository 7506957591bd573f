#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace tf {

class Collider;
class PhysicsWorld;

// Makes the first collider on its object a moving body. Dynamic bodies are moved by the
// simulation (gravity, contacts, the velocity you set); kinematic bodies follow their
// transform and push dynamic ones without being pushed. The object's transform is written
// after each physics step; moving the transform by hand teleports a dynamic body.
class Rigidbody : public Component {
  public:
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // Linear and angular damping per second (0 = none).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Keeps the body upright: no rotation from contacts.
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    // Setting a velocity wakes the body. A kinematic body reports the velocity of its last
    // transform move and ignores a velocity set on it.
    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 v);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(glm::vec3 v);
    void AddForce(glm::vec3 force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // True while enabled on an active object (its colliders move with it).
    bool attached() const { return attached_; }

    void OnEnable() override;
    void OnDisable() override;
    std::string_view TypeName() const override { return "Rigidbody"; }

  private:
    // The collider whose Bullet body this rigidbody drives, if in the world.
    Collider* primary() const;
    void Refresh();

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool attached_ = false;
    glm::vec3 pendingVelocity_{0.0f};
};

}  // namespace tf
