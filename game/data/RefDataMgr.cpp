/*
 * Runs one list of tables through three jobs: loading with waits between tables, loading in a
 * single call, and clearing. ForEachTable calls a template lambda once for each listed row class,
 * so the three jobs share one order and a table added to the list reaches them all.
 */
#include "game/data/RefDataMgr.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/data/RefAchievement.h"
#include "game/data/RefBoost.h"
#include "game/data/RefCEO.h"
#include "game/data/RefCEOSkill.h"
#include "game/data/RefFloor.h"
#include "game/data/RefFloorBuild.h"
#include "game/data/RefFloorLevelSpeed.h"
#include "game/data/RefLanguage.h"
#include "game/data/RefMission.h"
#include "game/data/RefScene.h"
#include "game/data/RefShop.h"
#include "game/data/RefSign.h"
#include "game/data/RefSpin.h"
#include "game/data/RefTask.h"
#include "game/data/RefTipGift.h"
#include "game/data/RefTipGuide.h"
#include "game/data/RefUnits.h"
#include "game/data/RefUpgrade.h"

namespace game {
namespace {

// The boot order of the tables.
template <class F>
void ForEachTable(F&& f) {
    f.template operator()<RefLanguage>();
    f.template operator()<RefShop>();
    f.template operator()<RefScene>();
    f.template operator()<RefFloor>();
    f.template operator()<RefFloorLevelSpeed>();
    f.template operator()<RefUnits>();
    f.template operator()<RefBoost>();
    f.template operator()<RefSpin>();
    f.template operator()<RefCEO>();
    f.template operator()<RefCEOSkill>();
    f.template operator()<RefMission>();
    f.template operator()<RefTipGift>();
    f.template operator()<RefTipGuide>();
    f.template operator()<RefUpgrade>();
    f.template operator()<RefAchievement>();
    f.template operator()<RefFloorBuild>();
}

}  // namespace

tf::Routine RefDataMgr::Init() {
    tf::Log("RefDataMgr Init Start!!!");
    std::vector<void (*)()> loads;
    // Only the loaders' addresses are gathered here: a co_await inside the lambda could not
    // suspend Init, while the loop below can.
    ForEachTable([&loads]<class V>() { loads.push_back(&LoadNow<V>); });
    for (const auto load : loads) {
        // The same steps as Co_LoadGeneric, inline: each table has finished before the next.
        load();
        while (pendings > 0) {
            co_await tf::NextFrame{};
        }
    }
    tf::Log("RefDataMgr Init End!!!");
}

void RefDataMgr::LoadAllNow() {
    tf::Log("RefDataMgr Init Start!!!");
    ForEachTable([]<class V>() { LoadNow<V>(); });
    tf::Log("RefDataMgr Init End!!!");
}

void RefDataMgr::ClearAll() {
    ForEachTable([]<class V>() {
        V::cacheMap.Clear();
        // Checked at compile time, so row classes without Publish still build. It runs after the
        // clear and so works from the emptied map.
        if constexpr (requires { V::Publish(); }) {
            V::Publish();
        }
    });
    // These two are not in ForEachTable, so they are cleared by name.
    RefSign::cacheMap.Clear();
    RefTask::cacheMap.Clear();
    // A leftover count would hold the next Init in its wait loop.
    pendings = 0;
}

}  // namespace game
