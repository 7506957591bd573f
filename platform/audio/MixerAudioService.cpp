/*
 * Plays one music track and overlapping sound effects through SDL2_mixer. The constructor sets
 * open_ only once the device works, and the playing methods use it to stay silent while still
 * reporting whether a clip resolves to a file. Volume and mute settings are stored first and then
 * pushed by ApplyVolumes, so they are kept even without a device. Decoded effects stay cached
 * until destruction, while only the latest music track is held.
 */
#include "platform/audio/MixerAudioService.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace tf::platform {

namespace {
constexpr int kEffectChannels = 16;

// Converts 0..1 to the mixer's integer scale, whose maximum is 128: 0.5 gives 64, and values
// outside the range are clamped.
int MixVolume(float volume, bool muted) {
    return muted ? 0
                 : static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

void MixerAudioService::ChunkDeleter::operator()(Mix_Chunk* c) const {
    Mix_FreeChunk(c);
}
void MixerAudioService::MusicDeleter::operator()(Mix_Music* m) const {
    Mix_FreeMusic(m);
}

MixerAudioService::MixerAudioService() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(fmt::format("No audio device ({}); the game runs silent", SDL_GetError()));
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        LogWarning(fmt::format("No audio device ({}); the game runs silent", Mix_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kEffectChannels);
    // Has to be set before ApplyVolumes, which returns early while open_ is false.
    open_ = true;
    ApplyVolumes();
}

MixerAudioService::~MixerAudioService() {
    if (!open_) {
        return;
    }
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // Music and chunks are freed here, before the mixer closes; left to the member destructors,
    // they would be freed after Mix_CloseAudio.
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioService::PlayMusic(std::string_view clip, bool loop) {
    const auto file = Resources::Resolve(clip, ResourceKind::Audio, MissingResource::Quiet);
    if (!file) {
        return false;
    }
    if (!open_) {
        musicClip_ = std::string(clip);
        return true;
    }
    // A track that is already loaded restarts without being decoded again. A new one replaces it,
    // and if decoding fails the old track is gone too, so the name is cleared to match the empty
    // music_.
    if (musicClip_ != clip || !music_) {
        Mix_HaltMusic();
        music_.reset(Mix_LoadMUS(file->string().c_str()));
        if (!music_) {
            LogError(fmt::format("Music {} cannot be decoded: {}", file->string(), Mix_GetError()));
            musicClip_.clear();
            return false;
        }
        musicClip_ = std::string(clip);
    }
    // -1 repeats forever, 1 plays the track once.
    Mix_PlayMusic(music_.get(), loop ? -1 : 1);
    ApplyVolumes();
    return true;
}

void MixerAudioService::StopMusic() {
    if (open_) {
        // The track stays loaded, so playing the same clip again skips the load.
        Mix_HaltMusic();
    }
}

double MixerAudioService::MusicLength() const {
    if (!music_) {
        return 0.0;
    }
    const double length = Mix_MusicDuration(music_.get());
    // SDL2_mixer reports an unknown duration as a negative number, which becomes 0 here.
    return length > 0.0 ? length : 0.0;
}

bool MixerAudioService::PlayEffect(std::string_view clip) {
    auto it = effects_.find(std::string(clip));
    if (it == effects_.end()) {
        const auto file = Resources::Resolve(clip, ResourceKind::Audio, MissingResource::Quiet);
        if (!file) {
            return false;
        }
        // Nothing enters effects_ without a device, so a cache hit further down implies that the
        // mixer is open.
        if (!open_) {
            return true;
        }
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(Mix_LoadWAV(file->string().c_str()));
        if (!chunk) {
            LogError(fmt::format("Sound {} cannot be decoded: {}", file->string(), Mix_GetError()));
            return false;
        }
        it = effects_.emplace(std::string(clip), std::move(chunk)).first;
    }
    // -1 picks any free channel, and the result is negative when there is none. The volume belongs
    // to the channel, so it is set again for the one chosen.
    const int channel = Mix_PlayChannel(-1, it->second.get(), 0);
    if (channel >= 0) {
        Mix_Volume(channel, MixVolume(effectsVolume_, effectsMuted_));
    }
    return true;  // all channels busy: the effect is dropped, as a phone would
}

void MixerAudioService::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    ApplyVolumes();
}
void MixerAudioService::SetEffectsVolume(float volume) {
    effectsVolume_ = volume;
    ApplyVolumes();
}
void MixerAudioService::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    ApplyVolumes();
}
void MixerAudioService::SetEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    ApplyVolumes();
}

// Channel -1 means every channel, so a change also reaches effects already playing. Muting sends 0
// but keeps the stored volume for unmuting.
void MixerAudioService::ApplyVolumes() {
    if (!open_) {
        return;
    }
    Mix_VolumeMusic(MixVolume(musicVolume_, musicMuted_));
    Mix_Volume(-1, MixVolume(effectsVolume_, effectsMuted_));
}

}  // namespace tf::platform
