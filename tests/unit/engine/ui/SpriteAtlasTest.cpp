/*
 * Checks that sprite atlas indexes written as JSON are turned into sprite records with the right
 * image, page size and loading mode, and that bad entries are handled with a log line. Each test
 * writes index files into a temporary Atlas folder and then asks SpriteAtlasLibrary for sprites by
 * atlas and name. The library and the resource root are shared by the whole process, so the
 * fixture redirects the root and clears the library before each test and undoes both afterwards.
 */
#include "engine/ui/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "support/TempDir.h"

namespace tf {
namespace {

// Atlas indexes written into a scratch resource folder.
class SpriteAtlasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The current root must be saved before SetRoot replaces it, or TearDown would have
        // nothing to restore.
        shipped_ = Resources::Root();
        std::filesystem::create_directories(dir_.Path() / "Atlas");
        Resources::SetRoot(dir_.Path());
        // Drops indexes loaded earlier, so that lookups read the files of this test and not a
        // remembered atlas of the same name.
        SpriteAtlasLibrary::Instance().Clear();
    }
    // GoogleTest also runs this after a failed assertion, so the root is restored even when a test
    // stops early. The members, dir_ among them, are destroyed later.
    void TearDown() override {
        SpriteAtlasLibrary::Instance().Clear();
        Resources::SetRoot(shipped_);
    }
    void Write(const std::string& atlas, const std::string& json) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // any lookup. The stream does not create folders, which is why SetUp makes Atlas first.
        std::ofstream(dir_.Path() / "Atlas" / (atlas + ".json")) << json;
    }
    std::filesystem::path shipped_;
    test::TempDir dir_;
};

TEST_F(SpriteAtlasTest, APagedAtlasGivesEachSpriteItsPage) {
    Write("Paged", R"({"pages": {
        "Paged": {"image": "Paged.png", "width": 256, "height": 128, "resident": true},
        "Paged_Shop": {"image": "Paged_Shop.png", "width": 512, "height": 64, "resident": false}},
      "sprites": {
        "coin": {"page": "Paged", "x": 2, "y": 3, "w": 20, "h": 10, "border": [1, 2, 3, 4]},
        "gem": {"page": "Paged_Shop", "x": 40, "y": 6, "w": 8, "h": 8}}})");
    SpriteAtlasLibrary& library = SpriteAtlasLibrary::Instance();
    const SpriteInfo* coin = library.Find("Paged", "coin");
    const SpriteInfo* gem = library.Find("Paged", "gem");
    // Find returns null for a sprite it cannot supply, so both pointers are checked before their
    // fields are read.
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(gem, nullptr);
    // The image becomes a resource path: the Atlas folder is put in front and ".png" is dropped.
    EXPECT_EQ(coin->image, "Atlas/Paged");
    EXPECT_EQ(coin->atlasWidth, 256);
    EXPECT_EQ(coin->atlasHeight, 128);
    // This flag is the opposite of "resident" in the index: the coin's page is resident, while the
    // gem's is loaded on demand.
    EXPECT_FALSE(coin->onDemand);
    EXPECT_EQ(coin->border, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(gem->image, "Atlas/Paged_Shop");
    // The size comes from the gem's own page, 512 by 64, not from the first page of the atlas.
    EXPECT_EQ(gem->atlasWidth, 512);
    EXPECT_EQ(gem->atlasHeight, 64);
    EXPECT_TRUE(gem->onDemand);
    EXPECT_EQ(gem->x, 40);
}

TEST_F(SpriteAtlasTest, ASingleImageAtlasIsOneResidentPage) {
    Write("Single", R"({"image": "Single.png", "width": 64, "height": 32,
                        "sprites": {"dot": {"x": 1, "y": 1, "w": 4, "h": 4}}})");
    const SpriteInfo* dot = SpriteAtlasLibrary::Instance().Find("Single", "dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->image, "Atlas/Single");
    EXPECT_EQ(dot->atlasWidth, 64);
    // The index has no "resident" field in this form, and the sprite still counts as resident.
    EXPECT_FALSE(dot->onDemand);
}

TEST_F(SpriteAtlasTest, BadEntriesAreLeftOutWithOneLineAndNeverCrash) {
    // A sprite on a page the index does not list is dropped; the others stay.
    Write("Lost", R"({"pages": {"Lost": {"width": 8, "height": 8}},
                      "sprites": {"kept": {"page": "Lost", "w": 2, "h": 2},
                                  "stray": {"page": "Gone", "w": 2, "h": 2}}})");
    // A field of the wrong type spoils the whole index, not the process.
    Write("Typed", R"({"pages": {"Typed": {"width": "wide"}},
                       "sprites": {"a": {"page": "Typed"}}})");
    // Capture starts before the first Find, because the lookups are what read the indexes and log
    // their problems.
    LogCapture log;
    SpriteAtlasLibrary& library = SpriteAtlasLibrary::Instance();
    // This entry has no position and its page names no image or residency, yet the sprite is kept,
    // so those fields may be left out.
    EXPECT_NE(library.Find("Lost", "kept"), nullptr);
    EXPECT_EQ(library.Find("Lost", "stray"), nullptr);
    // Two sprites of this atlas have been looked up by now, but the problem is logged once.
    EXPECT_EQ(log.Count("Lost/stray names a page"), 1);
    // Here the page width is a string where a number is needed. The sprite itself names a listed
    // page, yet it is lost with the rest of the index.
    EXPECT_EQ(library.Find("Typed", "a"), nullptr);
    EXPECT_EQ(log.Count("Sprite atlas Atlas/Typed is malformed"), 1);
}

}  // namespace
}  // namespace tf
