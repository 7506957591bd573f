#include "game/ui/hud/TopDataWindow.h"

#include "engine/prefab/ComponentBuilder.h"

namespace game {

TF_REGISTER_COMPONENT(TopDataWindow)

}  // namespace game
