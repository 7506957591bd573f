#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Handle.h"
#include "game/core/MsgValue.h"

namespace tf {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace tf

namespace game {

// One world's tree-chopping spot under "MiniGame": a small tree while nothing is on offer, the
// big tree (Prefab/MiniGame/BigTree) while it is offered and during a run. During a run the
// chopper winds up on each press and strikes on each landed chop: the trunk shudders and chips
// and dust burst from the cut. Every third chop knocks the bottom segment out: a log piece
// (pooled, Prefab/MiniGame/LogPiece) flies onto the pile and the rest of the trunk drops onto
// the stump by one segment. When the last segment goes, the crown falls over. While the tree is
// on offer (and no run is on) the tutorial's hand taps at its lower trunk.
class MiniGameManager {
  public:
    static constexpr int kSegments = 40;
    static constexpr float kStep = 6.0f;
    static constexpr float kBase = 0.23f;
    static constexpr float kPieceFlight = 0.5f;  // seconds from the cut to the pile
    static constexpr float kTrunkDrop = 0.12f;   // seconds for the trunk to sink one segment
    static constexpr int kChipsPerChop = 6;
    static constexpr int kSmokePerChop = 2;
    static constexpr float kCrownFall = 0.9f;  // seconds for the felled crown to hit the ground

    explicit MiniGameManager(tf::GameObject* root) : root_(root) {}
    ~MiniGameManager();

    void SetData();
    void ClearData();
    tf::GameObject* Root() const { return root_.get(); }
    int PiecesTaken() const { return pieces_; }
    int PiecesFlying() const;
    int Chops() const { return chops_; }
    bool BigTreeShown() const;
    // The offer's hand is on (it shows its picture once the tree can take the tap).
    bool HandOn() const;
    // The share of the crown's fall done: 0 standing, 1 on the ground.
    float CrownFallen() const { return fallen_; }
    // Where the blows land, in world space (the coins of a piece start there).
    bool CutPoint(glm::vec3& out) const;
    nlohmann::json DumpState() const;

  private:
    struct Flight {
        tf::Handle<tf::GameObject> piece;
        int slot = 0;
    };

    void Build();
    void ShowBigTree(bool shown);
    void ResetTrunk();
    void StopFlights();
    void Descend(int flight);
    void Land(int flight);
    void Fell();
    void SetFallen(float share);
    void OnTreeTapped();
    void OnOffer(MsgArgs args);
    void OnStart(MsgArgs);
    void OnStop(MsgArgs);
    void OnSwing(MsgArgs);
    void OnChop(MsgArgs);
    void OnPiece(MsgArgs);

    tf::Handle<tf::GameObject> root_;
    tf::GameObject* bigTree_ = nullptr;
    tf::GameObject* smallTree_ = nullptr;
    tf::GameObject* trunk_ = nullptr;
    tf::GameObject* pile_ = nullptr;
    tf::GameObject* cut_ = nullptr;
    tf::GameObject* crown_ = nullptr;
    tf::GameObject* hand_ = nullptr;
    glm::quat felledCrown_{1.0f, 0.0f, 0.0f, 0.0f};
    tf::Animator* chopper_ = nullptr;
    tf::Animator* trunkAnim_ = nullptr;
    tf::ParticleSystem* chips_ = nullptr;
    tf::ParticleSystem* smoke_ = nullptr;
    tf::ParticleSystem* pileDust_ = nullptr;
    tf::ParticleSystem* fallDust_ = nullptr;
    std::array<Flight, 4> flights_{};
    bool bound_ = false;
    bool offered_ = false;
    bool running_ = false;
    int pieces_ = 0;
    int chops_ = 0;
    float fallen_ = 0.0f;
};

}  // namespace game
