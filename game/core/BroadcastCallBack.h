#pragma once

#include "game/core/MsgValue.h"

namespace game {

// A bus listener: a member function bound to its object. Two callbacks are equal when they wrap
// the same method of the same object; that equality drives duplicate detection and removal.
// Bind with `BroadcastCallBack::Bind<&FloorMgr::OnUnlock>(this)`.
class BroadcastCallBack {
  public:
    template <auto Method, class T>
    static BroadcastCallBack Bind(T* target) {
        BroadcastCallBack cb;
        cb.target_ = target;
        cb.method_ = &MethodTag<Method>::id;
        cb.invoke_ = [](void* t, MsgArgs args) { (static_cast<T*>(t)->*Method)(args); };
        return cb;
    }

    // A free function; equal to another callback of the same function.
    template <void (*Function)(MsgArgs)>
    static BroadcastCallBack Bind() {
        BroadcastCallBack cb;
        cb.method_ = &MethodTag<Function>::id;
        cb.invoke_ = [](void*, MsgArgs args) { Function(args); };
        return cb;
    }

    void operator()(MsgArgs args) const { invoke_(target_, args); }
    bool operator==(const BroadcastCallBack& other) const {
        return target_ == other.target_ && method_ == other.method_;
    }
    const void* target() const { return target_; }

  private:
    template <auto M>
    struct MethodTag {
        static inline const char id = 0;
    };

    void* target_ = nullptr;
    const void* method_ = nullptr;
    void (*invoke_)(void*, MsgArgs) = nullptr;
};

}  // namespace game
