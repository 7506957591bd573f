#pragma once

#include <string>

#include "game/core/Singleton.h"
#include "game/ui/framework/SystemLanguage.h"

namespace game {

// The player's switches: sound effects, music and vibration (stored, default on), and the
// language. Sound and music switches set the players' volumes at once.
class SettingsMgr : public Singleton<SettingsMgr> {
  public:
    static constexpr const char* SOUND_KEY = "OpenSound";
    static constexpr const char* MUSIC_KEY = "OpenMusic";
    static constexpr const char* VIBRATE_KEY = "OpenVibrate";

    float musicValue = 0.5f;
    float soundValue = 1.0f;

    void Init();
    bool OpenSound() const { return m_openSound; }
    bool OpenMusic() const { return m_openMusic; }
    bool OpenVibrate() const { return m_openVibrate; }
    void SetOpenSound(bool on);
    void SetOpenMusic(bool on);
    void SetOpenVibrate(bool on);

    // The language, kept in step with the language manager (same key, same message).
    static SystemLanguage CurLang();
    static void SetCurLang(SystemLanguage language);
    // A language's own name, or "" when it is not offered.
    static std::string GetLanguageDesc(SystemLanguage language);

  private:
    void ApplyVolumes();

    bool m_openSound = true;
    bool m_openMusic = true;
    bool m_openVibrate = true;
};

}  // namespace game
