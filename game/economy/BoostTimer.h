#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/RefEnums.h"

namespace game {

// The wall-clock timer of one profit boost kind: it runs until its end stamp, also while the
// game is closed.
class BoostTimer {
  public:
    static constexpr std::string_view TOTAL_TIME_KEY = "BoostTotalTime_";
    static constexpr std::string_view LAST_TIME_KEY = "BoostLastTime_";

    explicit BoostTimer(BoostType type);

    void Update(float deltaTime);
    void AddTime(std::int64_t seconds);
    void CountTime();
    void QuitGame();

    std::int64_t TotalTime() const { return m_totalTime; }
    void SetTotalTime(std::int64_t stamp);
    std::int64_t LastTime() const { return m_lastTime; }
    void SetLastTime(std::int64_t stamp);

    BoostType type;
    std::string iconStr;
    // Seconds left; 0 once expired.
    std::int64_t OffestTime = 0;
    float multiple = 1.0f;
    float curTime = 0.0f;
    float refreshTime = 1.0f;
    bool inUse = false;

  private:
    std::string Key(std::string_view stem) const;
    std::int64_t m_totalTime = 0;
    std::int64_t m_lastTime = 0;
};

}  // namespace game
