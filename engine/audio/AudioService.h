#pragma once

#include <string_view>

namespace tf {

// What the game asks of sound: one music track and overlapping effects, by resource path
// ("Sound/Casual Game Music 19"). A clip that does not exist makes Play return false without a
// log line, so the caller reports it in its own words. Volumes are 0..1; muting keeps them.
class AudioService {
  public:
    virtual ~AudioService() = default;

    // Starts `clip` as the music, replacing what plays. Returns false when it cannot be loaded.
    virtual bool PlayMusic(std::string_view clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    // Length of the current music track in seconds (0 when none or unknown).
    virtual double MusicLength() const = 0;
    // Plays `clip` once; effects overlap. Returns false when it cannot be loaded.
    virtual bool PlayEffect(std::string_view clip) = 0;

    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetEffectsVolume(float volume) = 0;
    virtual void SetMusicMuted(bool muted) = 0;
    virtual void SetEffectsMuted(bool muted) = 0;

    // The service in use: the platform's when a window runs, else a silent one.
    static AudioService& Current();
    // nullptr restores the silent service. The caller keeps `service` alive while it is set.
    static void SetCurrent(AudioService* service);
};

}  // namespace tf
