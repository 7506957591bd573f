#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "game/core/SingletonMonoBehavior.h"
#include "game/ui/framework/SoundType.h"

namespace game {

// Plays the one looping music track and the short effects. An effect that started less than
// `playCD` seconds of game time ago is not started again (a double tap clicks once).
class SoundMgr : public SingletonMonoBehavior<SoundMgr> {
  public:
    static constexpr const char* kName = "SoundMgr";

    tf::Handle<tf::GameObject> soundSource;  // "soundGo", the effects player
    tf::Handle<tf::GameObject> bgSource;     // "musicBg", the music player
    std::map<std::string, double, std::less<>> playRecord;
    float playCD = 0.1f;

    void Start() override;

    void PlayMusic(std::string_view _name);
    void PlaySound(SoundType soundType);
    double GetMusicLength() const;
    void SetMusicVol(float vol, bool close);
    void SetSoundVo(float vol, bool close);

    float musicVolume() const { return musicVolume_; }
    float soundVolume() const { return soundVolume_; }

  private:
    float musicVolume_ = 1.0f;
    float soundVolume_ = 1.0f;
};

}  // namespace game
