#include "game/ui/hud/MainWindow.h"

#include "engine/prefab/ComponentBuilder.h"

namespace game {

TF_REGISTER_COMPONENT(MainWindow)

}  // namespace game
