#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tf::platform {

// A font file and the face inside it (.ttc collections hold several).
struct FontFile {
    std::filesystem::path path;
    int index = 0;
};

// Finds the game's two fonts through fontconfig: WenQuanYi Micro Hei for Latin, Cyrillic,
// Chinese, Japanese and Korean, and Loma for Thai.
class FontLibrary {
  public:
    static constexpr std::string_view kMainFamily = "WenQuanYi Micro Hei";
    static constexpr std::string_view kMainPackage = "fonts-wqy-microhei";
    static constexpr std::string_view kThaiFamily = "Loma";
    static constexpr std::string_view kThaiPackage = "fonts-tlwg-loma-ttf";

    // The file of `family`, or nothing when fontconfig only knows other families (it would
    // otherwise hand back its nearest substitute, which lacks the scripts we need).
    static std::optional<FontFile> Find(std::string_view family);

    // Both fonts; logs one error line per missing font, naming the package that provides it.
    static std::optional<FontLibrary> Locate();

    FontLibrary(FontFile main, FontFile thai) : main_(std::move(main)), thai_(std::move(thai)) {}

    const FontFile& Main() const { return main_; }
    const FontFile& Thai() const { return thai_; }

  private:
    FontFile main_;
    FontFile thai_;
};

}  // namespace tf::platform
