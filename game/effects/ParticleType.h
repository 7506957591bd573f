#pragma once

#include <string_view>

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

constexpr std::string_view EnumName(ParticleType type) {
    switch (type) {
        case ParticleType::None:
            return "None";
        case ParticleType::FX_Upgrade:
            return "FX_Upgrade";
        case ParticleType::FX_ConfettiExplosion:
            return "FX_ConfettiExplosion";
        case ParticleType::WaterGeysir:
            return "WaterGeysir";
        case ParticleType::FX_Smoke:
            return "FX_Smoke";
        case ParticleType::FX_CompressExplosion:
            return "FX_CompressExplosion";
    }
    return "None";
}

}  // namespace game
