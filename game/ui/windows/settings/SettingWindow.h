#pragma once

#include <string_view>

#include "game/core/MsgValue.h"
#include "game/ui/framework/BaseWindowWrapper.h"

namespace tf {
class Button;
class Image;
class Text;
}  // namespace tf

namespace game {

// The settings: sound effects and music on or off, and the language. With the developer flag
// (--dev) every fifth press of the sound switch grants a fortune and every fifth press of the
// music switch finishes the tutorial and maxes every station and world (testing aids).
class SettingWindow : public BaseWindowWrapper<SettingWindow> {
  public:
    static constexpr std::string_view kWindowName = "SettingWindow";

    tf::Button* btnClose = nullptr;
    tf::Button* btnSound = nullptr;
    tf::Image* imgSound = nullptr;
    tf::Button* btnMusic = nullptr;
    tf::Image* imgMusic = nullptr;
    tf::Button* btnLanguage = nullptr;
    tf::Text* txtLanguage = nullptr;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OnSoundClick();
    void OnMusicClick();
    void OnLanguageClick();
    void OnCloseClick();

  private:
    void RefreshIcons();
    void RefreshLanguage();
    void OnLangChange(MsgArgs args);

    int soundPresses_ = 0;
    int musicPresses_ = 0;
};

}  // namespace game
