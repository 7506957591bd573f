#pragma once

namespace game {

// Keeps a double tap from buying twice: a purchase button takes one tap, then ignores taps for
// a short while of real time (windows work while the game is paused).
class TapGuard {
  public:
    static constexpr double kWindow = 0.35;

    // True for a tap that may buy; false within kWindow seconds of the last one that could.
    bool Allow();
    void Reset() { last_ = -1.0; }

  private:
    double last_ = -1.0;
};

}  // namespace game
