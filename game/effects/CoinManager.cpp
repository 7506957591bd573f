/*
 * Shows floating coin amounts in response to messages, reusing labels between two lists. A label
 * is taken from the front of the idle list, or made if that is empty, then placed, filled and
 * added to the shown list. OnLabelIdle brings it back to the idle list. Both lists hold handles
 * that may have gone null, so each is checked before use.
 */
#include "game/effects/CoinManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/effects/FlyShowCoinProxyEvent.h"

namespace game {

void CoinManager::InitMsg() {
    Send::RegisterMsg(SendType::PlayShowFlyCoin,
                      BroadcastCallBack::Bind<&CoinManager::OnPlayShowFlyCoin>(this));
    Send::RegisterMsg(SendType::PlayShowADFlyCoin,
                      BroadcastCallBack::Bind<&CoinManager::OnPlayShowADFlyCoin>(this));
    Send::RegisterMsg(SendType::ClearAllFlyCoin,
                      BroadcastCallBack::Bind<&CoinManager::OnClearAllFlyCoin>(this));
}

void CoinManager::ClearMsg() {
    // Each binding has to name the same method and object as in InitMsg to refer to the same
    // registration.
    Send::UnregisterMsg(SendType::PlayShowFlyCoin,
                        BroadcastCallBack::Bind<&CoinManager::OnPlayShowFlyCoin>(this));
    Send::UnregisterMsg(SendType::PlayShowADFlyCoin,
                        BroadcastCallBack::Bind<&CoinManager::OnPlayShowADFlyCoin>(this));
    Send::UnregisterMsg(SendType::ClearAllFlyCoin,
                        BroadcastCallBack::Bind<&CoinManager::OnClearAllFlyCoin>(this));
}

FlyShowCoinProxyEvent* CoinManager::MakeLabel() {
    tf::GameObject* go = ObjectPool::Instance().Get("ScemeFx", "coinCount", false);
    if (go == nullptr) {
        return nullptr;
    }
    auto* label = go->GetComponent<FlyShowCoinProxyEvent>();
    // The component is added only when the object lacks one, so a reused object does not end up
    // with two.
    return label != nullptr ? label : go->AddComponent<FlyShowCoinProxyEvent>();
}

void CoinManager::PreLoad() {
    waitUsePool.reserve(kLabelsAhead);
    usePool.reserve(kLabelsAhead);
    clearing_.reserve(kLabelsAhead);
    // Labels already showing count too: with 3 idle and 2 shown, 35 are made. The loop relies on
    // ClearData getting the label listed, because nothing else in it makes either list grow.
    while (waitUsePool.size() + usePool.size() < kLabelsAhead) {
        FlyShowCoinProxyEvent* label = MakeLabel();
        if (label == nullptr) {
            break;  // no template: the loader said so
        }
        // Laid out once with a long amount, so showing a real one reuses the text's buffers.
        if (tf::Text* text = label->gameObject().GetComponentInChildren<tf::Text>(true)) {
            text->SetText("+888.88ab X8");
            text->Layout();
        }
        label->ClearData();
    }
    preloaded_ = true;
}

FlyShowCoinProxyEvent* CoinManager::TakeLabel() {
    while (!waitUsePool.empty()) {
        FlyShowCoinProxyEvent* label = waitUsePool.front().get();
        // Removed from the list whether or not the label still exists, so dead handles are dropped
        // along the way.
        waitUsePool.erase(waitUsePool.begin());
        if (label != nullptr) {
            return label;
        }
    }
    // Stays quiet before PreLoad has finished, when making labels on demand is expected, and
    // speaks once after that.
    if (preloaded_ && !grewLogged_) {
        grewLogged_ = true;
        tf::Log(
            fmt::format("CoinManager: more than the {} coin labels made ahead are showing; "
                        "making more",
                        kLabelsAhead));
    }
    return MakeLabel();
}

void CoinManager::PlayFlyCoinEffect(const glm::vec3& position, double amount, bool isDouble) {
    FlyShowCoinProxyEvent* label = TakeLabel();
    if (label == nullptr) {
        return;
    }
    // The position is set before the turn, because the direction to the camera depends on it.
    // Without a camera the label keeps its rotation.
    label->transform().SetPosition(position);
    if (tf::GameObject* camera = mainCamera()) {
        label->transform().LookAt(camera->transform().position());
    }
    label->isShow = true;
    label->SetData(amount, isDouble);
    usePool.push_back(label);
}

void CoinManager::ClearAll() {
    // A copy: each label leaves usePool as it is cleared.
    clearing_.assign(usePool.begin(), usePool.end());
    for (const auto& handle : clearing_) {
        if (FlyShowCoinProxyEvent* label = handle.get()) {
            label->ClearData();
        }
    }
    clearing_.clear();
    // Labels that no longer exist cannot report themselves idle, so their handles are removed
    // here.
    std::erase_if(usePool, [](const auto& h) { return h.get() == nullptr; });
}

void CoinManager::OnLabelIdle(FlyShowCoinProxyEvent* label) {
    const tf::Handle<FlyShowCoinProxyEvent> handle(label);
    // A label reported idle twice must be listed once, or two amounts could be given the same
    // label.
    if (std::find(waitUsePool.begin(), waitUsePool.end(), handle) == waitUsePool.end()) {
        waitUsePool.push_back(handle);
    }
    // A label fresh from PreLoad was never shown, so not finding it here is normal.
    if (auto it = std::find(usePool.begin(), usePool.end(), handle); it != usePool.end()) {
        usePool.erase(it);
    }
}

void CoinManager::OnPlayShowFlyCoin(MsgArgs args) {
    PlayFlyCoinEffect(MsgArg<glm::vec3>(args, 0), MsgArg<double>(args, 1), false);
}

void CoinManager::OnPlayShowADFlyCoin(MsgArgs args) {
    // The third argument becomes isDouble, which the ordinary coin message fixes at false.
    PlayFlyCoinEffect(MsgArg<glm::vec3>(args, 0), MsgArg<double>(args, 1), MsgArg<bool>(args, 2));
}

void CoinManager::OnClearAllFlyCoin(MsgArgs) {
    ClearAll();
}

}  // namespace game
