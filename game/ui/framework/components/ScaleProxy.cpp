/*
 * Plays a pop-in on its object when it is enabled, or on demand through Play, and keeps the
 * sequence in tween_ so that a running one can be replaced or asked about.
 */
#include "game/ui/framework/components/ScaleProxy.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void ScaleProxy::OnEnable() {
    Play();
}

void ScaleProxy::Play() {
    tween_.Kill(false);
    tf::Transform& t = transform();
    // Zeroed before the sequence starts, so the object stays out of sight during delayTime.
    t.SetLocalScale(glm::vec3(0.0f));
    tween_ = tf::DOSequence()
                 .AppendInterval(delayTime)
                 .Append(tf::DOScale(t, scale, Time * 0.5f))
                 .Append(tf::DOScale(t, 1.0f, Time * 0.5f))
                 .SetTarget(&gameObject());
}

TF_REGISTER_COMPONENT(ScaleProxy, [](auto& t) {
    t.Field("scale", &ScaleProxy::scale)
        .Field("delayTime", &ScaleProxy::delayTime)
        .Field("Time", &ScaleProxy::Time);
})

}  // namespace game
