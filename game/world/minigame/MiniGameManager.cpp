/*
 * Runs one tree-chopping spot from messages: SetData builds the objects and registers the
 * handlers, ClearData unregisters them and stops the motion. The flags offered_ and running_
 * decide what ShowBigTree makes visible, so handlers set them first. During a run, OnSwing and
 * OnChop drive animation and particles, while OnPiece takes a segment off the trunk and sends a
 * pooled piece to the pile through an entry in flights_. Tween callbacks hold that entry's index:
 * Descend starts the way down and Land frees the entry. ResetTrunk puts trunk, crown and pile back
 * to their starting state.
 */
#include "game/world/minigame/MiniGameManager.h"

#include <glm/gtc/quaternion.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/world/office/SceneWindowLinks.h"
#include "game/world/stations/SceneClickProxy.h"

namespace game {

namespace {

constexpr int kPile = 6;
constexpr float kPieceStartScale = 1.75f;  // the piece is the segment's full width as it leaves
// Added to the higher of the cut and the pile spot, so the arc rises above both ends.
constexpr float kArcHeight = 7.0f;

tf::GameObject* Make(const std::string& path, tf::GameObject* parent) {
    const auto prefab = ObjectPool::LoadTemplate(path);
    return prefab != nullptr ? tf::Instantiate(*prefab, parent) : nullptr;
}

// Accepts null, so callers can pass the result of a Find directly, and leaves an object alone that
// is already in the wanted state.
void Show(tf::GameObject* go, bool shown) {
    if (go != nullptr && go->activeSelf() != shown) {
        go->SetActive(shown);
    }
}

template <class C>
C* ComponentAt(tf::GameObject* root, const char* path) {
    tf::GameObject* go = root != nullptr ? root->Find(path) : nullptr;
    return go != nullptr ? go->GetComponent<C>() : nullptr;
}

std::string PileLog(int slot) {
    return "Log_" + std::to_string(slot);
}

}  // namespace

MiniGameManager::~MiniGameManager() {
    ClearData();
}

// A non-null bigTree_ marks the spot as built, so repeated SetData calls reuse the same objects.
// Parts the prefab lacks stay null, which is why the other methods test each pointer before use.
void MiniGameManager::Build() {
    tf::GameObject* root = root_.get();
    if (root == nullptr || bigTree_ != nullptr) {
        return;
    }
    bigTree_ = Make("Prefab/MiniGame/BigTree", root);
    smallTree_ = Make("Prefab/MiniGame/SmallTree", root);
    if (bigTree_ == nullptr) {
        return;
    }
    trunk_ = bigTree_->Find("Trunk");
    pile_ = bigTree_->Find("Pile");
    cut_ = bigTree_->Find("FX/Chips");
    crown_ = bigTree_->Find("Trunk/Crown");
    hand_ = bigTree_->Find("UI_Hand");
    // CrownFelled serves only as a pose marker: its local rotation is the end of the fall. Without
    // it felledCrown_ stays the identity.
    if (tf::GameObject* felled = bigTree_->Find("Trunk/CrownFelled")) {
        felledCrown_ = felled->transform().localRotation();
    }
    fallDust_ = ComponentAt<tf::ParticleSystem>(bigTree_, "FX/Fall");
    chopper_ = ComponentAt<tf::Animator>(bigTree_, "Chopper");
    trunkAnim_ = ComponentAt<tf::Animator>(bigTree_, "Trunk");
    chips_ = ComponentAt<tf::ParticleSystem>(bigTree_, "FX/Chips");
    smoke_ = ComponentAt<tf::ParticleSystem>(bigTree_, "FX/Smoke");
    pileDust_ = ComponentAt<tf::ParticleSystem>(bigTree_, "Pile/Dust");
    if (auto* tap = bigTree_->GetComponent<SceneClickProxy>()) {
        tap->OnClickEvent = [this] { OnTreeTapped(); };
    }
}

void MiniGameManager::SetData() {
    Build();
    // A world shown again starts with no offer and no run: a new world withdraws both.
    running_ = false;
    offered_ = false;
    ResetTrunk();
    ShowBigTree(false);
    // SetData can run again for the same spot; bound_ keeps each handler registered once.
    if (!bound_) {
        Send::RegisterMsg(SendType::RefreshNoStratMiniGameModle,
                          BroadcastCallBack::Bind<&MiniGameManager::OnOffer>(this));
        Send::RegisterMsg(SendType::StartMiniGame,
                          BroadcastCallBack::Bind<&MiniGameManager::OnStart>(this));
        Send::RegisterMsg(SendType::StopMiniGame,
                          BroadcastCallBack::Bind<&MiniGameManager::OnStop>(this));
        Send::RegisterMsg(SendType::ClickDownMiniGame,
                          BroadcastCallBack::Bind<&MiniGameManager::OnSwing>(this));
        Send::RegisterMsg(SendType::ClickMiniGame,
                          BroadcastCallBack::Bind<&MiniGameManager::OnChop>(this));
        Send::RegisterMsg(SendType::ShowFxMiniGold,
                          BroadcastCallBack::Bind<&MiniGameManager::OnPiece>(this));
        bound_ = true;
    }
}

// Can be called repeatedly, and the destructor calls it too: the handlers are bound to this object
// and must not outlive it. Flights are stopped through handles, so that step does not depend on
// the root being alive.
void MiniGameManager::ClearData() {
    StopFlights();
    // Nothing of the tree may call back into a spot that is unbound (or gone); the raw pointers
    // are only good while the spot's root object lives.
    if (root_.get() != nullptr) {
        for (tf::GameObject* go : {trunk_, crown_}) {
            if (go != nullptr) {
                tf::KillTweens(go);
            }
        }
    }
    if (!bound_) {
        return;
    }
    bound_ = false;
    Send::UnregisterMsg(SendType::RefreshNoStratMiniGameModle,
                        BroadcastCallBack::Bind<&MiniGameManager::OnOffer>(this));
    Send::UnregisterMsg(SendType::StartMiniGame,
                        BroadcastCallBack::Bind<&MiniGameManager::OnStart>(this));
    Send::UnregisterMsg(SendType::StopMiniGame,
                        BroadcastCallBack::Bind<&MiniGameManager::OnStop>(this));
    Send::UnregisterMsg(SendType::ClickDownMiniGame,
                        BroadcastCallBack::Bind<&MiniGameManager::OnSwing>(this));
    Send::UnregisterMsg(SendType::ClickMiniGame,
                        BroadcastCallBack::Bind<&MiniGameManager::OnChop>(this));
    Send::UnregisterMsg(SendType::ShowFxMiniGold,
                        BroadcastCallBack::Bind<&MiniGameManager::OnPiece>(this));
}

bool MiniGameManager::BigTreeShown() const {
    return bigTree_ != nullptr && bigTree_->activeSelf();
}

bool MiniGameManager::HandOn() const {
    return hand_ != nullptr && hand_->activeInHierarchy();
}

// Counts the handles that still resolve; Land and StopFlights empty an entry's handle, which takes
// it out of the count.
int MiniGameManager::PiecesFlying() const {
    int n = 0;
    for (const Flight& f : flights_) {
        n += f.piece.get() != nullptr ? 1 : 0;
    }
    return n;
}

// Leaves out untouched and returns false while the cut is missing or hidden, so a caller must
// check the result before using the point.
bool MiniGameManager::CutPoint(glm::vec3& out) const {
    if (cut_ == nullptr || !cut_->activeInHierarchy()) {
        return false;
    }
    out = cut_->transform().position();
    return true;
}

// Big and small tree are shown in turn, never together. The chopper and hand depend on running_
// and offered_ as they are at the call, so a change to either flag shows only after another call.
void MiniGameManager::ShowBigTree(bool shown) {
    Show(bigTree_, shown);
    Show(smallTree_, !shown);
    // The chopper comes with the run, the hand with the offer only.
    if (chopper_ != nullptr) {
        Show(&chopper_->gameObject(), shown && running_);
    }
    Show(hand_, shown && offered_ && !running_);
}

void MiniGameManager::ResetTrunk() {
    StopFlights();
    pieces_ = 0;
    chops_ = 0;
    if (trunk_ != nullptr) {
        // The drop tween has to go before the position is set, or it would carry on and pull the
        // trunk down again.
        tf::KillTweens(trunk_);
        trunk_->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        trunk_->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        for (int i = 0; i < kSegments; ++i) {
            Show(trunk_->Find("Segment_" + std::to_string(i)), true);
        }
    }
    if (crown_ != nullptr) {
        // Stops a fall in progress, whose next step would otherwise overwrite the upright pose set
        // below.
        tf::KillTweens(crown_);
    }
    SetFallen(0.0f);
    if (pile_ != nullptr) {
        for (int k = 0; k < kPile; ++k) {
            Show(pile_->Find(PileLog(k)), false);
        }
    }
}

void MiniGameManager::StopFlights() {
    for (Flight& f : flights_) {
        if (tf::GameObject* piece = f.piece.get()) {
            ObjectPool::Instance().Recycle(piece, false);
        }
        f.piece = {};
    }
}

void MiniGameManager::OnTreeTapped() {
    if (offered_ && !running_ && SceneWindowLinks::Instance().openMiniGameWindow) {
        SceneWindowLinks::Instance().openMiniGameWindow();
    }
}

// During a run the message only updates the flag; what is on screen stays with the run until
// OnStop.
void MiniGameManager::OnOffer(MsgArgs args) {
    // The offer's flag rides with the message: the world does not read the run's rules.
    offered_ = MsgArg<bool>(args, 0, offered_);
    if (!running_) {
        ShowBigTree(offered_);
    }
}

void MiniGameManager::OnStart(MsgArgs) {
    // Set before ShowBigTree, which activates the chopper only while a run is on; Play then acts
    // on a chopper already shown.
    running_ = true;
    ResetTrunk();
    ShowBigTree(true);
    if (chopper_ != nullptr) {
        chopper_->Play("Idle");
    }
}

void MiniGameManager::OnStop(MsgArgs) {
    running_ = false;
    offered_ = false;
    ResetTrunk();
    ShowBigTree(false);
}

void MiniGameManager::OnSwing(MsgArgs) {
    if (!running_ || chopper_ == nullptr) {
        return;
    }
    // The latest of press and landing wins when both come in one frame.
    chopper_->ResetTrigger("Hit");
    chopper_->SetTrigger("Swing");
}

// Counts the blow and plays its effects, but takes nothing off the trunk: segments leave only
// through OnPiece, which has its own message.
void MiniGameManager::OnChop(MsgArgs) {
    if (!running_) {
        return;
    }
    ++chops_;
    if (chopper_ != nullptr) {
        chopper_->ResetTrigger("Swing");
        chopper_->SetTrigger("Hit");
    }
    if (trunkAnim_ != nullptr) {
        trunkAnim_->SetTrigger("Hit");
    }
    if (chips_ != nullptr) {
        chips_->Emit(kChipsPerChop);
    }
    if (smoke_ != nullptr) {
        smoke_->Emit(kSmokePerChop);
    }
}

void MiniGameManager::OnPiece(MsgArgs) {
    if (!running_ || trunk_ == nullptr || pieces_ >= kSegments) {
        return;
    }
    tf::GameObject* segment = trunk_->Find("Segment_" + std::to_string(pieces_));
    // Half a step above the segment's origin, 3 units for a step of 6. This is read before the
    // trunk starts its next drop.
    const glm::vec3 from =
        segment != nullptr ? segment->transform().position() + glm::vec3(0.0f, kStep * 0.5f, 0.0f)
                           : trunk_->transform().position();
    Show(segment, false);
    // The pile has six places used in rotation. With pieces_ at 7, the piece goes to Log_1,
    // pieces_ becomes 8 and the trunk's target height is -48.
    const int slot = pieces_ % kPile;
    ++pieces_;
    // What is left of the tree drops onto the stump by one segment.
    tf::KillTweens(trunk_);
    tf::DOLocalMoveY(trunk_->transform(), -kStep * static_cast<float>(pieces_), kTrunkDrop)
        .SetEase(tf::Ease::InQuad);
    if (pieces_ == kSegments) {
        Fell();
    }

    tf::GameObject* log = pile_ != nullptr ? pile_->Find(PileLog(slot)) : nullptr;
    // Takes the first entry with no live piece. With all four in use spare stays -1, and the log
    // appears without a flight.
    int spare = -1;
    for (int i = 0; i < static_cast<int>(flights_.size()) && spare < 0; ++i) {
        spare = flights_[static_cast<std::size_t>(i)].piece.get() == nullptr ? i : -1;
    }
    // The pool is asked only when there is both a log to land on and a free entry to track the
    // piece, so no piece is taken that nothing would return.
    tf::GameObject* piece =
        log != nullptr && spare >= 0
            ? ObjectPool::Instance().Get("MiniGame", "LogPiece", bigTree_, false)
            : nullptr;
    if (piece == nullptr) {
        Show(log, true);  // no piece to fly: it is on the pile at once
        return;
    }
    flights_[static_cast<std::size_t>(spare)] = {piece->handle(), slot};
    tf::Transform& t = piece->transform();
    const tf::Transform& dest = log->transform();
    // The piece leaves standing up as the segment stood, and lands lying as the pile's logs lie.
    t.SetPosition(from);
    t.SetRotation(dest.rotation() * glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    t.SetLocalScale(glm::vec3(kPieceStartScale));
    const glm::vec3 to = dest.position();
    // A throw: straight across the ground, up and then down. Plain moves keep no point list in
    // their tween record, so a piece allocates nothing.
    tf::DOMoveX(t, to.x, kPieceFlight);
    tf::DOMoveZ(t, to.z, kPieceFlight).OnComplete([this, spare] { Land(spare); });
    // Rises for the first half of the flight, then Descend takes over the height for the second.
    // From height 3 to a log at 1, the top is 3 + 7 = 10. Landing hangs on the Z move, which lasts
    // the whole flight.
    tf::DOMoveY(t, std::max(from.y, to.y) + kArcHeight, kPieceFlight * 0.5f)
        .SetEase(tf::Ease::OutQuad)
        .OnComplete([this, spare] { Descend(spare); });
    tf::DORotateQuaternion(t, dest.rotation(), kPieceFlight).SetEase(tf::Ease::OutQuad);
    tf::DOScale(t, 1.0f, kPieceFlight);
}

void MiniGameManager::Fell() {
    if (crown_ == nullptr) {
        return;
    }
    // This tween animates a plain number, so it is tied to the crown by SetTarget; that is how
    // KillTweens(crown_) in ResetTrunk and ClearData finds it.
    tf::DOValue([this] { return fallen_; }, [this](float v) { SetFallen(v); }, 1.0f, kCrownFall)
        .SetEase(tf::Ease::InQuad)
        .SetTarget(crown_)
        .OnComplete([this] {
            if (fallDust_ != nullptr) {
                fallDust_->Emit(fallDust_->capacity());
            }
        });
}

// Blends from the identity rotation to the felled pose, 0.5 being halfway through the turn. The
// share is stored even without a crown, as CrownFallen and DumpState report it.
void MiniGameManager::SetFallen(float share) {
    fallen_ = share;
    if (crown_ != nullptr) {
        crown_->transform().SetLocalRotation(
            glm::slerp(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), felledCrown_, share));
    }
}

// Finds piece and log again from the entry rather than keeping pointers from the launch; if either
// is gone, the descent is skipped.
void MiniGameManager::Descend(int flight) {
    const Flight& f = flights_[static_cast<std::size_t>(flight)];
    tf::GameObject* piece = f.piece.get();
    tf::GameObject* log = pile_ != nullptr ? pile_->Find(PileLog(f.slot)) : nullptr;
    if (piece != nullptr && log != nullptr) {
        tf::DOMoveY(piece->transform(), log->transform().position().y, kPieceFlight * 0.5f)
            .SetEase(tf::Ease::InQuad);
    }
}

void MiniGameManager::Land(int flight) {
    Flight& f = flights_[static_cast<std::size_t>(flight)];
    tf::GameObject* piece = f.piece.get();
    // Clearing the handle frees the entry for the next piece; slot is left as it was and still
    // names the log to show below.
    f.piece = {};
    if (piece != nullptr) {
        ObjectPool::Instance().Recycle(piece, false);
    }
    tf::GameObject* log = pile_ != nullptr ? pile_->Find(PileLog(f.slot)) : nullptr;
    // From the seventh piece on the log is usually visible already, and Show then changes nothing.
    Show(log, true);
    if (pileDust_ != nullptr && log != nullptr) {
        // One emitter serves the whole pile, so it is moved to the log before it bursts.
        pileDust_->transform().SetPosition(log->transform().position());
        pileDust_->Emit(5);
    }
}

nlohmann::json MiniGameManager::DumpState() const {
    nlohmann::json j;
    j["bigTree"] = BigTreeShown();
    j["running"] = running_;
    j["hand"] = HandOn();
    // The picture shows only while nothing covers the tree and it is on screen.
    const tf::GameObject* picture =
        hand_ != nullptr && hand_->childCount() > 0 ? hand_->GetChild(0) : nullptr;
    j["handShown"] = HandOn() && picture != nullptr && picture->activeSelf();
    j["chops"] = chops_;
    j["pieces"] = pieces_;
    j["flying"] = PiecesFlying();
    j["crownFallen"] = fallen_;
    j["chips"] = chips_ != nullptr ? chips_->particleCount() : 0;
    // The state name is read only while the chopper is active; otherwise the field is an empty
    // string.
    j["chopper"] = chopper_ != nullptr && chopper_->gameObject().activeInHierarchy()
                       ? std::string(chopper_->GetCurrentAnimatorStateInfo().name)
                       : std::string();
    return j;
}

}  // namespace game
