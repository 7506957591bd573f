#pragma once

#include <string>

namespace game {

// The saved log count of one wood stack of a world's stack yard; the stack views drive it.
class StackData {
  public:
    StackData(int worldId, int index);
    int StackWoodCount() const { return m_StackWoodCount; }
    void SetStackWoodCount(int count);

    int id = 0;
    std::string SaveName;

  private:
    int m_StackWoodCount = 0;
};

}  // namespace game
