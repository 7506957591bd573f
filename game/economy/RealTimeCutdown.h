#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/Serialization.h"
#include "game/core/Singleton.h"

namespace game {

// What the countdowns save: countdown key → end time (local seconds since 1970).
struct RealTimeCutdownSaveData {
    SerializationDic<std::string, std::int64_t> cutDownTimeDict;
};

// Named countdowns on the local wall clock: they keep running while the game is closed, since
// only their end times are kept (saved at every save point).
class RealTimeCutdown : public Singleton<RealTimeCutdown> {
  public:
    static constexpr std::string_view saveKey = "RealTimeCutdown";

    // Reads the saved countdowns; later calls do nothing. A damaged record counts as none.
    void Init();
    void Save();
    // Per frame in the main state: refreshes the cached now every refreshInterval.
    void m_Update();
    void m_Update(float deltaTime);

    void AddCutDownTime(std::string_view key, std::int64_t time);
    bool HasCutDownTime(std::string_view key) const;
    // Seconds left (negative once passed); 0 for an unknown key.
    std::int64_t GetCutDownTime(std::string_view key) const;
    // True for an unknown key; true once the end has come, and then the key is removed.
    bool IsComplete(std::string_view key);
    void ImmComplete(std::string_view key);
    void RemoveCutDownTime(std::string_view key);

    RealTimeCutdownSaveData saveData;
    std::int64_t nowTime = 0;
    float timer = 0.0f;
    float refreshInterval = 0.1f;
    bool isInit = false;
};

}  // namespace game
