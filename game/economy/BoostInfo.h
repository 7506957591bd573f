#pragma once

#include <string>
#include <string_view>

namespace game {

class RefBoost;

// The player's stock of one shop boost, used up when it is started.
class BoostInfo {
  public:
    static constexpr std::string_view BOOST_BACKPACK_KEY = "BoostBackpack_";

    explicit BoostInfo(const RefBoost& row);
    int BoostBackpack() const { return m_boostBackpack; }
    void SetBoostBackpack(int count);
    void Use(int count);
    void Add(bool showTip);

    const RefBoost* refBoost = nullptr;
    int index = 0;

  private:
    std::string Key() const;
    int m_boostBackpack = 0;
};

}  // namespace game
