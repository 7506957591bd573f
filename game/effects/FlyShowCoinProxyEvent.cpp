#include "game/effects/FlyShowCoinProxyEvent.h"

#include <fmt/format.h>

#include <iterator>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/effects/CoinManager.h"

namespace game {

void FlyShowCoinProxyEvent::SetData(double amount, bool isDouble) {
    // The text is only rebuilt for a new amount, even if the multiplier changed meanwhile.
    if (amount != lastDouble) {
        lastDouble = amount;
        const CoinManager& coins = CoinManager::Instance();
        const int multiplier = (isDouble ? 2 : 1) * static_cast<int>(coins.totalBoostMul());
        std::string text = fmt::format("+{}", coins.amountText(amount));
        if (multiplier != 1) {
            fmt::format_to(std::back_inserter(text), " X{}", multiplier);
        }
        if (text != text_) {
            text_ = std::move(text);
            coins.setLabelText(gameObject(), text_);
        }
    }
    CoinManager::Instance().setLabelAnimation(gameObject(), true);
}

void FlyShowCoinProxyEvent::ClearData() {
    isShow = false;
    CoinManager::Instance().setLabelAnimation(gameObject(), false);
    // Idle labels wait out of sight instead of going back to the pool.
    transform().SetPosition(glm::vec3(1000.0f, -1000.0f, 1000.0f));
    CoinManager::Instance().OnLabelIdle(this);
}

}  // namespace game

TF_REGISTER_COMPONENT_NAMED(game::FlyShowCoinProxyEvent, "FlyShowCoinProxyEvent")
