/*
 * Flips a button between the look it had at Start and a pressed look, one click at a time; image,
 * label and button are each looked up and skipped when absent.
 */
#include "platform/showcase/ShowcaseToggle.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tf::platform {

// Saves the resting look before connecting the click listener, because Toggle needs it to switch
// back.
void ShowcaseToggle::Start() {
    if (auto* image = gameObject().GetComponent<Image>()) {
        restSprite_ = image->sprite();
    }
    if (Text* text = label.get()) {
        restText_ = text->text();
    }
    if (auto* button = gameObject().GetComponent<Button>()) {
        // The lambda keeps a raw this, so the component must still exist whenever the button calls
        // it.
        button->AddListener([this] { Toggle(); });
    }
}

void ShowcaseToggle::Toggle() {
    on_ = !on_;
    if (auto* image = gameObject().GetComponent<Image>()) {
        image->SetSprite(on_ ? pressedSprite : restSprite_);
    }
    if (Text* text = label.get()) {
        text->SetText(on_ ? pressedText : restText_);
    }
}

TF_REGISTER_COMPONENT(ShowcaseToggle, [](auto& t) {
    t.Field("pressedSprite", &ShowcaseToggle::pressedSprite)
        .Field("pressedText", &ShowcaseToggle::pressedText)
        .Field("label", &ShowcaseToggle::label);
})

}  // namespace tf::platform
