/*
 * Binds each layout key to the WindowInfo member of the same name, so a key changed here no longer
 * matches layouts that still use the old one.
 */
#include "game/ui/framework/WindowInfo.h"

#include "engine/prefab/ComponentBuilder.h"

namespace game {

TF_REGISTER_COMPONENT(WindowInfo, [](auto& t) {
    t.Field("windowType", &WindowInfo::windowType)
        .Field("openAnimType", &WindowInfo::openAnimType)
        .Field("closeAnimType", &WindowInfo::closeAnimType)
        .Field("animTime", &WindowInfo::animTime)
        .Field("closeOnEmpty", &WindowInfo::closeOnEmpty)
        .Field("mask", &WindowInfo::mask)
        .Field("defaultPos", &WindowInfo::defaultPos)
        .Field("openPos", &WindowInfo::openPos)
        .Field("group", &WindowInfo::group);
})

}  // namespace game
