#include "game/world/minigame/MiniGameManager.h"

#include <string>

#include "engine/prefab/Prefab.h"
#include "engine/scene/GameObject.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/world/office/SceneWindowLinks.h"
#include "game/world/stations/SceneClickProxy.h"

namespace game {

namespace {

constexpr SendType kMessages[] = {SendType::RefreshNoStratMiniGameModle, SendType::StartMiniGame,
                                  SendType::StopMiniGame, SendType::ClickDownMiniGame,
                                  SendType::ShowFxMiniGold};
constexpr int kPile = 6;

tf::GameObject* Make(const std::string& path, tf::GameObject* parent) {
    const auto prefab = ObjectPool::LoadTemplate(path);
    return prefab != nullptr ? tf::Instantiate(*prefab, parent) : nullptr;
}

void Show(tf::GameObject* go, bool shown) {
    if (go != nullptr && go->activeSelf() != shown) {
        go->SetActive(shown);
    }
}

}  // namespace

MiniGameManager::~MiniGameManager() {
    ClearData();
}

void MiniGameManager::Build() {
    tf::GameObject* root = root_.get();
    if (root == nullptr || bigTree_ != nullptr) {
        return;
    }
    bigTree_ = Make("Prefab/MiniGame/BigTree", root);
    smallTree_ = Make("Prefab/MiniGame/SmallTree", root);
    if (bigTree_ != nullptr) {
        trunk_ = bigTree_->Find("Trunk");
        pile_ = bigTree_->Find("Pile");
        if (auto* tap = bigTree_->GetComponent<SceneClickProxy>()) {
            tap->OnClickEvent = [this] { OnTreeTapped(); };
        }
    }
}

void MiniGameManager::SetData() {
    Build();
    ResetTrunk();
    ShowBigTree(false);
    if (!bound_) {
        Send::RegisterMsg(SendType::RefreshNoStratMiniGameModle,
                          BroadcastCallBack::Bind<&MiniGameManager::OnOffer>(this));
        Send::RegisterMsg(SendType::StartMiniGame,
                          BroadcastCallBack::Bind<&MiniGameManager::OnStart>(this));
        Send::RegisterMsg(SendType::StopMiniGame,
                          BroadcastCallBack::Bind<&MiniGameManager::OnStop>(this));
        Send::RegisterMsg(SendType::ClickDownMiniGame,
                          BroadcastCallBack::Bind<&MiniGameManager::OnSwing>(this));
        Send::RegisterMsg(SendType::ShowFxMiniGold,
                          BroadcastCallBack::Bind<&MiniGameManager::OnPiece>(this));
        bound_ = true;
    }
}

void MiniGameManager::ClearData() {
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
    Send::UnregisterMsg(SendType::ShowFxMiniGold,
                        BroadcastCallBack::Bind<&MiniGameManager::OnPiece>(this));
}

bool MiniGameManager::BigTreeShown() const {
    return bigTree_ != nullptr && bigTree_->activeSelf();
}

void MiniGameManager::ShowBigTree(bool shown) {
    Show(bigTree_, shown);
    Show(smallTree_, !shown);
}

void MiniGameManager::ResetTrunk() {
    pieces_ = 0;
    tilt_ = false;
    if (trunk_ != nullptr) {
        trunk_->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        trunk_->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        for (int i = 0; i < kSegments; ++i) {
            Show(trunk_->Find("Segment_" + std::to_string(i)), true);
        }
    }
    if (pile_ != nullptr) {
        for (int k = 0; k < kPile; ++k) {
            Show(pile_->Find("Log_" + std::to_string(k)), false);
        }
    }
}

void MiniGameManager::OnTreeTapped() {
    if (offered_ && !running_ && SceneWindowLinks::Instance().openMiniGameWindow) {
        SceneWindowLinks::Instance().openMiniGameWindow();
    }
}

void MiniGameManager::OnOffer(MsgArgs args) {
    // The offer's flag rides with the message: the world does not read the run's rules.
    offered_ = MsgArg<bool>(args, 0, offered_);
    if (!running_) {
        ShowBigTree(offered_);
    }
}

void MiniGameManager::OnStart(MsgArgs) {
    running_ = true;
    ResetTrunk();
    ShowBigTree(true);
}

void MiniGameManager::OnStop(MsgArgs) {
    running_ = false;
    offered_ = false;
    ResetTrunk();
    ShowBigTree(false);
}

void MiniGameManager::OnSwing(MsgArgs) {
    if (!running_ || trunk_ == nullptr) {
        return;
    }
    // The blow rocks the trunk one way, the next one the other way.
    tilt_ = !tilt_;
    trunk_->transform().SetLocalEulerAngles({0.0f, 0.0f, tilt_ ? 1.5f : -1.5f});
}

void MiniGameManager::OnPiece(MsgArgs) {
    if (!running_ || trunk_ == nullptr || pieces_ >= kSegments) {
        return;
    }
    Show(trunk_->Find("Segment_" + std::to_string(pieces_)), false);
    if (pile_ != nullptr) {
        Show(pile_->Find("Log_" + std::to_string(pieces_ % kPile)), true);
    }
    ++pieces_;
    // What is left of the tree sinks onto the stump by one segment.
    trunk_->transform().SetLocalPosition({0.0f, -kStep * static_cast<float>(pieces_), 0.0f});
}

}  // namespace game
