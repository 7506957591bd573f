#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Singleton.h"
#include "game/ui/framework/SystemLanguage.h"

namespace game {

// The current language. Every visible text is looked up in the language table by its English
// key; changing the language stores it ("CurLanguage") and sends SendType.LangChange, on which
// every live text translates itself again.
class LanguageMgr : public Singleton<LanguageMgr> {
  public:
    static constexpr const char* kSaveKey = "CurLanguage";

    // The offered languages with their own names, in the order the language window lists them.
    std::vector<std::pair<SystemLanguage, std::string>> languageDic;

    void Init();
    SystemLanguage CurLang() const { return curLang_; }
    void SetCurLang(SystemLanguage language);
    void SwitchLanguage(SystemLanguage) {}
    bool Offers(SystemLanguage language) const;

    // The stored choice, else the device's language (Chinese as Simplified), English when it
    // is not offered. Tests replace the device.
    SystemLanguage ChooseLanguage() const;
    static void SetDeviceLanguageSource(std::function<SystemLanguage()> source);

    static const std::vector<std::pair<SystemLanguage, std::string>>& OfferedLanguages();

  private:
    SystemLanguage curLang_ = SystemLanguage::English;
};

}  // namespace game
