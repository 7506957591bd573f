#pragma once

#include "engine/scene/Handle.h"
#include "game/core/MsgValue.h"
#include "game/world/aditem/SeceneItemBass.h"

namespace game {

// The new-wood-line item at the river: idle it shows the folded pipe ("NoUnlock"); a tap opens
// its offer; while its boost runs the pipe stands over the river ("Unlock").
class WoodNewLineView : public SeceneItemBass {
  public:
    static constexpr float GetWoodCd = 0.1f;

    tf::Handle<tf::GameObject> objUnlock;
    tf::Handle<tf::GameObject> objNoUnlock;

    void Awake() override;
    void Init(ADItemManager* manager) override;
    void Close() override;
    void ClickEvent() override;

    // How often the pipe takes a log: faster when the river is crowded.
    static float SuctionInterval(int logsInRiver) { return logsInRiver < 50 ? 0.25f : 0.0125f; }

  private:
    void OnRefreshWoodNewLine(MsgArgs);
    void RefreshLook();
    bool subscribed = false;
};

}  // namespace game
