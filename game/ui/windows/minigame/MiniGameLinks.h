#pragma once

#include <glm/vec2.hpp>

#include <functional>

#include "game/core/Singleton.h"

namespace game {

// What the run windows show of the chopping run, read from its rules each frame.
struct MiniGameShown {
    int countDown = 0;  // 3, 2, 1 during the countdown, else 0
    float timeLeft = 0.0f;
    float progress = 0.0f;    // share of the tree chopped
    double chopMoney = 0.0;   // the money chopped so far
    double pieceMoney = 0.0;  // the money of one log piece
    double base = 0.0;        // the run's base reward
    bool input = false;       // a chop may start now
    bool over = false;        // the tree is down or the time is up
};

// The mini-game's rules as the interface reaches them: the interface and the mini-game sit
// side by side, so boot/ fills these in. The defaults do nothing.
class MiniGameLinks : public Singleton<MiniGameLinks> {
  public:
    // The tree tip's tap: the camera flies to the big tree on offer.
    std::function<void()> showTree = [] {};
    std::function<void()> start = [] {};
    std::function<void()> clickDown = [] {};
    std::function<void()> clickUp = [] {};
    std::function<void()> stopTime = [] {};
    std::function<void()> startTime = [] {};
    std::function<void()> endNow = [] {};
    std::function<void()> collect = [] {};
    std::function<MiniGameShown()> read = [] { return MiniGameShown{}; };
    // Where the blows land on screen (pixels, origin bottom left); false while not in view.
    std::function<bool(glm::vec2&)> chopPoint = [](glm::vec2&) { return false; };
};

}  // namespace game
