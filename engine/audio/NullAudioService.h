#pragma once

#include <string>

#include "engine/audio/AudioService.h"

namespace tf {

// Plays nothing, but answers like a real device: a clip plays only if its file exists, so a
// headless run reports missing sounds exactly as a windowed one does.
class NullAudioService : public AudioService {
  public:
    bool PlayMusic(std::string_view clip, bool loop) override;
    void StopMusic() override { music_.clear(); }
    double MusicLength() const override { return 0.0; }
    bool PlayEffect(std::string_view clip) override;
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }
    void SetEffectsVolume(float volume) override { effectsVolume_ = volume; }
    void SetMusicMuted(bool muted) override { musicMuted_ = muted; }
    void SetEffectsMuted(bool muted) override { effectsMuted_ = muted; }

    const std::string& music() const { return music_; }
    bool musicLoops() const { return loop_; }
    int effectsPlayed() const { return effectsPlayed_; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    bool musicMuted() const { return musicMuted_; }
    bool effectsMuted() const { return effectsMuted_; }

  private:
    std::string music_;
    bool loop_ = false;
    int effectsPlayed_ = 0;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    bool musicMuted_ = false;
    bool effectsMuted_ = false;
};

}  // namespace tf
