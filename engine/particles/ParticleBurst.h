#pragma once

#include "engine/prefab/FieldCodec.h"

namespace tf {

// A number of particles emitted at once, `time` seconds into each cycle of the system,
// repeated `cycles` times `interval` seconds apart. With `maxCount` above `count` the number
// is picked between the two. Written as {"time": 0, "count": 12, "maxCount": 16, ...}.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
    int maxCount = 0;
    int cycles = 1;
    float interval = 0.1f;
    bool operator==(const ParticleBurst&) const = default;
};

template <>
struct FieldCodec<ParticleBurst> {
    static nlohmann::json Save(const ParticleBurst& b, const ObjectResolver& r);
    static bool Load(const nlohmann::json& j, ParticleBurst& b, const ObjectResolver& r);
};

}  // namespace tf
