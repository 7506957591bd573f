/*
 * Keeps one program-wide list of enabled machine triggers and a version number that rises with
 * each change. LineProductsManager compares that number with its own to decide when to measure the
 * belts again.
 */
#include "game/world/production/FabricationmachineCollor.h"

#include <algorithm>

#include "engine/prefab/ComponentBuilder.h"

namespace game {

namespace {
std::vector<FabricationmachineCollor*>& LiveList() {
    static std::vector<FabricationmachineCollor*> live;
    return live;
}
unsigned& LiveVersion() {
    // Starts at 1, so a manager's stored 0 reads as out of date.
    static unsigned version = 1;
    return version;
}
}  // namespace

void FabricationmachineCollor::OnEnable() {
    auto& live = LiveList();
    if (std::find(live.begin(), live.end(), this) == live.end()) {
        live.push_back(this);
        ++LiveVersion();
    }
}

void FabricationmachineCollor::OnDisable() {
    // Counts only a real removal, so OnDestroy after OnDisable leaves the version alone.
    if (std::erase(LiveList(), this) > 0) {
        ++LiveVersion();
    }
}

void FabricationmachineCollor::OnDestroy() {
    OnDisable();
}

const std::vector<FabricationmachineCollor*>& FabricationmachineCollor::Live() {
    return LiveList();
}

unsigned FabricationmachineCollor::Version() {
    return LiveVersion();
}

TF_REGISTER_COMPONENT(FabricationmachineCollor)

}  // namespace game
