// Util's sprite helper, apart from the text helpers so that those build without the UI.
#include <fmt/format.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/core/LocalAssetMgr.h"
#include "game/core/Util.h"

namespace game {

void Util::SetSprite(tf::Image* image, std::string_view spriteName, std::string_view atlasName,
                     bool setNative) {
    if (image == nullptr) {
        return;
    }
    if (LocalAssetMgr::Instance().Load_UISprite(atlasName, spriteName) == nullptr) {
        tf::LogError(fmt::format("Sprite is null {}/{}", atlasName, spriteName));
        image->SetSprite(std::string(atlasName), std::string());
        return;
    }
    image->SetSprite(std::string(atlasName), std::string(spriteName));
    if (setNative) {
        image->SetNativeSize();
    }
}

}  // namespace game
