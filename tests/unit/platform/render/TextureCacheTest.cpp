#include "platform/render/TextureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "platform/WindowBackend.h"
#include "platform/render/Screenshot.h"
#include "support/TempDir.h"

namespace tf::platform {
namespace {

// A page of window pictures is held while frames draw from it and a while after, then its
// memory goes back; textures loaded for good stay.
class TextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        backend_ = WindowBackend::Start({64, 64}, {});
        if (!backend_) {
            GTEST_SKIP() << "no OpenGL window (offscreen driver missing)";
        }
        shipped_ = Resources::Root();
        std::filesystem::create_directories(dir_.Path() / "Atlas");
        const std::vector<std::uint8_t> pixels(8 * 4 * 4, 200);
        ASSERT_TRUE(WritePng(dir_.Path() / "Atlas" / "Page.png", pixels, {8, 4}));
        ASSERT_TRUE(WritePng(dir_.Path() / "Atlas" / "Kept.png", pixels, {8, 4}));
        Resources::SetRoot(dir_.Path());
        cache_ = std::make_unique<TextureCache>();
    }
    void TearDown() override {
        cache_.reset();
        if (backend_) {
            Resources::SetRoot(shipped_);
        }
    }
    std::unique_ptr<WindowBackend> backend_;
    std::unique_ptr<TextureCache> cache_;
    std::filesystem::path shipped_;
    test::TempDir dir_;
};

TEST_F(TextureCacheTest, AnOnDemandPageIsReleasedOnceNoFrameDrewFromItForAWhile) {
    LogCapture log;
    const GlTexture page = cache_->GetOnDemand("Atlas/Page");
    EXPECT_NE(page.id, cache_->White().id);
    EXPECT_EQ(page.width, 8);
    cache_->Get("Atlas/Kept");
    // Drawn from every frame: kept however long that lasts.
    for (int second = 0; second <= 30; ++second) {
        EXPECT_EQ(cache_->GetOnDemand("Atlas/Page").id, page.id);
        cache_->ReleaseIdle(second);
    }
    // Not drawn from any more: kept for the idle time after the last frame that drew it.
    cache_->ReleaseIdle(30.0 + TextureCache::kIdleSeconds - 0.5);
    EXPECT_TRUE(cache_->Holds("Atlas/Page"));
    cache_->ReleaseIdle(30.0 + TextureCache::kIdleSeconds);
    EXPECT_FALSE(cache_->Holds("Atlas/Page"));
    EXPECT_FALSE(glIsTexture(page.id));
    EXPECT_EQ(log.Count("Texture Atlas/Page released"), 1);
    // Asked for again, it is loaded again in the same call: the frame shows it.
    EXPECT_NE(cache_->GetOnDemand("Atlas/Page").id, cache_->White().id);
    EXPECT_EQ(log.Count("Texture Atlas/Page loaded on demand"), 2);
    cache_->ReleaseIdle(1000.0);
    cache_->ReleaseIdle(2000.0);
    EXPECT_FALSE(cache_->Holds("Atlas/Page"));
    EXPECT_TRUE(cache_->Holds("Atlas/Kept"));
}

TEST_F(TextureCacheTest, AMissingPageIsTheWhiteTextureAndReportedOnce) {
    LogCapture log;
    EXPECT_EQ(cache_->GetOnDemand("Atlas/Nowhere").id, cache_->White().id);
    cache_->ReleaseIdle(0.0);
    cache_->ReleaseIdle(100.0);
    EXPECT_EQ(cache_->GetOnDemand("Atlas/Nowhere").id, cache_->White().id);
    EXPECT_EQ(log.CountAt(LogLevel::Error) + log.CountAt(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace tf::platform
