#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tf {

// The one table of layer names (32 layers). The content spells layers as the game does.
class Layers {
  public:
    static constexpr int kCount = 32;
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static const std::string& LayerToName(int layer);
    static void Define(int layer, std::string name);
    static void ResetToDefaults();
    // Bit mask of the named layers; unknown names are ignored.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace tf
