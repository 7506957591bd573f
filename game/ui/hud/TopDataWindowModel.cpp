/*
 * Works out the top bar's texts and button flags from the currency and tutorial managers without
 * touching a control; the caller copies the result through Shown.
 */
#include "game/ui/hud/TopDataWindowModel.h"

#include "game/core/ToolMgr.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/TutorialMgr.h"

namespace game {

void TopDataWindowModel::Refrsh() {
    RefreshDiamon();
    RefreshGold();
    shown.addButtons =
        TutorialMgr::Instance().IsExceedTutorial(TutorialType::IdleUnlcokGantrycrane);
}

void TopDataWindowModel::RefreshGold() {
    shown.goldText = ToolMgr::Instance().ACNum(CurrencyMgr::Instance().Gold(), false, 3);
}

void TopDataWindowModel::RefreshDiamon() {
    shown.diamondText = ToolMgr::Instance().ACNum(CurrencyMgr::Instance().Diamond(), false, 3);
}

// The two flags stay opposites, so one of the two buttons is up at a time.
void TopDataWindowModel::ShowCloseShop(bool show) {
    shown.closeShop = show;
    shown.setting = !show;
}

}  // namespace game
