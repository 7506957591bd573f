#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/economy/TutorialMgr.h"
#include "game/world/stations/FloorView.h"

namespace game {

class FloorLumberjack;
class FloorTree;
class LumberyardForest;

// A logging yard: its camp grows with the level, its tree groups show from appearance levels
// 1, 3 and 5, and one to five lumberjacks fell the trees and throw the logs into its lane.
class FloorLumberyardsView : public FloorView {
  public:
    static constexpr int LumberjackCount = 5;
    static constexpr std::array<int, 5> specialLevels{1, 5, 10, 15, 25};

    FloorLumberyardsView(tf::GameObject* item, FloorChildType type);
    ~FloorLumberyardsView() override;

    bool IsTutorialExceed() const override {
        return TutorialMgr::Instance().IsExceedTutorial(TutorialType::UnlockLumberyards);
    }
    TutorialType GetTutorialType() const override { return TutorialType::UnlockLumberyards; }
    tf::Transform* GetLookAtTR() const override;
    void SetData(FloorInfo* info) override;
    void ClerData() override;
    void Update(float speed) override;
    void SetAdditionalUI() override;
    void RefreshLevel(bool isNew) override;
    void RefreshSwitchEvent() override;
    void PlayUnlcokEffect(bool isSpecial) override;
    void PlayUpgradeEffect() override;
    void RefreshAnimatorSpeed() override;

    void SetLumberjack();
    void UpdateLumberjacks(float speed);
    void RefreshTreePar();
    void PlaySpecialFx();
    FloorTree* GetPointTree(const glm::vec3& point) const;

    const std::vector<std::unique_ptr<FloorLumberjack>>& Lumberjacks() const { return lumberjacks; }
    const LumberyardForest* Forest() const { return forest_.get(); }
    // Every yard view alive, for the state dump.
    static const std::vector<FloorLumberyardsView*>& All();

  private:
    tf::Handle<tf::GameObject> objUnlock;
    tf::Handle<tf::GameObject> traOutlet;
    std::unique_ptr<LumberyardForest> forest_;
    std::vector<std::unique_ptr<FloorLumberjack>> lumberjacks;
};

}  // namespace game
