#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/core/Singleton.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/MaskItemView.h"

namespace tf {
class GameObject;
}

namespace game {

// Finds windows by class, keeps the list of open windows in opening order, closes windows by
// exclusive group and pools the dimming masks. A window class names itself with
// `static constexpr std::string_view kWindowName`; its layout is "ui/Win_" + that name.
//   WindowMgr::Instance().OpenWindow<SettingWindow>();
class WindowMgr : public Singleton<WindowMgr> {
  public:
    // Every window ever made, by class name (made hidden on first use, never destroyed).
    std::map<std::string, tf::Handle<BaseWindow>, std::less<>> allList;
    // Class names of the open windows, in opening order.
    std::vector<std::string> openList;
    // Every mask ever made.
    std::vector<std::unique_ptr<MaskItemView>> maskItemViewList;

    template <class T>
    void OpenWindow() {
        OpenWindow(T::kWindowName);
    }
    template <class T>
    void CloseWindow() {
        CloseWindow(T::kWindowName);
    }
    // The window of class T, made (hidden) when it does not exist yet; nullptr when its layout
    // is missing or does not carry a T.
    template <class T>
    T* GetWindow() {
        return dynamic_cast<T*>(GetWindow(T::kWindowName));
    }
    template <class T>
    bool IsOpen() const {
        return IsOpen(T::kWindowName);
    }

    // By class name, for tools that name windows in text (the gallery, --open-window).
    void OpenWindow(std::string_view name);
    void CloseWindow(std::string_view winName);
    void CloseGroupWindow(int group);
    BaseWindow* GetWindow(std::string_view name);
    BaseWindow* InstantiateWin(std::string_view winName);
    void WinSetParent(BaseWindow& window);
    MaskItemView* GetMaskView(tf::GameObject& winTR);
    // Shows only the mask drawn over all others: stacked dialogs dim the screen once, as one
    // dialog does, and the dialogs below the top one are dimmed by the top one's mask.
    void RefreshMasks();
    bool IsOpen(std::string_view name) const;
    int OpenCount() const { return static_cast<int>(openList.size()); }
    // The open window drawn on top of all others that a back press may close, or nullptr.
    BaseWindow* TopClosableWindow();
    // Forgets every window and mask (the objects stay in the scene).
    void Clear();

    // An interface piece "ui/Prefab/" + name, instantiated (the mask and the close button).
    tf::GameObject* InstantiateUIPrefab(std::string_view name);
};

}  // namespace game
