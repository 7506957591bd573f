/*
 * Keeps the names of layers 0 to 31 and turns names into layer numbers and bit masks. The
 * functions share one table, filled with five defaults on first use. An empty string in it stands
 * for an unnamed layer.
 */
#include "engine/scene/Layers.h"

#include <array>

namespace tf {
namespace {

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        // Without this check an empty name would match the first unnamed layer, 3 by default.
        if (!names[static_cast<std::size_t>(i)].empty() &&
            names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string empty;
    if (layer < 0 || layer >= kCount) {
        return empty;
    }
    return Names()[static_cast<std::size_t>(layer)];
}

void Layers::Define(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) {
        Names()[static_cast<std::size_t>(layer)] = std::move(name);
    }
}

void Layers::ResetToDefaults() {
    auto& names = Names();
    // Repeats the list in Names(), so a default changed there has to change here too.
    names = {};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        if (layer >= 0) {
            // Water (4) and UI (5) give 16 | 32 = 48.
            mask |= 1u << layer;
        }
    }
    return mask;
}

}  // namespace tf
