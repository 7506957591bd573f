/*
 * Covers how a language is chosen, stored and applied to live texts, and how the sound settings
 * reach the audio device. The fixture opens preferences in a temporary directory, loads the
 * reference data, and installs a fake audio service and a device language that each test can set.
 * Tests then drive the singletons and read the results from texts, saved values or the recorded
 * audio calls. Because those singletons and services are global, teardown has to detach and reset
 * them after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/LocalSave.h"
#include "game/core/Singleton.h"
#include "game/data/RefDataMgr.h"
#include "game/data/RefLanguage.h"
#include "game/ui/framework/LangProxy.h"
#include "game/ui/framework/LanguageMgr.h"
#include "game/ui/framework/SettingsMgr.h"
#include "game/ui/framework/SoundMgr.h"
#include "game/ui/framework/UIUtil.h"
#include "support/TempDir.h"

namespace game {
namespace {

// Records what the game asks of the audio device.
class FakeAudio : public tf::AudioService {
  public:
    bool PlayMusic(std::string_view clip, bool loop) override {
        // The view is copied into a string, since the caller's characters need not outlive the
        // call.
        music = std::string(clip);
        looping = loop;
        return true;
    }
    void StopMusic() override {}
    double MusicLength() const override { return 0.0; }
    bool PlayEffect(std::string_view clip) override {
        effects.emplace_back(clip);
        return true;
    }
    void SetMusicVolume(float v) override { musicVolume = v; }
    void SetEffectsVolume(float v) override { effectsVolume = v; }
    // The mute calls are ignored, so the tests see a switched-off sound only through its volume.
    void SetMusicMuted(bool) override {}
    void SetEffectsMuted(bool) override {}

    std::string music;
    bool looping = false;
    std::vector<std::string> effects;
    // Starts at -1, which no test expects as a volume, so a value of 0 proves that the setter was
    // called.
    float musicVolume = -1.0f;
    float effectsVolume = -1.0f;
};

class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Preferences open first because the language and the switches are stored through them.
        tf::Prefs().Open(dir_.Path());
        RefDataMgr::ClearAll();
        RefDataMgr::Instance().LoadAllNow();
        tf::AudioService::SetCurrent(&audio_);
        // The lambda captures this and reads device_ when called, so a test can change the device
        // language after SetUp.
        LanguageMgr::SetDeviceLanguageSource([this] { return device_; });
    }
    void TearDown() override {
        // The language source and the audio pointer both refer to members of this fixture, so they
        // are cleared before the fixture is destroyed.
        LanguageMgr::SetDeviceLanguageSource(nullptr);
        tf::AudioService::SetCurrent(nullptr);
        // The current column is static state; left as it is, the last language chosen here would
        // carry over into the next test.
        RefLanguage::SetCurrentColumn(LangColumn::Key);
        ResetAllSingletons();
        RefDataMgr::ClearAll();
        // Preferences close here, before dir_ is destroyed along with the other members.
        tf::Prefs().Close();
        tf::Time::Reset();
    }
    static std::string In(const char* key, LangColumn column) {
        return RefLanguage::Translate(key, column);
    }
    // Creates a label on its own object; the scene holds it, so the returned pointer is valid only
    // until that object is destroyed.
    tf::Text* NewText(const char* authored = "") {
        tf::GameObject* go = tf::GameObject::Create("Label");
        auto* text = go->AddComponent<tf::Text>();
        text->SetText(authored);
        return text;
    }

    tf::test::TempDir dir_;
    tf::Engine engine_;
    FakeAudio audio_;
    SystemLanguage device_ = SystemLanguage::English;
};

TEST_F(LocalizationTest, TheFirstStartTakesTheDeviceLanguageWhenItIsOffered) {
    struct Case {
        SystemLanguage device;
        SystemLanguage chosen;
        LangColumn column;
    };
    const Case cases[] = {
        {SystemLanguage::Portuguese, SystemLanguage::Portuguese, LangColumn::PT},
        {SystemLanguage::Polish, SystemLanguage::English, LangColumn::Key},
        {SystemLanguage::Chinese, SystemLanguage::ChineseSimplified, LangColumn::CN},
        {SystemLanguage::ChineseTraditional, SystemLanguage::ChineseTraditional, LangColumn::ZH_TW},
        {SystemLanguage::Unknown, SystemLanguage::English, LangColumn::Key},
    };
    // The cases cover an offered language, plain Chinese resolving to the simplified form, and
    // Polish and Unknown falling back to English, whose column is the key itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        // Without this, the choice saved by the previous case would win and the device language
        // would not be consulted.
        LocalSave::DeleteAll();
        device_ = c.device;
        LanguageMgr::Instance().Init();
        EXPECT_EQ(LanguageMgr::Instance().CurLang(), c.chosen);
        EXPECT_EQ(RefLanguage::GetValue("Settings"), In("Settings", c.column));
        EXPECT_EQ(LocalSave::GetInt(LanguageMgr::kSaveKey), static_cast<int>(c.chosen));
    }
    // Once stored, the choice wins over the device.
    device_ = SystemLanguage::Thai;
    // The last case, Unknown, stored English, so Init keeps English although the device now
    // reports Thai.
    LanguageMgr::Instance().Init();
    EXPECT_EQ(LanguageMgr::Instance().CurLang(), SystemLanguage::English);
    EXPECT_EQ(LanguageMgr::Instance().languageDic.size(), 15u);
}

TEST_F(LocalizationTest, LocaleNamesMapToLanguages) {
    // The encoding suffix is ignored, and the region matters for Chinese, where TW selects the
    // traditional form. Polish is recognised here even though the game does not offer it; the
    // fallback belongs to LanguageMgr.
    EXPECT_EQ(LanguageFromLocale("pt_BR.UTF-8"), SystemLanguage::Portuguese);
    EXPECT_EQ(LanguageFromLocale("zh_TW.UTF-8"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LanguageFromLocale("zh_CN"), SystemLanguage::Chinese);
    EXPECT_EQ(LanguageFromLocale("ja"), SystemLanguage::Japanese);
    EXPECT_EQ(LanguageFromLocale("pl_PL"), SystemLanguage::Polish);
    EXPECT_EQ(LanguageFromLocale("xx"), SystemLanguage::Unknown);
}

TEST_F(LocalizationTest, ALanguageChangeTranslatesEveryLiveTextAgainWithItsArguments) {
    LanguageMgr::Instance().Init();
    tf::Text* authored = NewText("Settings");
    // The three ways a text becomes translatable are covered: a LangProxy on an authored text,
    // SetText with a key, and SetTextFormat with a key and arguments.
    authored->gameObject().AddComponent<LangProxy>();
    tf::Text* plain = NewText();
    UIUtil::SetText(plain, "Sound");
    tf::Text* formatted = NewText();
    UIUtil::SetTextFormat(formatted, "Get {0} Cash!", {"12.5K"});
    tf::Text* number = NewText();
    // Digits have no translation, so this text must come through each language change unaltered.
    UIUtil::SetText(number, "1234");
    EXPECT_EQ(authored->text(), "Settings");
    EXPECT_EQ(formatted->text(), "Get 12.5K Cash!");

    // Several languages in a row show that each change starts from the original key, not from the
    // text on display; a Russian string could not be looked up to get the Japanese one.
    for (auto [language, column] : {std::pair{SystemLanguage::Russian, LangColumn::RU},
                                    std::pair{SystemLanguage::Japanese, LangColumn::JA},
                                    std::pair{SystemLanguage::Thai, LangColumn::TH}}) {
        SettingsMgr::SetCurLang(language);
        EXPECT_EQ(authored->text(), In("Settings", column));
        EXPECT_EQ(plain->text(), In("Sound", column));
        EXPECT_EQ(formatted->text(), RefLanguage::FormatArgs(In("Get {0} Cash!", column),
                                                             std::vector<std::string>{"12.5K"}));
        // Checked separately, so that a translation which lost its placeholder would be caught
        // even though both sides of the comparison above would agree.
        EXPECT_NE(formatted->text().find("12.5K"), std::string::npos);
        EXPECT_EQ(number->text(), "1234");
    }
    // A destroyed text is no longer reached.
    tf::DestroyImmediate(&plain->gameObject());
    SettingsMgr::SetCurLang(SystemLanguage::German);
    EXPECT_EQ(authored->text(), In("Settings", LangColumn::DE));
}

TEST_F(LocalizationTest, SwitchesAreStoredAndSetTheVolumes) {
    LanguageMgr::Instance().Init();
    SettingsMgr& settings = SettingsMgr::Instance();
    settings.Init();
    EXPECT_TRUE(settings.OpenSound());
    EXPECT_TRUE(settings.OpenMusic());
    // Music that is switched on plays at half volume, while effects play at full volume.
    EXPECT_FLOAT_EQ(audio_.musicVolume, 0.5f);
    EXPECT_FLOAT_EQ(audio_.effectsVolume, 1.0f);
    settings.SetOpenSound(false);
    EXPECT_FLOAT_EQ(audio_.effectsVolume, 0.0f);
    settings.SetOpenMusic(false);
    EXPECT_FLOAT_EQ(audio_.musicVolume, 0.0f);
    settings.SetOpenVibrate(false);

    // Drops the settings held in memory, so the values read below can only come from the
    // preferences store.
    ResetAllSingletons();
    SettingsMgr::Instance().Init();
    EXPECT_FALSE(SettingsMgr::Instance().OpenSound());
    EXPECT_FALSE(SettingsMgr::Instance().OpenMusic());
    EXPECT_FALSE(SettingsMgr::Instance().OpenVibrate());
    EXPECT_FLOAT_EQ(audio_.musicVolume, 0.0f);
    EXPECT_EQ(SettingsMgr::GetLanguageDesc(SystemLanguage::Thai), "ไทย");
    EXPECT_EQ(SettingsMgr::GetLanguageDesc(SystemLanguage::Polish), "");
}

TEST_F(LocalizationTest, AnEffectStartsAtMostOncePerTenthOfASecondOfGameTime) {
    SoundMgr* sound = SoundMgr::Instance();
    // Sets the game clock directly, so the cool-down is tested without stepping the engine or
    // waiting in real time.
    const auto at = [](double t) { tf::Time::Mutable().time = t; };
    at(10.0);
    sound->PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    at(10.05);
    sound->PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    sound->PlaySound(SoundType::SFX_Powerup_Rich_1);  // its own cool-down
    // 0.11 seconds after the first start, but only 0.06 after the refused call at 10.05: a refused
    // call must not restart the cool-down.
    at(10.11);
    sound->PlaySound(SoundType::SFX_UI_Button_Click_Open_1);
    // Three starts from four calls, each clip name carrying the "Sound/" prefix.
    EXPECT_EQ(audio_.effects, (std::vector<std::string>{"Sound/SFX_UI_Button_Click_Open_1",
                                                        "Sound/SFX_Powerup_Rich_1",
                                                        "Sound/SFX_UI_Button_Click_Open_1"}));
    sound->PlayMusic("Casual Game Music 19");
    EXPECT_EQ(audio_.music, "Sound/Casual Game Music 19");
    EXPECT_TRUE(audio_.looping);
}

}  // namespace
}  // namespace game
