/*
 * Picks a segment by weight and pays its prize; Init must have built the list and the weight total
 * first.
 */
#include "game/economy/SpinMgr.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/data/RefSpin.h"
#include "game/economy/EconomyRandom.h"

namespace game {

void SpinMgr::Init() {
    infoList.clear();
    // Reset together with the list so that a repeated Init does not add the weights twice.
    totalProbability = 0;
    for (const auto& [key, row] : RefSpin::cacheMap) {
        infoList.emplace_back(*row);
        totalProbability += row->Probability;
    }
}

int SpinMgr::GetSpinIndex(int r) const {
    int running = 0;
    for (const SpinInfo& info : infoList) {
        running += info.refSpin->Probability;
        // With weights 10, 30 and 60, draws 1 to 10 take the first segment, 11 to 40 the second
        // and 41 to 100 the third. A segment of weight 0 adds no range of its own.
        if (running >= r) {
            return info.refSpin->Index;
        }
    }
    // Reached when r exceeds the total, or when the list is empty.
    return infoList.empty() ? 0 : infoList.back().refSpin->Index;
}

int SpinMgr::GetSpinIndex() const {
    const int index = GetSpinIndex(EconomyRandom::RangeWithMax(1, totalProbability));
    tf::Log(fmt::format("Get Spin: {}", index));
    return index;
}

const SpinInfo* SpinMgr::GetSpinInfo(int index) const {
    for (const SpinInfo& info : infoList) {
        if (info.refSpin->Index == index) {
            return &info;
        }
    }
    return nullptr;
}

float SpinMgr::SegmentAngle(int order, int count) {
    // The third of 8 segments has order 2 and ends at -90 degrees.
    return count > 0 ? -360.0f / static_cast<float>(count) * static_cast<float>(order) : 0.0f;
}

int SpinMgr::Spin() {
    const int index = GetSpinIndex();
    if (const SpinInfo* info = GetSpinInfo(index)) {
        info->GetReward();
    }
    return index;
}

}  // namespace game
