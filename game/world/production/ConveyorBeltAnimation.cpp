/*
 * Gathers the belt renderers once in Start, then lowers one shared texture offset each frame and
 * writes it to all of them.
 */
#include "game/world/production/ConveyorBeltAnimation.h"

#include "engine/core/Time.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

void ConveyorBeltAnimation::Collect() {
    belts_.clear();
    gameObject().ForEachInTree([this](tf::GameObject& go) {
        // With a start position of 0, rfind tests only the beginning of the name.
        if (go.name().rfind("Belt", 0) == 0) {
            if (auto* renderer = go.GetComponent<tf::MeshRenderer>()) {
                belts_.emplace_back(renderer);
            }
        }
    });
}

void ConveyorBeltAnimation::Start() {
    Collect();
    currentYOffset = maxYOffset;
}

void ConveyorBeltAnimation::Update() {
    currentYOffset -= animationSpeed * tf::Time::deltaTime();
    // At the defaults the offset goes from -0.5 to -1.5 in one second. The jump back covers 1.0, a
    // full repeat of a wrapping texture; other limits should also lie whole repeats apart.
    if (currentYOffset <= minYOffset) {
        currentYOffset = maxYOffset;
    }
    for (const auto& handle : belts_) {
        if (tf::MeshRenderer* belt = handle.get()) {
            belt->material.uvOffset = {0.0f, currentYOffset};
        }
    }
}

TF_REGISTER_COMPONENT(ConveyorBeltAnimation, [](auto& t) {
    t.Field("animationSpeed", &ConveyorBeltAnimation::animationSpeed)
        .Field("maxYOffset", &ConveyorBeltAnimation::maxYOffset)
        .Field("minYOffset", &ConveyorBeltAnimation::minYOffset)
        .Field("texturePropertyName", &ConveyorBeltAnimation::texturePropertyName);
})

}  // namespace game
