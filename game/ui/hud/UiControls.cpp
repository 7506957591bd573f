/*
 * Null-tolerant helpers for writing state to controls, which spare the engine repeated activations
 * and text updates that would change nothing. PlayPress is the exception: it takes a reference and
 * needs a live transform.
 */
#include "game/ui/hud/UiControls.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/LangProxy.h"
#include "game/ui/framework/SoundMgr.h"
#include "game/ui/framework/UIUtil.h"

namespace game::ui_controls {

void Show(tf::GameObject* go, bool visible) {
    if (go != nullptr && go->activeSelf() != visible) {
        go->SetActive(visible);
    }
}

void Show(tf::Component* control, bool visible) {
    if (control != nullptr) {
        Show(&control->gameObject(), visible);
    }
}

bool IsShown(const tf::Component* control) {
    return control != nullptr && control->gameObject().activeSelf();
}

void PlayPress(tf::Transform& transform) {
    // A quick second tap would otherwise leave two sequences scaling the same object. SetTarget
    // below ties the new sequence to that object, so the next tap can find and stop it.
    tf::KillTweens(&transform.gameObject());
    tf::Tween sequence = tf::DOSequence();
    sequence.Append(tf::DOScale(transform, 0.9f, 0.1f).SetEase(tf::Ease::Linear));
    sequence.Append(tf::DOScale(transform, 1.1f, 0.1f).SetEase(tf::Ease::Linear));
    sequence.Append(tf::DOScale(transform, 1.0f, 0.1f).SetEase(tf::Ease::Linear));
    tf::Transform* target = &transform;
    sequence.SetTarget(&transform.gameObject()).SetUpdate(true).OnComplete([target] {
        target->SetLocalScale(glm::vec3(1.0f));
    });
}

void PlaySound(SoundType sound) {
    if (SoundMgr* player = SoundMgr::Instance()) {
        player->PlaySound(sound);
    }
}

void SetText(tf::Text* text, std::string_view value) {
    if (text == nullptr) {
        return;
    }
    const auto* proxy = text->gameObject().GetComponent<LangProxy>();
    // A text with a format is rewritten each time, since an equal key does not prove that the
    // filled-in values are equal too.
    if (proxy != nullptr && proxy->isDynamic && !proxy->hasFormat && proxy->langKey == value) {
        return;
    }
    UIUtil::SetText(text, value);
}

}  // namespace game::ui_controls
