#pragma once

#include "engine/scene/Handle.h"
#include "game/core/MsgValue.h"

namespace tf {
class GameObject;
}

namespace game {

// One world's tree-chopping spot under "MiniGame": a small tree while nothing is on offer, the
// big tree (Prefab/MiniGame/BigTree) while it is offered and during a run. Each swing of the
// axe tilts the trunk; every third chop takes the bottom segment off onto the pile and lowers
// the rest of the trunk by one segment.
class MiniGameManager {
  public:
    static constexpr int kSegments = 40;
    static constexpr float kStep = 6.0f;
    static constexpr float kBase = 0.23f;

    explicit MiniGameManager(tf::GameObject* root) : root_(root) {}
    ~MiniGameManager();

    void SetData();
    void ClearData();
    tf::GameObject* Root() const { return root_.get(); }
    int PiecesTaken() const { return pieces_; }
    bool BigTreeShown() const;

  private:
    void Build();
    void ShowBigTree(bool shown);
    void ResetTrunk();
    void OnTreeTapped();
    void OnOffer(MsgArgs args);
    void OnStart(MsgArgs);
    void OnStop(MsgArgs);
    void OnSwing(MsgArgs);
    void OnPiece(MsgArgs);

    tf::Handle<tf::GameObject> root_;
    tf::GameObject* bigTree_ = nullptr;
    tf::GameObject* smallTree_ = nullptr;
    tf::GameObject* trunk_ = nullptr;
    tf::GameObject* pile_ = nullptr;
    bool bound_ = false;
    bool offered_ = false;
    bool running_ = false;
    bool tilt_ = false;
    int pieces_ = 0;
};

}  // namespace game
