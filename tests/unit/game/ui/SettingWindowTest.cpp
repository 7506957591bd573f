/*
 * Drives the settings window through its buttons and checks both the stored settings and what the
 * window shows. SetUp boots the economy, then the language and settings managers, and only then
 * opens the window. Press() clicks and steps the engine, and each test reads the managers or the
 * economy values afterwards. The second test covers the hidden shortcuts, which need the developer
 * flag as well as five presses of one button.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/FloorInfo.h"
#include "game/sdk/SdkSettings.h"
#include "game/ui/framework/LanguageMgr.h"
#include "game/ui/framework/SettingsMgr.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/windows/settings/LanguageWindow.h"
#include "game/ui/windows/settings/SettingWindow.h"
#include "unit/game/economy/EconomyFixture.h"

namespace {

using game::SettingWindow;

class SettingWindowTest : public economy_test::EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Boot();
        game::LanguageMgr::Instance().Init();
        game::SettingsMgr::Instance().Init();
        game::WindowMgr::Instance().OpenWindow<SettingWindow>();
        window = SettingWindow::Instance();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // The developer flag is set through a static call and outlives the fixture, so it is
        // cleared here; left on, it would switch the shortcuts on for later tests.
        game::SdkSettings::SetDeveloper(false);
        EconomyFixture::TearDown();
    }
    // Presses one at a time, past the click sound's cool-down.
    void Press(tf::Button* button, int times) {
        for (int i = 0; i < times; ++i) {
            button->Click();
            engine.Step(0.2);
        }
    }

    tf::Engine engine;
    SettingWindow* window = nullptr;
};

TEST_F(SettingWindowTest, TheSwitchesToggleTheirSettingAndIcon) {
    EXPECT_EQ(window->imgSound->sprite(), "UI_btn_sound_on");
    EXPECT_EQ(window->txtLanguage->text(), "English");
    Press(window->btnSound, 1);
    EXPECT_FALSE(game::SettingsMgr::Instance().OpenSound());
    EXPECT_EQ(window->imgSound->sprite(), "UI_btn_sound_off");
    Press(window->btnMusic, 1);
    EXPECT_FALSE(game::SettingsMgr::Instance().OpenMusic());
    EXPECT_EQ(window->imgMusic->sprite(), "sound03_off");
    Press(window->btnLanguage, 1);
    EXPECT_TRUE(game::WindowMgr::Instance().IsOpen<game::LanguageWindow>());
    game::LanguageWindow::Instance()->Choose(game::SystemLanguage::German);
    EXPECT_EQ(window->txtLanguage->text(), "Deutsch");
}

TEST_F(SettingWindowTest, DeveloperShortcutsNeedTheFlagAndEveryFifthPress) {
    const double gold = Currency().Gold();
    Press(window->btnSound, 5);
    Press(window->btnMusic, 5);
    EXPECT_EQ(Currency().Gold(), gold) << "no shortcut without --dev";
    EXPECT_NE(Tutorial().TutorialProgress(), game::TutorialType::End);

    game::SdkSettings::SetDeveloper(true);
    // Four presses must change nothing and the next one must pay out. This holds whether or not
    // the five presses made without the flag were counted: 5 + 4 = 9 is no multiple of five, 5 + 5
    // = 10 is.
    Press(window->btnSound, 4);
    EXPECT_EQ(Currency().Gold(), gold);
    Press(window->btnSound, 1);
    EXPECT_GE(Currency().Gold(), 1e65);
    EXPECT_GE(Currency().Diamond(), 10000.0);
    Press(window->btnMusic, 5);
    EXPECT_EQ(Tutorial().TutorialProgress(), game::TutorialType::End);
    EXPECT_EQ(Station(1, 1)->FloorLevel(), game::FloorInfo::MaxLevel);
}

}  // namespace
