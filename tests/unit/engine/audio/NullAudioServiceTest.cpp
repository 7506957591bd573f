/*
 * Checks the silent audio service against real files: it plays no sound, yet it looks clips up
 * under the resource root and remembers the music and the effect count. A second test covers how
 * the current service is swapped and what remains when none is set.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioService.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "support/TempDir.h"

namespace tf {
namespace {

TEST(NullAudioServiceTest, PlaysOnlyClipsThatExistAndStaysQuietAboutMissingOnes) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Sound");
    std::ofstream(dir.Path() / "Sound" / "Song.ogg") << "x";
    // The root is global state; without putting it back at the end, later tests would look for
    // resources in this test's folder.
    const auto previous = Resources::Root();
    Resources::SetRoot(dir.Path());
    NullAudioService audio;
    LogCapture log;
    EXPECT_TRUE(audio.PlayMusic("Sound/Song", true));
    EXPECT_EQ(audio.music(), "Sound/Song");
    EXPECT_TRUE(audio.musicLoops());
    EXPECT_FALSE(audio.PlayMusic("Sound/Missing", true));
    EXPECT_EQ(audio.music(), "Sound/Song");  // the old track keeps playing
    EXPECT_TRUE(audio.PlayEffect("Sound/Song"));
    EXPECT_FALSE(audio.PlayEffect("Sound/../../etc/passwd"));
    EXPECT_EQ(audio.effectsPlayed(), 1);
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1);  // only the refused path, not the missing clip
    Resources::SetRoot(previous);
}

TEST(AudioServiceTest, CurrentFallsBackToTheSilentService) {
    NullAudioService mine;
    AudioService::SetCurrent(&mine);
    EXPECT_EQ(&AudioService::Current(), &mine);
    // Unregisters the local before it goes out of scope, since the service holds its address.
    AudioService::SetCurrent(nullptr);
    EXPECT_NE(&AudioService::Current(), &mine);
    AudioService::Current().SetMusicVolume(0.5f);  // usable, does nothing audible
}

}  // namespace
}  // namespace tf
