/*
 * Registers GameOverWindow as a component; its class adds just a name.
 */
#include "game/ui/windows/states/GameOverWindow.h"

#include "engine/prefab/ComponentBuilder.h"

namespace game {

TF_REGISTER_COMPONENT(GameOverWindow)

}  // namespace game
