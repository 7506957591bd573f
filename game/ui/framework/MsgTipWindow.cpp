/*
 * Registers the message tip component and exposes closeTime as a named field.
 */
#include "game/ui/framework/MsgTipWindow.h"

#include "engine/prefab/ComponentBuilder.h"

namespace game {

TF_REGISTER_COMPONENT(MsgTipWindow, [](auto& t) { t.Field("closeTime", &MsgTipWindow::closeTime); })

}  // namespace game
