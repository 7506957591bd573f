#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/MsgValue.h"

namespace tf {
class Text;
}

namespace game {

// Keeps a text control in the current language. A layout's authored English text (or `key`)
// is translated when the control is created; code sets texts through UIUtil::SetText /
// SetTextFormat, which record the key and the format arguments here. Every language change
// (SendType.LangChange) translates the text again, with its arguments.
class LangProxy : public tf::Component {
  public:
    std::string key;                     // optional key authored in the layout
    std::string langKey;                 // the key in use
    std::vector<std::string> langValue;  // format arguments, or none
    bool hasFormat = false;              // langValue applies (it may be an empty list)
    bool isDynamic = false;              // code assigned the text
    tf::Handle<tf::Text> txt;

    // Sets the control's text to the translation of `langKey` (formatted when it has values).
    void Apply();
    // Starts following language changes (once).
    void Listen();

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnLangChange(MsgArgs args);
    bool listening_ = false;
};

}  // namespace game
