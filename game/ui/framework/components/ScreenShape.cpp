/*
 * Sorts screens by width over height and reads an API level out of a system description, for
 * components that adapt their layout.
 */
#include "game/ui/framework/components/ScreenShape.h"

#include <charconv>

#include "engine/input/Input.h"

namespace game {

// 1080 x 1920 gives 0.5625, a Phone; 1080 x 2340 gives about 0.46, a PhoneX.
ScreenClass ClassifyScreen(float aspect) {
    if (aspect > 0.7f) {
        return ScreenClass::Ipad;
    }
    return aspect > 0.5f ? ScreenClass::Phone : ScreenClass::PhoneX;
}

float ScreenAspect() {
    const glm::vec2 s = tf::Input::screenSize();
    return s.y > 0.0f ? s.x / s.y : 1.0f;
}

int ApiLevelFrom(std::string_view osDescription) {
    const auto dash = osDescription.find('-');
    if (dash == std::string_view::npos) {
        return 0;
    }
    const std::string_view digits = osDescription.substr(dash + 1, 3);
    int level = 0;
    // Parsing stops at the first character that is not a digit, so "28 " gives 28; text that does
    // not start with a number gives 0.
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    return result.ec == std::errc() ? level : 0;
}

}  // namespace game
