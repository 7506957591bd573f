#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tf {
class Text;
}

namespace game {

// The localized text setters every window uses.
class UIUtil {
  public:
    // Shows the translation of `str` on `text` and keeps it translated when the language
    // changes (nothing without a text). Numbers are never keys, so they show as they are.
    static void SetText(tf::Text* text, std::string_view str);
    // The same with "{0}", "{1}", ... of the translation replaced by `objs`.
    static void SetTextFormat(tf::Text* text, std::string_view str, std::vector<std::string> objs);
};

}  // namespace game
