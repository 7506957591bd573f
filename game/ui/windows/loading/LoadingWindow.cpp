/*
 * Keeps the latest load progress by listening for LoadingProgress between InitMsg and ClearMsg.
 */
#include "game/ui/windows/loading/LoadingWindow.h"

#include "engine/prefab/ComponentBuilder.h"
#include "game/core/Send.h"

namespace game {

void LoadingWindow::InitMsg() {
    Send::RegisterMsg(SendType::LoadingProgress,
                      BroadcastCallBack::Bind<&LoadingWindow::OnLoadingProgress>(this));
}

void LoadingWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::LoadingProgress,
                        BroadcastCallBack::Bind<&LoadingWindow::OnLoadingProgress>(this));
}

void LoadingWindow::OnLoadingProgress(MsgArgs args) {
    // The current value goes in as the fallback, so a message without a usable first argument does
    // not reset the progress.
    progress = MsgArg<float>(args, 0, progress);
}

TF_REGISTER_COMPONENT(LoadingWindow)

}  // namespace game
