/*
 * Registers the scene-wide look, from background and ambient light to fog and ground shadows, with
 * each field named after its member, so renaming one here changes the key that content has to use.
 */
#include "engine/render/RenderSettings.h"

#include "engine/prefab/ComponentBuilder.h"

namespace tf {

TF_REGISTER_COMPONENT(RenderSettings, [](auto& t) {
    t.Field("clearColor", &RenderSettings::clearColor)
        .Field("ambientSky", &RenderSettings::ambientSky)
        .Field("ambientGround", &RenderSettings::ambientGround)
        .Field("ambientIntensity", &RenderSettings::ambientIntensity)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogStart", &RenderSettings::fogStart)
        .Field("fogEnd", &RenderSettings::fogEnd)
        .Field("groundHeight", &RenderSettings::groundHeight)
        .Field("shadowStrength", &RenderSettings::shadowStrength);
})

}  // namespace tf
