#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/audio/MixerAudioService.h"

namespace tf::platform {
namespace {

// Runs on SDL's dummy audio driver (set for the platform tests) against the shipped sounds.
TEST(MixerAudioServiceTest, PlaysShippedClipsAndReportsMissingOnesQuietly) {
    LogCapture log;
    MixerAudioService audio;
    EXPECT_TRUE(audio.PlayMusic("Sound/Casual Game Music 19", true));
    if (audio.open()) {
        EXPECT_GT(audio.MusicLength(), 1.0);
    }
    for (int i = 0; i < 20; ++i) {  // more effects than channels: extra ones are dropped
        EXPECT_TRUE(audio.PlayEffect("Sound/SFX_UI_Button_Click_Open_1"));
    }
    EXPECT_FALSE(audio.PlayEffect("Sound/NoSuchClip"));
    EXPECT_FALSE(audio.PlayMusic("Sound/NoSuchSong", true));
    audio.SetMusicMuted(true);
    audio.SetEffectsVolume(0.5f);
    audio.StopMusic();
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

}  // namespace
}  // namespace tf::platform
