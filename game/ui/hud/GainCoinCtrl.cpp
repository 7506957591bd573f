/*
 * Sends a burst of coins from one point to another. ShowFlyEffect only schedules the launches;
 * each Launch then takes an image from the shared pool and chains two moves on it, the jump
 * outwards and the flight to the target. Switching the object off at the end is what gives it back
 * to the pool, so the active flag doubles as the "in use" mark.
 */
#include "game/ui/hud/GainCoinCtrl.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ToolMgr.h"
#include "game/core/Util.h"
#include "game/ui/framework/UIRootTwoD.h"

namespace game {

namespace {
constexpr float kCoinSize = 72.0f;
constexpr float kPi = 3.14159265358979f;
}  // namespace

void GainCoinCtrl::ShowFlyEffect(const glm::vec3& start, const glm::vec3& target, int count,
                                 std::string_view sprite) {
    // The launches run later, when the caller's string_view may no longer point at live text, so
    // each one carries its own string.
    const std::string name(sprite);
    for (int i = 0; i < count; ++i) {
        // Coin i waits 0.05 * i seconds: with a count of 10 the last one starts after 0.45 s. A
        // count of zero or less schedules nothing.
        tf::DODelayedCall(SPAWN_INTERVAL * static_cast<float>(i), [start, target, name] {
            Launch(start, target, name);
        }).SetUpdate(true);
    }
}

int GainCoinCtrl::FlyingCount() {
    int n = 0;
    for (const auto& coin : pool) {
        n += coin.get() != nullptr && coin.get()->activeSelf() ? 1 : 0;
    }
    return n;
}

tf::GameObject* GainCoinCtrl::TakeCoin(std::string_view sprite) {
    tf::GameObject* coin = nullptr;
    for (const auto& handle : pool) {
        // A handle may give null, and such an entry is passed over, not reused.
        if (handle.get() != nullptr && !handle.get()->activeSelf()) {
            coin = handle.get();
            break;
        }
    }
    if (coin == nullptr) {
        UIRootTwoD* root = UIRootTwoD::Get();
        tf::GameObject* layer = root != nullptr ? root->Layer(WindowType::System) : nullptr;
        if (layer == nullptr) {
            return nullptr;
        }
        coin = tf::GameObject::Create("MiniGameFx", layer);
        auto* rect = coin->AddComponent<tf::RectTransform>();
        rect->SetSizeDelta({kCoinSize, kCoinSize});
        auto* image = coin->AddComponent<tf::Image>();
        image->raycastTarget = false;
        // The pool grows only when no idle coin is left, so its size follows the busiest moment so
        // far.
        pool.push_back(coin->handle());
    }
    Util::SetSprite(coin->GetComponent<tf::Image>(), sprite, "UI");
    // A coin from an earlier burst comes through here too, so its picture, scale and active flag
    // are set afresh.
    coin->transform().SetLocalScale(glm::vec3(1.0f));
    coin->SetActive(true);
    return coin;
}

void GainCoinCtrl::Launch(const glm::vec3& start, const glm::vec3& target,
                          std::string_view sprite) {
    tf::GameObject* coin = TakeCoin(sprite);
    if (coin == nullptr) {
        return;
    }
    const float angle = static_cast<float>(ToolMgr::Instance().Range(0, 361)) * kPi / 180.0f;
    const glm::vec3 out = start + glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * RADIUS;
    coin->transform().SetPosition(start);
    tf::Transform* t = &coin->transform();
    tf::DOMove(*t, out, RADIUS * 0.5f / 100.0f)
        .SetEase(tf::Ease::OutBack)
        .SetUpdate(true)
        .SetTarget(coin)
        .OnComplete([t, target] {
            // Measured from where the jump ended, so the speed is the same for every coin: 400
            // units take 0.5 s.
            const float duration = glm::length(target - t->position()) / SPEED;
            tf::DOMove(*t, target, duration)
                .SetUpdate(true)
                .SetTarget(&t->gameObject())
                .OnComplete([t] { t->gameObject().SetActive(false); });
        });
}

}  // namespace game
