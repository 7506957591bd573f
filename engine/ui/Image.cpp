/*
 * Keeps an image's sprite name and fill amount, and resolves the name to an atlas entry when it is
 * first needed. The setters drop the cached entry or bump the visual version, and sizing methods
 * read the entry through spriteInfo.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/ui/SpriteAtlas.h"

namespace tf {

void Image::SetSprite(std::string name) {
    if (name == sprite_) {
        return;
    }
    sprite_ = std::move(name);
    cacheValid_ = false;
    MarkVisualChanged();
}

void Image::SetSprite(std::string atlasName, std::string name) {
    if (atlasName != atlas) {
        atlas = std::move(atlasName);
        // The cache is dropped here because SetSprite returns early when the new atlas is asked
        // for a sprite of the same name.
        cacheValid_ = false;
    }
    SetSprite(std::move(name));
    MarkVisualChanged();
}

const SpriteInfo* Image::spriteInfo() const {
    if (!cacheValid_) {
        // A failed lookup is cached as nullptr as well, so a missing sprite is not searched for
        // again on every call.
        cached_ = sprite_.empty() ? nullptr : SpriteAtlasLibrary::Instance().Find(atlas, sprite_);
        cacheValid_ = true;
    }
    return cached_;
}

void Image::SetFillAmount(float amount) {
    // Clamping before the comparison means that setting 1.5 on a full image counts as no change.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount != fillAmount_) {
        fillAmount_ = amount;
        MarkVisualChanged();
    }
}

glm::vec2 Image::PreferredSize() const {
    const SpriteInfo* s = spriteInfo();
    // Without a sprite the image asks for the size it already has.
    return s != nullptr ? s->size() : Graphic::PreferredSize();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const SpriteInfo* s = spriteInfo();
    // Both the rectangle and the sprite are needed; otherwise the current size is kept.
    if (rt != nullptr && s != nullptr) {
        rt->SetSizeWithCurrentAnchors(0, s->size().x);
        rt->SetSizeWithCurrentAnchors(1, s->size().y);
    }
}

TF_REGISTER_COMPONENT(Image, [](auto& t) {
    // Sprite and fillAmount are registered with their setters, which keep the cache and visual
    // version in step. The cast selects the SetSprite overload that takes only a name.
    t.Field("color", &Image::color)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("atlas", &Image::atlas)
        .Property("sprite", &Image::sprite,
                  static_cast<void (Image::*)(std::string)>(&Image::SetSprite))
        .Field("type", &Image::type)
        // "type" names the component in content, so content sets the image type by this name.
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Field("preserveAspect", &Image::preserveAspect);
})

}  // namespace tf
