#pragma once

#include <string>

namespace game {

// The saved log count of a world's storage house, next to the stack yard.
class SubWoodHomeData {
  public:
    explicit SubWoodHomeData(int worldId);
    int SubWoodCount() const { return m_SubWoodCount; }
    void SetSubWoodCount(int count);

    std::string SaveName;

  private:
    int m_SubWoodCount = 0;
};

}  // namespace game
