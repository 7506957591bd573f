#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace tf {

struct SpriteInfo;

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

// A sprite from an atlas drawn in the rectangle: whole, 9-sliced, or filled to an amount
// (progress bars, countdown rings).
class Image : public Graphic {
  public:
    Image() { SetKind(ComponentKind::Image); }
    std::string atlas = "UI";
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0: from the left / bottom / top (radial); 1: from the right / top
    bool fillClockwise = true;
    bool preserveAspect = false;

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name);
    void SetSprite(std::string atlasName, std::string name);
    // The sprite's atlas entry, or nullptr when there is none (logged once per name).
    const SpriteInfo* spriteInfo() const;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    void SetNativeSize();
    glm::vec2 PreferredSize() const override;

  private:
    std::string sprite_;
    float fillAmount_ = 1.0f;
    mutable const SpriteInfo* cached_ = nullptr;
    mutable bool cacheValid_ = false;
};

}  // namespace tf
