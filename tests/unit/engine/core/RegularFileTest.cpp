#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/RegularFile.h"
#include "support/TempDir.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

TEST(RegularFileTest, ReadsARegularFileWhole) {
    test::TempDir dir;
    std::ofstream(dir.Path() / "a.txt") << "tap 1 2\n";
    std::string problem;
    EXPECT_EQ(ReadRegularFile(dir.Path() / "a.txt", 100, problem), "tap 1 2\n");
}

// What a path from outside may name: each is refused at once, without blocking or reading
// endlessly, and the reason says what it is.
TEST(RegularFileTest, RefusesWhatIsNotASmallRegularFile) {
    test::TempDir dir;
    fs::create_directory(dir.Path() / "folder");
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0600), 0);
    // Sparse: 8 GB long, nothing stored.
    std::ofstream(dir.Path() / "huge").close();
    fs::resize_file(dir.Path() / "huge", 8ull << 30);
    std::ofstream(dir.Path() / "big") << std::string(101, 'x');
    const struct {
        fs::path path;
        const char* problem;
    } cases[] = {
        {dir.Path() / "folder", "is a folder"},
        {dir.Path() / "fifo", "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {dir.Path() / "huge", "is 8589934592 bytes, more than the 100"},
        {dir.Path() / "big", "is 101 bytes"},
        {dir.Path() / "missing", "cannot be opened"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_FALSE(ReadRegularFile(c.path, 100, problem)) << c.path;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.path << ": " << problem;
    }
}

}  // namespace
}  // namespace tf
