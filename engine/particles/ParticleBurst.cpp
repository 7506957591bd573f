/*
 * Converts a particle burst to and from a JSON object, writing every field but accepting any
 * subset of them on load.
 */
#include "engine/particles/ParticleBurst.h"

#include "engine/particles/JsonObjectReader.h"

namespace tf {

nlohmann::json FieldCodec<ParticleBurst>::Save(const ParticleBurst& b, const ObjectResolver&) {
    return {{"time", b.time},
            {"count", b.count},
            {"maxCount", b.maxCount},
            {"cycles", b.cycles},
            {"interval", b.interval}};
}

bool FieldCodec<ParticleBurst>::Load(const nlohmann::json& j, ParticleBurst& b,
                                     const ObjectResolver& r) {
    // Keys left out take the struct's defaults, not the values b held: {"count": 5} gives one
    // cycle. b changes only once everything has passed; zero counts and cycles are accepted.
    ParticleBurst out;
    JsonObjectReader reader(j, r);
    reader.Read("time", out.time)
        .Read("count", out.count)
        .Read("maxCount", out.maxCount)
        .Read("cycles", out.cycles)
        .Read("interval", out.interval);
    if (!reader.Finish() || out.count < 0 || out.cycles < 0) {
        return false;
    }
    b = out;
    return true;
}

}  // namespace tf
