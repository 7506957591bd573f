/*
 * Registers Light so that content can set the sun's colour and intensity.
 */
#include "engine/render/Light.h"

#include "engine/prefab/ComponentBuilder.h"

namespace tf {

TF_REGISTER_COMPONENT(Light, [](auto& t) {
    t.Field("color", &Light::color).Field("intensity", &Light::intensity);
})

}  // namespace tf
