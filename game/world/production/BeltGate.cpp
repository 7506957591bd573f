#include "game/world/production/BeltGate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/world/transport/TransportLayers.h"

namespace game {

namespace {
std::vector<BeltGate*>& LiveList() {
    static std::vector<BeltGate*> live;
    return live;
}
unsigned& LiveVersion() {
    static unsigned version = 1;
    return version;
}

// The flap hangs on a stiff, lightly damped spring: it snaps up when pushed and swings shut
// past the vertical once or twice before it settles, as a rubber flap does.
constexpr float kStiffness = 260.0f;
constexpr float kDamping = 11.0f;
constexpr float kSettled = 0.05f;
}  // namespace

void BeltGate::Awake() {
    tf::GameObject* parent = gameObject().parent();
    hinge_ = parent != nullptr ? parent->Find("Hinge") : nullptr;
}

void BeltGate::OnEnable() {
    auto& live = LiveList();
    if (std::find(live.begin(), live.end(), this) == live.end()) {
        live.push_back(this);
        ++LiveVersion();
    }
}

void BeltGate::OnDisable() {
    if (std::erase(LiveList(), this) > 0) {
        ++LiveVersion();
    }
    // A hidden gate forgets its products: it is shut when it shows again.
    ++epoch_;
    occupants_ = 0;
    angle_ = 0.0f;
    speed_ = 0.0f;
    SetLayers(TransportLayers::PassWall);
    PlaceFlap();
}

void BeltGate::OnDestroy() {
    if (std::erase(LiveList(), this) > 0) {
        ++LiveVersion();
    }
}

unsigned BeltGate::Enter() {
    if (!isActiveAndEnabled()) {
        return 0;
    }
    if (gameObject().layer() == TransportLayers::PassWall) {
        SetLayers(tf::Layers::NameToLayer("Wall"));
    }
    ++occupants_;
    SetTicking(tf::Tick::Update, true);
    return epoch_;
}

void BeltGate::Leave(unsigned token) {
    if (token != epoch_ || occupants_ <= 0) {
        return;
    }
    if (--occupants_ == 0 && gameObject().layer() != TransportLayers::PassWall) {
        SetLayers(TransportLayers::PassWall);
    }
    SetTicking(tf::Tick::Update, true);
}

void BeltGate::SetLayers(int layer) {
    if (layer < 0) {
        return;
    }
    gameObject().SetLayer(layer);
    if (tf::GameObject* parent = gameObject().parent()) {
        parent->SetLayer(layer);
    }
}

void BeltGate::Update() {
    const float dt = std::min(tf::Time::deltaTime(), 1.0f / 30.0f);
    const float target = IsOpen() ? openAngle : 0.0f;
    speed_ += ((target - angle_) * kStiffness - speed_ * kDamping) * dt;
    angle_ += speed_ * dt;
    // The flap cannot swing back through the frame further than a little.
    angle_ = std::clamp(angle_, -openAngle * 0.25f, openAngle * 1.1f);
    if (std::abs(target - angle_) < kSettled && std::abs(speed_) < kSettled) {
        angle_ = target;
        speed_ = 0.0f;
        SetTicking(tf::Tick::Update, false);
    }
    PlaceFlap();
}

void BeltGate::PlaceFlap() {
    if (tf::GameObject* hinge = hinge_.get()) {
        // Products run along the gate's +z: the flap's lower edge swings that way.
        hinge->transform().SetLocalEulerAngles({-angle_, 0.0f, 0.0f});
    }
}

const std::vector<BeltGate*>& BeltGate::Live() {
    return LiveList();
}

unsigned BeltGate::Version() {
    return LiveVersion();
}

TF_REGISTER_COMPONENT(BeltGate, [](auto& t) {
    t.Field("reach", &BeltGate::reach).Field("openAngle", &BeltGate::openAngle);
})

}  // namespace game
