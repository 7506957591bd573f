#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "game/core/BroadcastCallBack.h"
#include "game/core/Singleton.h"

namespace game {

// A synchronous bus keyed by an enum. Listeners run in registration order on a snapshot of the
// list taken when the send starts; a listener may send again (nested sends finish first). A
// listener's failure propagates to the sender and ends that dispatch. Snapshots reuse buffers
// per nesting depth, so a send allocates nothing once warm.
template <class K, class T>
class BaseSend : public Singleton<T> {
  public:
    void BaseRegisterMsg(K type, const BroadcastCallBack& callback) {
        auto& list = lists_[type];
        if (std::find(list.begin(), list.end(), callback) == list.end()) {
            list.push_back(callback);
        }
    }

    void BaseUnregisterMsg(K type, const BroadcastCallBack& callback) {
        auto it = lists_.find(type);
        if (it == lists_.end()) {
            return;
        }
        auto& list = it->second;
        auto found = std::find(list.begin(), list.end(), callback);
        if (found != list.end()) {
            list.erase(found);
        }
    }

    void BaseSendMsg(K type, MsgArgs args) {
        auto it = lists_.find(type);
        if (it == lists_.end() || it->second.empty()) {
            return;
        }
        if (depth_ == snapshots_.size()) {
            snapshots_.emplace_back();
        }
        auto& snapshot = snapshots_[depth_];
        snapshot.assign(it->second.begin(), it->second.end());
        DepthGuard guard{depth_};
        for (const auto& callback : snapshot) {
            callback(args);
        }
    }

    std::size_t ListenerCount(K type) const {
        auto it = lists_.find(type);
        return it == lists_.end() ? 0 : it->second.size();
    }

  private:
    struct DepthGuard {
        explicit DepthGuard(std::size_t& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
        std::size_t& depth;
    };

    std::unordered_map<K, std::vector<BroadcastCallBack>> lists_;
    std::deque<std::vector<BroadcastCallBack>> snapshots_;  // deque: nested pushes keep refs valid
    std::size_t depth_ = 0;
};

}  // namespace game
