#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace tf::platform {

// A file mapped read-only into memory. Font files are several megabytes (the CJK face alone is
// five) but a game touches few of their glyphs: mapped, only the pages read are resident, and
// they are clean pages the system can drop, instead of a private copy of the whole file.
class MappedFile {
  public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // False when the file cannot be opened, is empty or cannot be mapped.
    bool Open(const std::filesystem::path& path);
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

  private:
    void Reset();
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace tf::platform
