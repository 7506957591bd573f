/*
 * Answers the offer window's questions from SceneAdItemMgr and starts the boost there, so no
 * countdown is kept in the window itself.
 */
#include "game/ui/windows/offers/RacingWindow.h"

#include "engine/prefab/ComponentBuilder.h"
#include "game/economy/SceneAdItemMgr.h"

namespace game {

TF_REGISTER_COMPONENT(RacingWindow)

bool RacingWindow::IsRunning() const {
    return SceneAdItemMgr::Instance().IsCarSpeed();
}

float RacingWindow::Remaining() const {
    return SceneAdItemMgr::Instance().GetCurSpeedCarTime();
}

void RacingWindow::StartReward() {
    SceneAdItemMgr::Instance().StateCarSpeed();
}

}  // namespace game
