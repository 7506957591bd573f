#pragma once

#include <optional>
#include <string_view>

namespace tf {
class Image;
}

namespace game {

// Small helpers shared by the whole game.
class Util {
  public:
    // Reads money and other numbers stored as text: "en-US" whatever the machine's locale, with
    // an optional sign, "," group separators in the whole part, a "." decimal point and an
    // exponent. On failure `value` is 0, an error naming the text is logged and false returned.
    // Infinite or NaN results count as failures: such a number would poison the save.
    static bool TryDoubleParse(std::string_view str, double& value);
    // The same reading without the log line: the number, or nothing (with `why`, the reason
    // TryDoubleParse would log).
    static std::optional<double> ParseDouble(std::string_view str, std::string_view* why = nullptr);

    // Shows sprite `spriteName` of atlas `atlasName` on `image` (nothing without an image). A
    // missing sprite is logged and clears the image; `setNative` sizes the image to the sprite.
    static void SetSprite(tf::Image* image, std::string_view spriteName, std::string_view atlasName,
                          bool setNative = false);
};

}  // namespace game
