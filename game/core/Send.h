#pragma once

#include "game/core/BaseSend.h"
#include "game/core/SendType.h"

namespace game {

// The game's message bus. Senders name a SendType and pass their arguments in a fixed order:
//   Send::SendMsg(SendType::GoldChange, {gold});
//   Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack::Bind<&MainWindow::OnGold>(this));
// Listeners read arguments with MsgArg<T>(args, index).
class Send : public BaseSend<SendType, Send> {
  public:
    static void RegisterMsg(SendType type, const BroadcastCallBack& callback) {
        Instance().BaseRegisterMsg(type, callback);
    }
    static void UnregisterMsg(SendType type, const BroadcastCallBack& callback) {
        Instance().BaseUnregisterMsg(type, callback);
    }
    static void SendMsg(SendType type) { Instance().BaseSendMsg(type, {}); }
    static void SendMsg(SendType type, std::initializer_list<MsgValue> args) {
        Instance().BaseSendMsg(type, MsgArgs(args.begin(), args.size()));
    }
    static void SendMsg(SendType type, MsgArgs args) { Instance().BaseSendMsg(type, args); }
};

}  // namespace game
