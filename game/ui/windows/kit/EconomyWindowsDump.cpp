// The economy windows' section of the state dump: what each open one shows.
#include <nlohmann/json.hpp>

#include "game/core/StateDump.h"
#include "game/ui/framework/WindowMgr.h"
#include "game/ui/windows/achievements/AchievementWindow.h"
#include "game/ui/windows/flyreward/FlyRewardWindow.h"
#include "game/ui/windows/managers/CEOUpgradeWindow.h"
#include "game/ui/windows/managers/CEOWindow.h"
#include "game/ui/windows/minigame/GameTreeWindow.h"
#include "game/ui/windows/minigame/MiniGameResultWindow.h"
#include "game/ui/windows/missions/MissionWindow.h"
#include "game/ui/windows/offline/OfflineWindow.h"
#include "game/ui/windows/research/UpgradeWindow.h"
#include "game/ui/windows/shop/ShopWindow.h"
#include "game/ui/windows/sign/SignWindow.h"
#include "game/ui/windows/spin/SpinWindow.h"
#include "game/ui/windows/tips/GoldItemWindow.h"
#include "game/ui/windows/tips/TipGiftWindow.h"

namespace game {
namespace {

// T must be a window type with a `kWindowName` and a DumpState method. The open check comes first,
// so a closed window adds no key, even if its object still exists.
template <class T>
void Add(nlohmann::json& section) {
    if (WindowMgr::Instance().IsOpen<T>()) {
        if (T* window = WindowMgr::Instance().GetWindow<T>()) {
            section[std::string(T::kWindowName)] = window->DumpState();
        }
    }
}

void WriteEconomyWindows(nlohmann::json& document) {
    // Made an object explicitly, because a default json value is null: with no window open the
    // section reads {} instead.
    nlohmann::json section = nlohmann::json::object();
    // Instance() is only reached once a window manager exists; without one, the section is still
    // written, but empty.
    if (WindowMgr::Exists()) {
        Add<UpgradeWindow>(section);
        Add<CEOWindow>(section);
        Add<CEOUpgradeWindow>(section);
        Add<OfflineWindow>(section);
        Add<FlyRewardWindow>(section);
        Add<MissionWindow>(section);
        Add<AchievementWindow>(section);
        Add<ShopWindow>(section);
        Add<SpinWindow>(section);
        Add<SignWindow>(section);
        Add<TipGiftWindow>(section);
        Add<GoldItemWindow>(section);
        Add<GameTreeWindow>(section);
        Add<MiniGameResultWindow>(section);
    }
    document["economyWindows"] = section;
}

// The constant exists for its initialiser, which registers the writer during static
// initialisation, so no other code has to call it. Its value is not read, hence the attribute.
[[maybe_unused]] const bool kEconomyWindowsSection =
    StateDump::Register("economyWindows", &WriteEconomyWindows);

}  // namespace
}  // namespace game
