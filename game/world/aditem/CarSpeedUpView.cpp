/*
 * A tap opens the racing window through SceneWindowLinks, and does nothing while no opener is set
 * there.
 */
#include "game/world/aditem/CarSpeedUpView.h"

#include "engine/prefab/ComponentBuilder.h"
#include "game/world/office/SceneWindowLinks.h"

namespace game {

TF_REGISTER_COMPONENT(CarSpeedUpView)

void CarSpeedUpView::ClickEvent() {
    if (SceneWindowLinks::Instance().openRacingWindow) {
        SceneWindowLinks::Instance().openRacingWindow();
    }
}

}  // namespace game
