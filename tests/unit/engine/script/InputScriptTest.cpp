/*
 * Tests the input script in two stages: the parser, which turns text into a list of steps or
 * refuses it, and the player, which feeds those steps into the global Input state frame by frame.
 * The player tests record what Input reports after each frame and compare it by frame index. Hooks
 * stand in for the game, finding objects by path and taking screenshots.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/script/InputScript.h"
#include "engine/script/InputScriptPlayer.h"

namespace tf {
namespace {

// The header puts each bad line second, so the message has to count comment lines as well. One
// error is expected per script, not a chain of them.
TEST(InputScriptParseTest, RefusesBadLinesNamingTheLine) {
    const char* bad[] = {
        "jump 1 2",
        "press",
        "press 10 50%",
        "press 1 2 12",
        "wait",
        "wait -1",
        "wait 2.5 frames",
        "wait 3 hours",
        "waitfor 5",
        "waitfor Canvas/hand",
        "pinch 10 10 50",
        "pinch 1 1 5 9 0",
        "drag 1 2 3",
        "key enter",
        "screenshot",
        "scroll up",
        "quit now",
        "press 1 2 3 4",
        // Gestures expand into a step per frame: a huge count would allocate until it dies.
        "drag 1 2 3 4 2000000000",
        "pinch 9 9 10 90 2000000000",
        "drag 1 2 3 4 3601",
        // Waits that do not fit the player's counters, and a position missing a coordinate.
        "wait 1e10 frames",
        "wait 1e300",
        "tap 5",
        "press 50%",
    };
    for (const char* line : bad) {
        LogCapture log;
        EXPECT_FALSE(ParseInputScript(std::string("# header\n") + line)) << line;
        EXPECT_EQ(log.CountAt(LogLevel::Error), 1) << line;
        EXPECT_TRUE(log.Contains("line 2")) << line;
    }
}

// The accepted side of the limits above: 3600 frames for a gesture, where 3601 is refused, and the
// largest 32-bit signed integer for a wait in frames.
TEST(InputScriptParseTest, AcceptsTheLongestGesturesAndWaits) {
    const auto script =
        ParseInputScript("drag 1 2 3 4 3600\npinch 9 9 10 90 3600\nwait 2147483647 frames\n");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->steps.back().amount, 2147483647.0);
}

TEST(InputScriptParseTest, RefusesAScriptOfTooManySteps) {
    std::string text;
    for (int i = 0; i < 30; ++i) {
        text += "drag 1 2 3 4 3600\n";  // 7,202 steps each
    }
    LogCapture log;
    EXPECT_FALSE(ParseInputScript(text));
    EXPECT_TRUE(log.Contains("line 28: the script has more than 200000 steps"));
}

TEST(InputScriptParseTest, ReadsPositionsPathsAndComments) {
    const auto script = ParseInputScript(
        "press 10 20 3   # finger three\n"
        "\n"
        "move 50% 25%\n"
        "release Root/HUD/btn Collect\n"
        "screenshot out dir/shot.png\n");
    ASSERT_TRUE(script);
    ASSERT_EQ(script->steps.size(), 4u);
    EXPECT_EQ(script->steps[0].pointer, 3);
    EXPECT_EQ(script->steps[0].target.value, glm::vec2(10, 20));
    EXPECT_EQ(script->steps[1].target.kind, ScriptTarget::Kind::Viewport);
    EXPECT_EQ(script->steps[1].target.value, glm::vec2(0.5f, 0.25f));
    EXPECT_EQ(script->steps[2].target.path, "Root/HUD/btn Collect");
    EXPECT_EQ(script->steps[3].file, "out dir/shot.png");
    EXPECT_EQ(script->steps[3].line, 5);
}

// Drives a player for a number of frames and records what the game would see each frame.
struct Recorder {
    // What a game reading Input would see in one frame.
    struct Frame {
        bool pressed, released;
        int touches;
        glm::vec2 mouse;
        float spread;  // distance between the first two touches
    };
    std::vector<Frame> frames;
    std::vector<std::string> shots;

    // BeforeFrame has to come first: it queues the events which BeginFrame then turns into this
    // frame's state. Frames are appended, so a later Run carries on with the same numbering.
    void Run(InputScriptPlayer& player, int count, double dt = 0.1) {
        for (int i = 0; i < count; ++i) {
            player.BeforeFrame(dt);
            Input::BeginFrame();
            const float spread =
                Input::touchCount() >= 2
                    ? glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position)
                    : 0.0f;
            frames.push_back({Input::GetMouseButtonDown(), Input::GetMouseButtonUp(),
                              Input::touchCount(), Input::mousePosition(), spread});
        }
    }
};

// Input is global, so it is reset on both sides of each test. The hooks capture the fixture, so a
// player must not outlive it.
class InputScriptPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        // Percent positions scale with this size: 50% 50% is (270, 480).
        Input::SetScreenSize({540, 960});
    }
    void TearDown() override { Input::Reset(); }
    InputScriptPlayer Player(const char* text) {
        auto script = ParseInputScript(text);
        EXPECT_TRUE(script);
        InputScriptHooks hooks;
        // Looks in the map at the time of the call, so a test can add or move objects while the
        // script runs.
        hooks.locate = [this](std::string_view path) -> std::optional<glm::vec2> {
            const auto it = objects.find(std::string(path));
            return it == objects.end() ? std::nullopt : std::optional(it->second);
        };
        hooks.screenshot = [this](const std::filesystem::path& p) {
            // The hook runs before the current frame is recorded, so the size of the list is that
            // frame's index.
            rec.shots.push_back(p.string() + "@" + std::to_string(rec.frames.size()));
        };
        return InputScriptPlayer(std::move(*script), hooks);
    }
    std::map<std::string, glm::vec2> objects;
    Recorder rec;
};

// The wait takes up frames 0 and 1, the first tap presses on 2 and releases on 3, and the second
// uses 4 and 5. The screenshot takes no frame of its own and is made on frame 3, along with the
// release.
TEST_F(InputScriptPlayerTest, TapAnObjectByPathPressesThenReleasesOnTheNextFrame) {
    objects["Canvas/btnPlay"] = {100, 200};
    auto player = Player("wait 2 frames\ntap Canvas/btnPlay\nscreenshot a.png\ntap 50% 50%\n");
    rec.Run(player, 6);
    ASSERT_EQ(rec.frames.size(), 6u);
    EXPECT_TRUE(rec.frames[2].pressed);
    EXPECT_EQ(rec.frames[2].mouse, glm::vec2(100, 200));
    EXPECT_TRUE(rec.frames[3].released);
    // The second tap is queued as the first ends; input gives each edge its own frame.
    EXPECT_TRUE(rec.frames[4].pressed);
    EXPECT_EQ(rec.frames[4].mouse, glm::vec2(270, 480));
    EXPECT_TRUE(rec.frames[5].released);
    EXPECT_EQ(rec.shots, (std::vector<std::string>{"a.png@3"}));
    EXPECT_TRUE(player.finished());
}

TEST_F(InputScriptPlayerTest, WaitInSecondsCountsFrameTime) {
    auto player = Player("tap 1 1\nwait 0.5\ntap 2 2\n");
    rec.Run(player, 10, 0.1);
    // Released on frame 1 and the wait starts there: 0.5 s later is frame 6.
    EXPECT_TRUE(rec.frames[0].pressed);
    for (int i = 1; i < 6; ++i) {
        EXPECT_FALSE(rec.frames[i].pressed) << i;
    }
    EXPECT_TRUE(rec.frames[6].pressed);
}

// The spread grows from 100 to 300 over 4 frames, 50 a frame, so it is 200 at frame 2 and 300 at
// frame 4. The release takes one more frame.
TEST_F(InputScriptPlayerTest, PinchSpreadsTwoTouchesOverItsFrames) {
    auto player = Player("pinch 50% 50% 100 300 4\n");
    rec.Run(player, 7);
    EXPECT_EQ(rec.frames[0].touches, 2);
    EXPECT_NEAR(rec.frames[0].spread, 100.0f, 1e-3f);
    EXPECT_NEAR(rec.frames[2].spread, 200.0f, 1e-3f);
    EXPECT_NEAR(rec.frames[4].spread, 300.0f, 1e-3f);
    EXPECT_EQ(rec.frames[5].touches, 2);  // both end this frame
    EXPECT_TRUE(rec.frames[5].released);
    EXPECT_EQ(rec.frames[6].touches, 0);
}

// The failed tap uses up frame 0 without a press, and the next one follows on frame 1.
TEST_F(InputScriptPlayerTest, MissingObjectLogsAndTheScriptGoesOn) {
    auto player = Player("tap Nowhere/btn\ntap 5 5\n");
    LogCapture log;
    rec.Run(player, 3);
    EXPECT_TRUE(log.Contains("no object at \"Nowhere/btn\""));
    EXPECT_FALSE(rec.frames[0].pressed);
    EXPECT_TRUE(rec.frames[1].pressed);
}

TEST_F(InputScriptPlayerTest, WaitForGoesOnWhenTheObjectShowsOrLogsWhenTimeIsUp) {
    auto player = Player("waitfor 0.35 Canvas/hand\ntap 1 1\nwaitfor 0.2 Canvas/never\ntap 2 2\n");
    LogCapture log;
    rec.Run(player, 2);
    EXPECT_FALSE(rec.frames[1].pressed);
    // Shows up after 0.2 s of the allowed 0.35 s, so the wait ends by finding it and not by
    // running out.
    objects["Canvas/hand"] = {5, 5};
    rec.Run(player, 1);
    EXPECT_TRUE(rec.frames[2].pressed);  // the frame the hand is there
    // The second object never shows: two frames of 0.1 s, then an error and the tap.
    rec.Run(player, 6);
    EXPECT_TRUE(log.Contains("\"Canvas/never\" did not show within 0.2 s"));
    // Stays -1 if there is no press, which fails the check below. The loop starts at 3 to leave
    // out the first tap, which pressed on frame 2.
    int pressedAt = -1;
    for (int i = 3; i < 9; ++i) {
        pressedAt = rec.frames[i].pressed ? i : pressedAt;
    }
    EXPECT_GE(pressedAt, 5);
    EXPECT_TRUE(player.finished());
}

TEST_F(InputScriptPlayerTest, TapReleasesWhereItPressedWhileTheObjectMoves) {
    objects["World/button"] = {100, 100};
    auto player = Player("tap World/button\n");
    // The press frame is driven by hand and not recorded, so that the object can move before the
    // release. That makes frames[0] the release frame.
    player.BeforeFrame(0.1);
    Input::BeginFrame();
    objects["World/button"] = {160, 100};  // the camera glides on
    rec.Run(player, 1);
    EXPECT_TRUE(rec.frames[0].released);
    // Still the old position: the path is looked up for the press and the release uses that
    // result. Looking it up again would give (160, 100).
    EXPECT_EQ(rec.frames[0].mouse, glm::vec2(100, 100));
}

}  // namespace
}  // namespace tf
