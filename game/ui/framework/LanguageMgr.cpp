/*
 * Chooses, stores and announces the current language. Init fills the offered list and passes the
 * result of ChooseLanguage to SetCurLang, which saves it, switches the RefLanguage column and
 * notifies listeners.
 */
#include "game/ui/framework/LanguageMgr.h"

#include <algorithm>

#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefLanguage.h"

namespace game {

namespace {

// Stays empty until a source is set; ChooseLanguage then falls back to DeviceLanguage.
std::function<SystemLanguage()>& DeviceSource() {
    static std::function<SystemLanguage()> source;
    return source;
}

}  // namespace

const std::vector<std::pair<SystemLanguage, std::string>>& LanguageMgr::OfferedLanguages() {
    static const std::vector<std::pair<SystemLanguage, std::string>> kLanguages = {
        {SystemLanguage::English, "English"},
        {SystemLanguage::ChineseSimplified, "简体中文"},
        {SystemLanguage::ChineseTraditional, "繁體中文"},
        {SystemLanguage::German, "Deutsch"},
        {SystemLanguage::Spanish, "Español"},
        {SystemLanguage::French, "français"},
        {SystemLanguage::Indonesian, "Bahasa Indonesia"},
        {SystemLanguage::Italian, "Italiano"},
        {SystemLanguage::Japanese, "日本語"},
        {SystemLanguage::Korean, "한국인"},
        {SystemLanguage::Portuguese, "português"},
        {SystemLanguage::Russian, "русский"},
        {SystemLanguage::Thai, "ไทย"},
        {SystemLanguage::Turkish, "Türk"},
        {SystemLanguage::Vietnamese, "Tiếng Việt"},
    };
    return kLanguages;
}

void LanguageMgr::SetDeviceLanguageSource(std::function<SystemLanguage()> source) {
    DeviceSource() = std::move(source);
}

bool LanguageMgr::Offers(SystemLanguage language) const {
    const auto& list = OfferedLanguages();
    return std::any_of(list.begin(), list.end(),
                       [language](const auto& entry) { return entry.first == language; });
}

// A stored value wins and is returned without asking Offers. On a first run, a device locale zh_CN
// gives Chinese and becomes ChineseSimplified, while Polish is not in the offered list and becomes
// English.
SystemLanguage LanguageMgr::ChooseLanguage() const {
    if (LocalSave::HasKey(kSaveKey)) {
        return static_cast<SystemLanguage>(
            LocalSave::GetInt(kSaveKey, static_cast<int>(SystemLanguage::English)));
    }
    SystemLanguage device = DeviceSource() ? DeviceSource()() : DeviceLanguage();
    if (device == SystemLanguage::Chinese) {
        device = SystemLanguage::ChineseSimplified;
    }
    return Offers(device) ? device : SystemLanguage::English;
}

void LanguageMgr::Init() {
    languageDic = OfferedLanguages();
    // This also stores a choice that came from the device, so later runs keep it even if the
    // device language changes.
    SetCurLang(ChooseLanguage());
}

void LanguageMgr::SetCurLang(SystemLanguage language) {
    curLang_ = language;
    LocalSave::SetInt(kSaveKey, static_cast<int>(language));
    // The column must change before the message goes out, since LangProxy looks its text up again
    // while handling it.
    RefLanguage::SetCurrentColumn(ColumnOf(language));
    Send::SendMsg(SendType::LangChange);
}

}  // namespace game
