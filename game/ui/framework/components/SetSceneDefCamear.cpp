#include "game/ui/framework/components/SetSceneDefCamear.h"

#include "engine/prefab/ComponentBuilder.h"

namespace game {

// World-space canvases of this engine always draw and take pointers through the main camera,
// so there is no canvas camera to fill in; the component stays so that content can say it.
void SetSceneDefCamear::OnEnable() {}

TF_REGISTER_COMPONENT(SetSceneDefCamear)

}  // namespace game
