#pragma once

namespace game {

// How long a fly wood box stays and how it looks meanwhile. It counts from when the box is on
// the water: in Truck worlds from its arrival in place, in Train worlds from when it reaches
// the end of its path (before that it is still flying in). After 55 s it shrinks; at 60 s it
// is gone.
class FlyWoodBoxClock {
  public:
    static constexpr float ShowTime = 60.0f;
    static constexpr float FadeTime = 5.0f;

    void Start() {
        curTime = 0.0f;
        expired = false;
    }
    // Adds the frame time once the box has arrived; true on the frame it expires.
    bool Update(float deltaTime, bool arrived);

    float CurTime() const { return curTime; }
    // The bob on the water: from height 1 up to 2 over 5 s and back over the next 5 s.
    float BobHeight() const;
    float Scale() const;

  private:
    float curTime = 0.0f;
    bool expired = false;
};

}  // namespace game
