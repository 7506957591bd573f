#pragma once

#include <string_view>

namespace game {

// What the game-state machine needs of the window framework: close a window group, open a
// window by class name. The window manager installs itself with GameStateMgr::SetWindows.
class IStateWindows {
  public:
    virtual ~IStateWindows() = default;
    virtual void CloseGroupWindow(int group) = 0;
    virtual void OpenWindow(std::string_view name) = 0;
};

}  // namespace game
