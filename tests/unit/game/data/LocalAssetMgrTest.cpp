/*
 * Points the resource root at a temporary folder holding one atlas and checks what each loader
 * returns and logs when a resource is found, absent, or named with a path that climbs out of the
 * root. The root is global, so the fixture keeps the old one and puts it back after each test.
 */
#include "game/data/LocalAssetMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/Singleton.h"
#include "support/TempDir.h"

namespace game {
namespace {

class LocalAssetMgrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        shipped_ = tf::Resources::Root();
        std::filesystem::create_directories(dir_.Path() / "assets" / "Atlas");
        std::ofstream(dir_.Path() / "assets" / "Atlas" / "UI.json")
            << R"({"image":"UI.png","sprites":{"coin":{"x":2,"y":3,"w":64,"h":32,)"
               R"("border":[1,2,3,4]}}})";
        // Sits one level above the root, where a name such as refdata/../../secret points once its
        // parts are resolved.
        std::ofstream(dir_.Path() / "secret.txt") << "outside";
        tf::Resources::SetRoot(dir_.Path() / "assets");
    }
    void TearDown() override {
        tf::Resources::SetRoot(shipped_);
        ResetAllSingletons();
    }
    std::filesystem::path shipped_;
    tf::test::TempDir dir_;
};

TEST_F(LocalAssetMgrTest, MissingResourcesLogTheLoadersOwnText) {
    tf::LogCapture log;
    LocalAssetMgr& assets = LocalAssetMgr::Instance();
    bool called = false;
    // The callback runs before Load_RefData returns, even when there is no file, and then gets an
    // empty optional.
    assets.Load_RefData("floor", [&](const std::optional<std::string>& text) {
        called = true;
        EXPECT_FALSE(text);
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(assets.Load_UI("MainWindow"), nullptr);
    EXPECT_EQ(assets.Load_UIPrefab("Mask"), nullptr);
    EXPECT_EQ(assets.Load_Prefab("Truck"), nullptr);
    EXPECT_FALSE(assets.Load_Music("Casual Game Music 19"));
    EXPECT_FALSE(assets.Load_UISprite("UI", "missing"));
    // Six failed loads give one error each, so no loader stays silent or reports twice.
    EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 6);
    EXPECT_TRUE(log.Contains("Failed Load_RefData from refdata/floor"));
    EXPECT_TRUE(log.Contains("Failed UIPrb_Local from ui/Win_MainWindow"));
    EXPECT_TRUE(log.Contains("Failed Load_UIPrefab from ui/Prefab/Mask"));
    // Load_Prefab logs under the same label as Load_UIPrefab, and only the path tells the two
    // apart.
    EXPECT_TRUE(log.Contains("Failed Load_UIPrefab from Prefab/Truck"));
    EXPECT_TRUE(log.Contains("Failed Load_Music from Sound/Casual Game Music 19"));
    EXPECT_TRUE(log.Contains("Load_UISprite: sprite = Atlas/UI/missing, failed!"));
}

TEST_F(LocalAssetMgrTest, SpritesComeFromTheAtlasDescription) {
    const auto sprite = LocalAssetMgr::Instance().Load_UISprite("UI", "coin");
    ASSERT_TRUE(sprite);
    // The description names its image as UI.png, and the loader puts the atlas folder in front of
    // it.
    EXPECT_EQ(sprite->image, "Atlas/UI.png");
    EXPECT_EQ(sprite->w, 64);
    EXPECT_EQ(sprite->border[3], 4);
}

TEST_F(LocalAssetMgrTest, NamesFromTablesCannotLeaveTheAssetsFolder) {
    tf::LogCapture log;
    LocalAssetMgr& assets = LocalAssetMgr::Instance();
    EXPECT_FALSE(assets.Load_RefData("../../secret"));
    EXPECT_FALSE(assets.Load_UISprite("../..", "secret"));
    EXPECT_EQ(assets.Load_Prefab("../../secret"), nullptr);
    EXPECT_TRUE(log.Contains("Failed Load_RefData from refdata/../../secret"));
}

}  // namespace
}  // namespace game
