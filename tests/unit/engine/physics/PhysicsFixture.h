/*
 * Gives the physics tests a running engine, short helpers to build and step a world, and a
 * recorder for its events. Box makes an object with a collider, Body adds a rigid body to it and
 * Listen adds a ContactLog, whose lines go into the fixture's one log in the order of their
 * arrival.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace tf::test {

// Writes "<this>:<kind>:<other>" for every physics event its object receives.
struct ContactLog : Component {
    explicit ContactLog(std::vector<std::string>& out) : log(&out) {}
    void OnTriggerEnter(const Collider& other) override { Note("enter", other); }
    void OnTriggerExit(const Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        log->push_back(gameObject().name() + ":hit:" + c.gameObject().name() + ":" +
                       c.gameObject().tag());
    }
    void Note(const char* kind, const Collider& other) {
        log->push_back(gameObject().name() + ":" + kind + ":" + other.gameObject().name());
    }
    // Not owned; the vector must outlive this component.
    std::vector<std::string>* log;
};

class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() { world().SetGravity({0, 0, 0}); }
    // Layers are shared by the whole process, so names defined in one test would otherwise still
    // be there in the next.
    ~PhysicsTest() override { Layers::ResetToDefaults(); }

    PhysicsWorld& world() { return engine.physics(); }
    void StepFixed(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // Fifty steps make one second of engine time.
            engine.Step(0.02);
        }
    }
    // Size is the full edge length, so the default box reaches 0.5 from its centre. Without a
    // later Body call it stays static.
    GameObject* Box(const std::string& name, glm::vec3 at, glm::vec3 size = glm::vec3(1),
                    bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>(size);
        box->SetIsTrigger(trigger);
        return go;
    }
    Rigidbody* Body(GameObject* go, bool kinematic) {
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetIsKinematic(kinematic);
        return rb;
    }
    void Listen(GameObject* go) { go->AddComponent<ContactLog>(log); }

    std::vector<std::string> log;  // outlives the engine: teardown still reports exits
    Engine engine;
};

}  // namespace tf::test
