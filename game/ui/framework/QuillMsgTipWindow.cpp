/*
 * Registers this tip under its own component name, with closeTime as a named field.
 */
#include "game/ui/framework/QuillMsgTipWindow.h"

#include "engine/prefab/ComponentBuilder.h"

namespace game {

TF_REGISTER_COMPONENT(QuillMsgTipWindow,
                      [](auto& t) { t.Field("closeTime", &QuillMsgTipWindow::closeTime); })

}  // namespace game
