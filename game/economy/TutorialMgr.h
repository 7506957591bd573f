#pragma once

#include <string_view>

#include "game/core/Singleton.h"
#include "game/economy/TutorialType.h"

namespace game {

// Stores the tutorial step. Each part of the game that guides the player checks the step and
// moves it on when the player has done what it asks.
class TutorialMgr : public Singleton<TutorialMgr> {
  public:
    static constexpr std::string_view TutorialProgressName = "TutorialProgressName";

    void Init();
    TutorialType GetCurrentTutorialType() const { return m_TutorialProgress; }
    TutorialType TutorialProgress() const { return m_TutorialProgress; }
    void SetTutorialProgress(TutorialType step);

    void NextTutorial();
    void BackTutorial();
    // Jumps past the whole tutorial (developer shortcut).
    void JunpEnd();
    // On quit: a restarted game never resumes inside an observation sequence.
    void EndGame();

    bool IsEqualsTutorial(TutorialType t) const { return m_TutorialProgress == t; }
    bool IsExceedTutorial(TutorialType t) const { return Value() >= static_cast<int>(t); }
    bool IsLessTutorial(TutorialType t) const { return Value() < static_cast<int>(t); }
    bool IsTutorialFirstComplete() const { return Value() > 13; }

  private:
    int Value() const { return static_cast<int>(m_TutorialProgress); }
    TutorialType m_TutorialProgress = TutorialType::UnlockLumberyards;
};

}  // namespace game
