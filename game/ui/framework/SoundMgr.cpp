/*
 * Plays music and effects through the AudioService, after LocalAssetMgr has loaded the clip.
 * PlaySound also keeps the last start time of each effect in playRecord to hold back quick
 * repeats. The volume setters remember the value they send, with 0 for a closed channel.
 */
#include "game/ui/framework/SoundMgr.h"

#include <fmt/format.h>

#include "engine/audio/AudioService.h"
#include "engine/core/Time.h"
#include "engine/prefab/ComponentBuilder.h"
#include "game/core/LocalAssetMgr.h"

namespace game {

void SoundMgr::Start() {
    if (bgSource.get() == nullptr) {
        bgSource = tf::GameObject::Create("musicBg", &gameObject());
    }
    if (soundSource.get() == nullptr) {
        soundSource = tf::GameObject::Create("soundGo", &gameObject());
    }
}

void SoundMgr::PlayMusic(std::string_view _name) {
    if (!LocalAssetMgr::Instance().Load_Music(_name)) {
        return;  // logged by the loader
    }
    tf::AudioService::Current().PlayMusic(fmt::format("Sound/{}", _name), true);
}

void SoundMgr::PlaySound(SoundType soundType) {
    const std::string_view name = EnumName(soundType);
    if (name.empty()) {
        return;
    }
    const double now = tf::Time::time();
    if (auto it = playRecord.find(name); it != playRecord.end()) {
        // A dropped call does not move the stored time. With playCD 0.1 and calls at 0, 0.06 and
        // 0.12 seconds, the first and third play.
        if (now - it->second < playCD) {
            return;
        }
        it->second = now;
    } else {
        // The time is noted before loading, so an effect whose clip fails to load is also held
        // back.
        playRecord.emplace(std::string(name), now);
    }
    if (!LocalAssetMgr::Instance().Load_Music(name)) {
        return;
    }
    tf::AudioService::Current().PlayEffect(fmt::format("Sound/{}", name));
}

double SoundMgr::GetMusicLength() const {
    return tf::AudioService::Current().MusicLength();
}

void SoundMgr::SetMusicVol(float vol, bool close) {
    musicVolume_ = close ? 0.0f : vol;
    tf::AudioService::Current().SetMusicVolume(musicVolume_);
}

void SoundMgr::SetSoundVo(float vol, bool close) {
    soundVolume_ = close ? 0.0f : vol;
    tf::AudioService::Current().SetEffectsVolume(soundVolume_);
}

TF_REGISTER_COMPONENT(SoundMgr, [](auto& t) { t.Field("playCD", &SoundMgr::playCD); })

}  // namespace game
