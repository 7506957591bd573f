// The localized text setters.
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"

#include "engine/ui/Text.h"
#include "game/ui/framework/LangProxy.h"
#include "game/ui/framework/UIUtil.h"

namespace game {

namespace {

// Finds the proxy on the text's object or adds one, so repeated calls on the same text share one
// LangProxy.
LangProxy& ProxyOf(tf::Text& text) {
    LangProxy* proxy = text.gameObject().GetComponent<LangProxy>();
    if (proxy == nullptr) {
        // Marked dynamic before it wakes, so it never replaces the code's text with the
        // authored one.
        auto owned = std::make_unique<LangProxy>();
        owned->isDynamic = true;
        proxy = static_cast<LangProxy*>(text.gameObject().AddComponentInstance(std::move(owned)));
    }
    // These apply to a proxy that was already there too: an authored one becomes dynamic from the
    // first call on.
    proxy->isDynamic = true;
    proxy->txt = &text;
    proxy->Listen();
    return *proxy;
}

}  // namespace

void UIUtil::SetText(tf::Text* text, std::string_view str) {
    if (text == nullptr) {
        return;
    }
    LangProxy& proxy = ProxyOf(*text);
    proxy.langKey = std::string(str);
    // Arguments left by an earlier SetTextFormat on this text are dropped before Apply runs, so
    // plain text never carries old values.
    proxy.langValue.clear();
    proxy.hasFormat = false;
    proxy.Apply();
}

void UIUtil::SetTextFormat(tf::Text* text, std::string_view str, std::vector<std::string> objs) {
    if (text == nullptr) {
        return;
    }
    LangProxy& proxy = ProxyOf(*text);
    proxy.langKey = std::string(str);
    proxy.langValue = std::move(objs);
    proxy.hasFormat = true;
    proxy.Apply();
}

}  // namespace game
