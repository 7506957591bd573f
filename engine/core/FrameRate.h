#pragma once

namespace tf {

// The frame rate real-time runs are paced to: the display's 60 by default, 30 with the
// battery saver on (a still screen is not drawn at all, whatever the rate). The app's frame
// clock reads it every frame, so a setting takes effect at once.
class FrameRate {
  public:
    static constexpr int kDefault = 60;
    static constexpr int kBatterySaver = 30;

    static int Target() { return target_; }
    // Clamped to 1..kDefault: a faster loop than the display shows only burns power.
    static void SetTarget(int fps) { target_ = fps < 1 ? 1 : fps > kDefault ? kDefault : fps; }

  private:
    static inline int target_ = kDefault;
};

}  // namespace tf
