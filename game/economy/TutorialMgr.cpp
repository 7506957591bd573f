/*
 * Moves the tutorial step, which is saved as its number. Init loads it; later changes go through
 * SetTutorialProgress, which saves at once but tells nobody, so the stepping methods send
 * RefreshTutorial themselves.
 */
#include "game/economy/TutorialMgr.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/sdk/Analytics.h"

namespace game {

namespace {
constexpr int kFirst = static_cast<int>(TutorialType::UnlockLumberyards);
constexpr int kLast = static_cast<int>(TutorialType::None);
}  // namespace

void TutorialMgr::Init() {
    int stored = LocalSave::GetInt(TutorialProgressName, kFirst);
    // A stored 20 lies above kLast (17) and becomes End (16), which is saved back so the next
    // start finds a valid step.
    if (stored < kFirst || stored > kLast) {
        tf::LogWarning(
            fmt::format("Saved tutorial step {} is out of range; the tutorial is over", stored));
        stored = static_cast<int>(TutorialType::End);
        LocalSave::SetInt(TutorialProgressName, stored);
    }
    m_TutorialProgress = static_cast<TutorialType>(stored);
}

void TutorialMgr::SetTutorialProgress(TutorialType step) {
    m_TutorialProgress = step;
    LocalSave::SetInt(TutorialProgressName, static_cast<int>(step));
}

void TutorialMgr::NextTutorial() {
    // The last stop is None, not End: from 16 one more call moves to 17, and further calls do
    // nothing.
    if (Value() >= kLast) {
        return;
    }
    SetTutorialProgress(static_cast<TutorialType>(Value() + 1));
    // Value() is already the new step here: moving on from 6 reports 7.
    Analytics::Event("NextTutorial", {static_cast<double>(Value())});
    Send::SendMsg(SendType::RefreshTutorial);
}

void TutorialMgr::BackTutorial() {
    if (Value() <= kFirst) {
        return;
    }
    SetTutorialProgress(static_cast<TutorialType>(Value() - 1));
    Send::SendMsg(SendType::RefreshTutorial);
}

void TutorialMgr::JunpEnd() {
    SetTutorialProgress(TutorialType::End);
    Send::SendMsg(SendType::RefreshTutorial);
}

void TutorialMgr::EndGame() {
    // Steps 1 to 5 become 6, steps 10 to 13 become 14, and the others stay. No RefreshTutorial is
    // sent.
    const int step = Value();
    if (step >= 1 && step <= 5) {
        SetTutorialProgress(TutorialType::IdleUnlcokGantrycrane);
    } else if (step >= 10 && step <= 13) {
        SetTutorialProgress(TutorialType::IdleUnlcokFabricationmachine);
    }
}

}  // namespace game
