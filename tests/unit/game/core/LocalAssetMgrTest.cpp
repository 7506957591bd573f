/*
 * Checks how LocalAssetMgr and Util::SetSprite treat assets that exist, are absent, or have names
 * leading out of the folder. The fixture builds a small assets folder on disk, points the shared
 * resource root at it before a test and puts the old root back afterwards. Results are judged by
 * the returned value and by the log, because a failed load hands back an empty result and
 * describes itself in a log line.
 */
#include "game/core/LocalAssetMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/Singleton.h"
#include "game/core/Util.h"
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
        std::ofstream(dir_.Path() / "secret.txt") << "outside";
        tf::Resources::SetRoot(dir_.Path() / "assets");
        // The atlas library is one shared instance, so it is emptied before and after a test; an
        // atlas kept from another root could otherwise answer for the name UI.
        tf::SpriteAtlasLibrary::Instance().Clear();
    }
    void TearDown() override {
        tf::SpriteAtlasLibrary::Instance().Clear();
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
    // Six loads fail but five lines match: the sprite message ends in a lower-case "failed!" and
    // is checked by its own text below.
    EXPECT_EQ(log.Count("Failed "), 5);
    EXPECT_TRUE(log.Contains("Failed Load_RefData from refdata/floor"));
    EXPECT_TRUE(log.Contains("Failed UIPrb_Local from ui/Win_MainWindow"));
    EXPECT_TRUE(log.Contains("Failed Load_UIPrefab from ui/Prefab/Mask"));
    EXPECT_TRUE(log.Contains("Failed Load_UIPrefab from Prefab/Truck"));
    EXPECT_TRUE(log.Contains("Failed Load_Music from Sound/Casual Game Music 19"));
    EXPECT_TRUE(log.Contains("Load_UISprite: sprite = Atlas/UI/missing, failed!"));
}

TEST_F(LocalAssetMgrTest, SpritesComeFromTheAtlasDescription) {
    const tf::SpriteInfo* sprite = LocalAssetMgr::Instance().Load_UISprite("UI", "coin");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->w, 64);
    EXPECT_EQ(sprite->h, 32);
}

TEST_F(LocalAssetMgrTest, SetSpriteShowsTheSpriteOrClearsTheImage) {
    tf::Engine engine;
    tf::GameObject* go = tf::GameObject::Create("Icon");
    tf::Image* image = go->AddComponent<tf::Image>();
    Util::SetSprite(nullptr, "coin", "UI");  // no image: nothing happens
    Util::SetSprite(image, "coin", "UI", true);
    EXPECT_EQ(image->sprite(), "coin");
    tf::LogCapture log;
    // The image still shows coin from the call above, so the empty name afterwards proves that a
    // failed lookup clears the old sprite instead of leaving it.
    Util::SetSprite(image, "missing", "UI");
    EXPECT_EQ(image->sprite(), "");
    EXPECT_TRUE(log.Contains("Sprite is null UI/missing"));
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
