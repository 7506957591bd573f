/*
 * TutorialMgr saves and compares these numbers, so reordering or inserting steps would change what
 * existing saves mean.
 */
#pragma once

namespace game {

// The guided first play-through, one step after another.
enum class TutorialType : int {
    UnlockLumberyards = 0,
    LookAtLumber = 1,
    IdleUnlockLumberyardsAnimator = 2,
    LookAtWatetWood = 3,
    IdleLookAtwatetWood = 4,
    ClickCollectButton = 5,
    IdleUnlcokGantrycrane = 6,
    UnlcokGantrycrane = 7,
    LookAtGantrycrane = 8,
    UnlockCar = 9,
    LookAtWoodCar = 10,
    LookAtCollectWooder = 11,
    IdleLookAtWood = 12,
    LookAtWood = 13,
    // From this step on TipMgr lets the tips run.
    IdleUnlcokFabricationmachine = 14,
    UnlcokFabricationmachine = 15,
    End = 16,
    // Also the highest step number Init accepts from a save.
    None = 17,
};

}  // namespace game
