#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/core/MsgValue.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/framework/SystemLanguage.h"

namespace tf {
class Button;
class GameObject;
}  // namespace tf

namespace game {

// The language list: one button per offered language, in the language manager's order, each
// showing the language's own name; the current one is highlighted.
class LanguageWindow : public BaseWindowWrapper<LanguageWindow> {
  public:
    static constexpr std::string_view kWindowName = "LanguageWindow";

    tf::Button* btnClose = nullptr;
    tf::GameObject* itemTemplate = nullptr;
    struct Item {
        SystemLanguage language;
        tf::Handle<tf::GameObject> go;
    };
    std::vector<Item> items;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    // Picks a language as its button would.
    void Choose(SystemLanguage language);

  private:
    void BuildItems();
    void RefreshSelection();
    void OnLangChange(MsgArgs args);
};

}  // namespace game
