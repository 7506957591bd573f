#pragma once

#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/WindowMgr.h"

namespace game {

// The base of windows that other code addresses directly: T::Instance() is the window, made
// (hidden) on first use and cached; nullptr when its layout is missing.
template <class T>
class BaseWindowWrapper : public BaseWindow {
  public:
    static T* Instance() {
        if (T* cached = instance_.get()) {
            return cached;
        }
        T* window = WindowMgr::Instance().GetWindow<T>();
        instance_ = window;
        return window;
    }

  private:
    static inline tf::Handle<T> instance_;
};

}  // namespace game
