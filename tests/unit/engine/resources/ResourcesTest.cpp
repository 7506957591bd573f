/*
 * Exercises resource lookup, loading and caching against a small assets folder written to a
 * temporary directory. The resource root is process-wide state, so the fixture swaps it in for
 * each test and puts the old one back. Log captures check how often a problem is reported as well
 * as the returned value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Creates the parent folders first, since a stream does not. The temporary stream closes at the
// end of its statement, so the text is on disk on return, and an existing file is replaced.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Lays out the files before pointing the root at them. TearDown runs before the members are
// destroyed, so the root no longer names the temporary folder when that goes away.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previousRoot_ = tf::Resources::Root();
        root_ = dir_.Path() / "assets";
        WriteFile(root_ / "refdata/floor.txt", "floor table");
        WriteFile(root_ / "refdata/plain", "no extension");
        WriteFile(root_ / "Prefab/Truck.json", R"({"name":"Truck"})");
        WriteFile(root_ / "Prefab/Broken.json", R"({"name":)");
        WriteFile(root_ / "Sound/click.wav", "RIFF");
        WriteFile(root_ / "Sound/click.ogg", "OggS");
        // Lies next to the assets folder, not in it, as the target for the paths that try to get
        // out.
        WriteFile(dir_.Path() / "secret.txt", "outside");
        tf::Resources::SetRoot(root_);
    }
    void TearDown() override { tf::Resources::SetRoot(previousRoot_); }

    tf::test::TempDir dir_;
    fs::path root_;
    fs::path previousRoot_;
};

TEST_F(ResourcesTest, PathWithoutExtensionTakesTheFirstExtensionOfItsKind) {
    EXPECT_EQ(tf::Resources::LoadText("refdata/floor"), "floor table");
    EXPECT_EQ(tf::Resources::LoadText("refdata/floor.txt"), "floor table");
    EXPECT_EQ(tf::Resources::LoadText("refdata/plain"), "no extension");
    // ".ogg" comes before ".wav" for audio.
    const auto audio = tf::Resources::Resolve("Sound/click", tf::ResourceKind::Audio);
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->filename(), "click.ogg");
    // A json prefab is not an image.
    tf::LogCapture log;
    EXPECT_FALSE(tf::Resources::Resolve("Prefab/Truck", tf::ResourceKind::Image));
    EXPECT_EQ(log.Count("not found"), 1);
}

TEST_F(ResourcesTest, MissingResourceIsQuietWhenTheCallerLogsItsOwnText) {
    tf::LogCapture log;
    EXPECT_FALSE(tf::Resources::LoadText("refdata/nothing", tf::MissingResource::Quiet));
    EXPECT_EQ(tf::Resources::LoadJson("Prefab/Nothing", tf::MissingResource::Quiet), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheAssetsFolderAreRefusedWithOneLine) {
    // Both links sit inside the assets folder and their request paths look harmless. Only
    // following them shows that they lead outside.
    fs::create_symlink(dir_.Path() / "secret.txt", root_ / "refdata/link.txt");
    fs::create_directory_symlink(dir_.Path(), root_ / "up");
    // The length is 13 + 1 + 4 = 18. Without it the string would end at the NUL and become the
    // valid path "refdata/floor".
    const std::string withNul("refdata/floor\0.txt", 18);
    for (const std::string& path :
         {std::string("../secret"), std::string("refdata/../../secret"),
          fs::absolute(dir_.Path() / "secret.txt").string(), std::string("refdata\\floor"), withNul,
          std::string("refdata/link"), std::string("up/secret"), std::string("")}) {
        tf::LogCapture log;
        // Quiet covers missing files only: a refused path still logs its one error.
        EXPECT_FALSE(tf::Resources::LoadText(path, tf::MissingResource::Quiet)) << path;
        EXPECT_EQ(log.CountAt(tf::LogLevel::Error), 1) << path;
        EXPECT_TRUE(log.Contains("refused")) << path;
    }
}

TEST_F(ResourcesTest, JsonIsParsedOnceAndAMalformedFileIsReportedOnce) {
    const nlohmann::json* truck = tf::Resources::LoadJson("Prefab/Truck");
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->at("name"), "Truck");
    // The same pointer, not just equal content, shows that the second call was served from the
    // cache.
    EXPECT_EQ(tf::Resources::LoadJson("Prefab/Truck"), truck);

    tf::LogCapture log;
    // A failed parse is remembered too, so asking every frame neither parses the file again nor
    // floods the log.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(tf::Resources::LoadJson("Prefab/Broken"), nullptr);
    }
    EXPECT_EQ(log.Count("not valid JSON"), 1);

    // Clearing the cache re-reads the file from disk.
    WriteFile(root_ / "Prefab/Broken.json", R"({"name":"Fixed"})");
    tf::Resources::ClearCache();
    ASSERT_NE(tf::Resources::LoadJson("Prefab/Broken"), nullptr);
}

TEST_F(ResourcesTest, BytesAreReadExactly) {
    // The explicit length keeps the NUL at index 4 and the byte after it, which a text-style read
    // or write could lose.
    WriteFile(root_ / "Atlas/UI/icon.png", std::string("\x89PNG\0\x01", 6));
    const auto bytes = tf::Resources::LoadBytes("Atlas/UI/icon", tf::ResourceKind::Image);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 6u);
    EXPECT_EQ((*bytes)[4], 0u);
}

}  // namespace
