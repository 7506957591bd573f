#include "game/ui/framework/MsgTipWindow.h"

#include "engine/prefab/ComponentBuilder.h"
#include "game/ui/framework/QuillMsgTipWindow.h"

namespace game {

TF_REGISTER_COMPONENT(MsgTipWindow, [](auto& t) { t.Field("closeTime", &MsgTipWindow::closeTime); })
TF_REGISTER_COMPONENT(QuillMsgTipWindow,
                      [](auto& t) { t.Field("closeTime", &QuillMsgTipWindow::closeTime); })

}  // namespace game
