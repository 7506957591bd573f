/*
 * Looks a clip up as an audio resource and, if it is found, records the request instead of making
 * sound.
 */
#include "engine/audio/NullAudioService.h"

#include "engine/resources/Resources.h"

namespace tf {

namespace {
bool ClipExists(std::string_view clip) {
    return Resources::Resolve(clip, ResourceKind::Audio, MissingResource::Quiet).has_value();
}
}  // namespace

bool NullAudioService::PlayMusic(std::string_view clip, bool loop) {
    // A missing clip leaves the earlier music and its loop flag unchanged.
    if (!ClipExists(clip)) {
        return false;
    }
    music_ = std::string(clip);
    loop_ = loop;
    return true;
}

bool NullAudioService::PlayEffect(std::string_view clip) {
    if (!ClipExists(clip)) {
        return false;
    }
    ++effectsPlayed_;
    return true;
}

}  // namespace tf
