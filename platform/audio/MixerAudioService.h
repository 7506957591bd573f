#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioService.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace tf::platform {

// Sound through SDL2_mixer: one streamed music track and effects on a pool of channels, so
// they overlap. Clips are decoded once and kept. Without a usable audio device it stays
// silent (one warning) but still answers whether a clip exists.
class MixerAudioService : public AudioService {
  public:
    MixerAudioService();
    ~MixerAudioService() override;
    MixerAudioService(const MixerAudioService&) = delete;
    MixerAudioService& operator=(const MixerAudioService&) = delete;

    bool open() const { return open_; }

    bool PlayMusic(std::string_view clip, bool loop) override;
    void StopMusic() override;
    double MusicLength() const override;
    bool PlayEffect(std::string_view clip) override;
    void SetMusicVolume(float volume) override;
    void SetEffectsVolume(float volume) override;
    void SetMusicMuted(bool muted) override;
    void SetEffectsMuted(bool muted) override;

  private:
    void ApplyVolumes();

    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const;
    };
    struct MusicDeleter {
        void operator()(Mix_Music* m) const;
    };

    bool open_ = false;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> effects_;
    std::unique_ptr<Mix_Music, MusicDeleter> music_;
    std::string musicClip_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    bool musicMuted_ = false;
    bool effectsMuted_ = false;
};

}  // namespace tf::platform
