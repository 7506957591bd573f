/*
 * Loads and stores the player's switches and turns them into volumes. The sound and music setters
 * save the value and call ApplyVolumes, while language calls pass straight to LanguageMgr, which
 * holds the only copy.
 */
#include "game/ui/framework/SettingsMgr.h"

#include "game/core/LocalSave.h"
#include "game/ui/framework/LanguageMgr.h"
#include "game/ui/framework/SoundMgr.h"

namespace game {

void SettingsMgr::Init() {
    // The same choice as the language manager's, sent once more for what listens by now.
    SetCurLang(LanguageMgr::Instance().ChooseLanguage());
    // A missing key reads as 1, so the switch starts on; a stored value other than 1 means off.
    m_openSound = LocalSave::GetInt(SOUND_KEY, 1) == 1;
    m_openMusic = LocalSave::GetInt(MUSIC_KEY, 1) == 1;
    m_openVibrate = LocalSave::GetInt(VIBRATE_KEY, 1) == 1;
    ApplyVolumes();
}

void SettingsMgr::ApplyVolumes() {
    // Without a SoundMgr the volumes are skipped, but the switches are still kept. With music on,
    // 0.5 is passed on and used; with it off, the close flag turns it into 0.
    if (SoundMgr* sound = SoundMgr::Instance()) {
        sound->SetMusicVol(musicValue, !m_openMusic);
        sound->SetSoundVo(soundValue, !m_openSound);
    }
}

void SettingsMgr::SetOpenSound(bool on) {
    m_openSound = on;
    LocalSave::SetInt(SOUND_KEY, on ? 1 : 0);
    ApplyVolumes();
}

void SettingsMgr::SetOpenMusic(bool on) {
    m_openMusic = on;
    LocalSave::SetInt(MUSIC_KEY, on ? 1 : 0);
    ApplyVolumes();
}

void SettingsMgr::SetOpenVibrate(bool on) {
    m_openVibrate = on;
    LocalSave::SetInt(VIBRATE_KEY, on ? 1 : 0);
}

SystemLanguage SettingsMgr::CurLang() {
    return LanguageMgr::Instance().CurLang();
}

void SettingsMgr::SetCurLang(SystemLanguage language) {
    LanguageMgr::Instance().SetCurLang(language);
}

std::string SettingsMgr::GetLanguageDesc(SystemLanguage language) {
    for (const auto& [lang, name] : LanguageMgr::OfferedLanguages()) {
        if (lang == language) {
            return name;
        }
    }
    return "";
}

}  // namespace game
