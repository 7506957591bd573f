#pragma once

#include <array>
#include <string_view>

#include "game/core/EnumTraits.h"

namespace game {

// Particle effects; the template of each is its name in the pool folder "Particles".
enum class ParticleType : int {
    None = 0,
    FX_Upgrade = 1,
    FX_ConfettiExplosion = 2,
    WaterGeysir = 3,
    FX_Smoke = 4,
    FX_CompressExplosion = 5,
};

template <>
struct EnumTraits<ParticleType> {
    static constexpr std::string_view typeName = "ParticleType";
    static constexpr std::array<EnumEntry<ParticleType>, 6> values{{
        {ParticleType::None, "None"},
        {ParticleType::FX_Upgrade, "FX_Upgrade"},
        {ParticleType::FX_ConfettiExplosion, "FX_ConfettiExplosion"},
        {ParticleType::WaterGeysir, "WaterGeysir"},
        {ParticleType::FX_Smoke, "FX_Smoke"},
        {ParticleType::FX_CompressExplosion, "FX_CompressExplosion"},
    }};
};

}  // namespace game
