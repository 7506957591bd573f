/*
 * Translates one text control and repeats that on each language change. Awake picks the key, Apply
 * looks it up in RefLanguage and writes the text, and Listen registers the handler that calls
 * Apply again until OnDestroy removes it.
 */
#include "game/ui/framework/LangProxy.h"

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/data/RefLanguage.h"

namespace game {

void LangProxy::Awake() {
    tf::Text* text = gameObject().GetComponent<tf::Text>();
    if (text == nullptr) {
        return;
    }
    txt = text;
    // Text assigned by code is left alone. Otherwise the authored text serves as the key, and it
    // must be read before Apply overwrites it.
    if (!isDynamic) {
        langKey = key.empty() ? text->text() : key;
        Apply();
    }
    Listen();
}

void LangProxy::Apply() {
    tf::Text* text = txt.get();
    if (text == nullptr) {
        return;
    }
    text->SetText(hasFormat ? RefLanguage::GetValueParam(langKey, langValue)
                            : RefLanguage::GetValue(langKey));
}

void LangProxy::Listen() {
    if (listening_) {
        return;
    }
    listening_ = true;
    Send::RegisterMsg(SendType::LangChange,
                      BroadcastCallBack::Bind<&LangProxy::OnLangChange>(this));
}

// A destroyed control must not be reached by the next language change.
void LangProxy::OnDestroy() {
    // Send may already be gone at shutdown, hence the Exists test.
    if (listening_ && Send::Exists()) {
        Send::UnregisterMsg(SendType::LangChange,
                            BroadcastCallBack::Bind<&LangProxy::OnLangChange>(this));
    }
    listening_ = false;
}

void LangProxy::OnLangChange(MsgArgs) {
    Apply();
}

TF_REGISTER_COMPONENT(LangProxy, [](auto& t) { t.Field("key", &LangProxy::key); })

}  // namespace game
