#pragma once

#include <string_view>

#include "game/core/Singleton.h"

namespace game {

// The player's gold (earned by collecting, spent on stations, vehicles and research) and
// diamonds (spent on managers, epic research and speed-ups). Every change is saved at once.
class CurrencyMgr : public Singleton<CurrencyMgr> {
  public:
    static constexpr std::string_view GoldKey = "Gold";
    static constexpr std::string_view DiamondKey = "Diamond";

    void Init();
    double Gold() const { return m_gold; }
    void SetGold(double value);
    double Diamond() const { return m_diamond; }
    // Diamonds are whole: the value is rounded to the nearest, ties to even.
    void SetDiamond(double value);

    void AddCoin(double value);
    void MinusCoin(double value);
    void AddDiamond(double value);
    void MinusDiamond(double value);

  private:
    double m_gold = 0.0;
    double m_diamond = 0.0;
};

}  // namespace game
