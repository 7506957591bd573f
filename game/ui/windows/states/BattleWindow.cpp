/*
 * Registers BattleWindow as a component, with no other code here.
 */
#include "game/ui/windows/states/BattleWindow.h"

#include "engine/prefab/ComponentBuilder.h"

namespace game {

TF_REGISTER_COMPONENT(BattleWindow)

}  // namespace game
