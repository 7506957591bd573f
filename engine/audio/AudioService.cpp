/*
 * Keeps one shared audio service pointer and, while it is null, hands out a silent service that is
 * created once, so callers can play without checking.
 */
#include "engine/audio/AudioService.h"

#include "engine/audio/NullAudioService.h"

namespace tf {

namespace {
AudioService*& CurrentSlot() {
    static AudioService* current = nullptr;
    return current;
}
}  // namespace

AudioService& AudioService::Current() {
    static NullAudioService silent;
    AudioService* current = CurrentSlot();
    return current != nullptr ? *current : silent;
}

void AudioService::SetCurrent(AudioService* service) {
    CurrentSlot() = service;
}

}  // namespace tf
