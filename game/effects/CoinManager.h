#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"
#include "game/effects/EffectDefaults.h"

namespace game {

class FlyShowCoinProxyEvent;

// Floating "+amount" labels where money is earned. Labels are reused through their own idle
// list; they never go back to the object pool.
class CoinManager : public Singleton<CoinManager> {
  public:
    // What a label shows and how: its money text, the boost multiplier, its text child and
    // animator, and the camera it turns to.
    std::function<std::string(double)> amountText = DefaultAmountText;
    std::function<float()> totalBoostMul = DefaultTotalBoostMul;
    std::function<void(tf::GameObject&, std::string_view)> setLabelText = DefaultSetLabelText;
    std::function<void(tf::GameObject&, bool)> setLabelAnimation = DefaultSetLabelAnimation;
    std::function<tf::GameObject*()> mainCamera = DefaultMainCamera;

    std::vector<tf::Handle<FlyShowCoinProxyEvent>> waitUsePool;  // idle, parked out of sight
    std::vector<tf::Handle<FlyShowCoinProxyEvent>> usePool;      // being shown

    void Init() { InitMsg(); }
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }

    // Makes, ahead of play, the labels a full world shows at once (about thirty when every
    // station earns) and parks them idle with their text laid out, so no label is instantiated
    // mid-play. Should a moment still need more, a label is made then and that is said once.
    void PreLoad();
    static constexpr std::size_t kLabelsAhead = 40;

    void PlayFlyCoinEffect(const glm::vec3& position, double amount, bool isDouble);
    void ClearAll();

    // A label finished: it moves from the shown list to the idle list.
    void OnLabelIdle(FlyShowCoinProxyEvent* label);

  private:
    void OnPlayShowFlyCoin(MsgArgs args);
    void OnPlayShowADFlyCoin(MsgArgs args);
    void OnClearAllFlyCoin(MsgArgs args);
    FlyShowCoinProxyEvent* TakeLabel();
    FlyShowCoinProxyEvent* MakeLabel();

    std::vector<tf::Handle<FlyShowCoinProxyEvent>> clearing_;  // reused copy for ClearAll
    bool preloaded_ = false;
    bool grewLogged_ = false;
};

}  // namespace game
