// The interface's sections of the state dump: the open windows and the player's settings.
#include "game/core/StateDump.h"
#include "game/ui/framework/LanguageMgr.h"
#include "game/ui/framework/SettingsMgr.h"
#include "game/ui/framework/WindowMgr.h"

namespace game {
namespace {

// Lists the names in opening order, as openList keeps them. Without a window manager the section
// is an empty array rather than null.
void WriteWindows(nlohmann::json& document) {
    nlohmann::json open = nlohmann::json::array();
    if (WindowMgr::Exists()) {
        for (const std::string& name : WindowMgr::Instance().openList) {
            open.push_back(name);
        }
    }
    document["windows"] = open;
}

void WriteSettings(nlohmann::json& document) {
    // The section needs both managers, since the language comes from one and the switches from the
    // other; if either is absent the whole section is null.
    if (!SettingsMgr::Exists() || !LanguageMgr::Exists()) {
        document["settings"] = nullptr;
        return;
    }
    const SettingsMgr& settings = SettingsMgr::Instance();
    const SystemLanguage language = LanguageMgr::Instance().CurLang();
    document["settings"] = {{"language", static_cast<int>(language)},
                            {"languageName", SettingsMgr::GetLanguageDesc(language)},
                            {"sound", settings.OpenSound()},
                            {"music", settings.OpenMusic()},
                            {"vibrate", settings.OpenVibrate()}};
}

// Initialising these constants is what registers the two writers; nothing here reads them
// afterwards, hence the maybe_unused.
[[maybe_unused]] const bool kWindowsSection = StateDump::Register("windows", &WriteWindows);
[[maybe_unused]] const bool kSettingsSection = StateDump::Register("settings", &WriteSettings);

}  // namespace
}  // namespace game
