/*
 * Lets a test subscribe to chosen bus messages and check afterwards which arrived, in what order
 * and with what arguments. The constructor registers one callback per type and the destructor
 * removes them, so recording lasts exactly as long as the object.
 */
#pragma once

#include <array>
#include <vector>

#include "game/core/Send.h"

namespace ui_test {

// Records the bus messages of the given types in the order they arrive, with copies of their
// arguments (enums, numbers and flags; object references are valid only in the send).
class MsgRecorder {
  public:
    struct Entry {
        game::SendType type;
        std::vector<game::MsgValue> args;
        template <class T>
        T Arg(std::size_t i) const {
            // Wraps the stored copies as message arguments, so reading uses the same conversion as
            // a real receiver.
            return game::MsgArg<T>(game::MsgArgs(args), i);
        }
    };

    explicit MsgRecorder(std::initializer_list<game::SendType> types) : types_(types) {
        for (game::SendType type : types_) {
            // The type indexes the array directly, so it must not exceed kMaxSendType.
            Slot& slot = slots_[static_cast<std::size_t>(type)];
            slot = {this, type};
            game::Send::RegisterMsg(type, game::BroadcastCallBack::Bind<&Slot::On>(&slot));
        }
    }
    ~MsgRecorder() {
        for (game::SendType type : types_) {
            Slot& slot = slots_[static_cast<std::size_t>(type)];
            // Binds the same slot address as the constructor did, so that the registration can be
            // matched.
            game::Send::UnregisterMsg(type, game::BroadcastCallBack::Bind<&Slot::On>(&slot));
        }
    }
    // The bus holds pointers to slots_, and each slot points back to its owner, so a copy or move
    // would leave them aimed at the wrong object.
    MsgRecorder(const MsgRecorder&) = delete;
    MsgRecorder& operator=(const MsgRecorder&) = delete;

    int Count(game::SendType type) const {
        int n = 0;
        for (const Entry& e : entries) {
            n += e.type == type ? 1 : 0;
        }
        return n;
    }
    std::vector<game::SendType> Types() const {
        std::vector<game::SendType> out;
        for (const Entry& e : entries) {
            out.push_back(e.type);
        }
        return out;
    }

    std::vector<Entry> entries;

  private:
    struct Slot {
        MsgRecorder* owner = nullptr;
        game::SendType type{};
        // The callback receives only arguments; the slot it is bound to supplies the type.
        void On(game::MsgArgs args) {
            owner->entries.push_back({type, std::vector<game::MsgValue>(args.begin(), args.end())});
        }
    };

    std::vector<game::SendType> types_;
    std::array<Slot, game::kMaxSendType + 1> slots_{};
};

}  // namespace ui_test
