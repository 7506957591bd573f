/*
 * Feeds the timed offer window from SceneAdItemMgr, which is asked afresh for the boost's state
 * and time left, so no timer lives here.
 */
#include "game/ui/windows/offers/SuctionWindow.h"

#include "engine/prefab/ComponentBuilder.h"
#include "game/economy/SceneAdItemMgr.h"

namespace game {

TF_REGISTER_COMPONENT(SuctionWindow)

bool SuctionWindow::IsRunning() const {
    return SceneAdItemMgr::Instance().IsWoodNewLine();
}

float SuctionWindow::Remaining() const {
    return SceneAdItemMgr::Instance().GetCurNewLineTime();
}

void SuctionWindow::StartReward() {
    SceneAdItemMgr::Instance().StateWoodNewLine();
}

}  // namespace game
