#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

namespace tf::platform {

// A showcase button that shows each click: the button's image swaps to `pressedSprite` and
// the label to `pressedText`, and back on the next click.
class ShowcaseToggle : public Component {
  public:
    std::string_view TypeName() const override { return "ShowcaseToggle"; }

    std::string pressedSprite;
    std::string pressedText;
    Handle<Text> label;

    void Start() override;

  private:
    void Toggle();
    bool on_ = false;
    std::string restSprite_;
    std::string restText_;
};

}  // namespace tf::platform
