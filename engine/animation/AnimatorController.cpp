/*
 * Turns animator JSON into controllers that animators share, cached by path. Parsing resolves
 * names to indices, so the order matters: parameters come before layers because conditions look
 * them up, and a layer's states come before its transitions. It also sets up what the animator
 * relies on without checking: state lengths above zero, at least one state per layer, and tracks
 * with at least one key, sorted by time.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace tf {
namespace {

// Holds null entries too, for controllers that failed to load.
std::unordered_map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}

// Matches the exact, case-sensitive name; `out` is untouched when it returns false.
bool ParseMode(const std::string& s, AnimatorCondition::Mode& out) {
    static const std::pair<const char*, AnimatorCondition::Mode> kModes[] = {
        {"If", AnimatorCondition::Mode::If},
        {"IfNot", AnimatorCondition::Mode::IfNot},
        {"Greater", AnimatorCondition::Mode::Greater},
        {"Less", AnimatorCondition::Mode::Less},
        {"Equals", AnimatorCondition::Mode::Equals},
        {"NotEqual", AnimatorCondition::Mode::NotEqual},
    };
    for (const auto& [name, mode] : kModes) {
        if (s == name) {
            out = mode;
            return true;
        }
    }
    return false;
}

void ParseState(const nlohmann::json& sj, AnimatorState& st, std::string_view path) {
    st.name = sj.value("name", std::string());
    // The animator divides by the length, so 0 or a negative value becomes 0.0001 s. Speed has no
    // such limit: a negative one runs the state backwards, during which no events fire.
    st.length = std::max(1e-4f, sj.value("length", 1.0f));
    st.speed = sj.value("speed", 1.0f);
    st.loop = sj.value("loop", false);
    if (auto ev = sj.find("events"); ev != sj.end() && ev->is_array()) {
        for (const auto& e : *ev) {
            if (e.is_object() && e.contains("name") && e["name"].is_string()) {
                // An event without a time fires at the end of the state, and times outside 0..1
                // are pulled to the nearest end. Entries without a string name are dropped
                // silently.
                st.events.push_back(
                    {std::clamp(e.value("time", 1.0f), 0.0f, 1.0f), e["name"].get<std::string>()});
            }
        }
        // Sorted so that events passed in one step fire in time order; the stable sort keeps
        // content order for events at the same time.
        std::stable_sort(st.events.begin(), st.events.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }
    if (auto tr = sj.find("tracks"); tr != sj.end() && tr->is_array()) {
        for (const auto& t : *tr) {
            AnimationTrack track;
            track.path = t.value("path", std::string());
            const std::string prop = t.value("property", std::string("position"));
            if (prop == "position") {
                track.property = AnimationTrack::Property::Position;
            } else if (prop == "rotation") {
                track.property = AnimationTrack::Property::Rotation;
            } else if (prop == "scale") {
                track.property = AnimationTrack::Property::Scale;
            } else {
                LogError(fmt::format("Animator {}: state {} has a track with unknown property '{}'",
                                     path, st.name, prop));
                continue;
            }
            if (auto keys = t.find("keys"); keys != t.end() && keys->is_array()) {
                for (const auto& k : *keys) {
                    // A key must be exactly four numbers: time, then x, y, z. Others are skipped
                    // without a log line, and key times are not clamped.
                    if (k.is_array() && k.size() == 4 &&
                        std::all_of(k.begin(), k.end(),
                                    [](const auto& v) { return v.is_number(); })) {
                        track.keys.emplace_back(k[0].get<float>(), k[1].get<float>(),
                                                k[2].get<float>(), k[3].get<float>());
                    }
                }
            }
            // Sampling reads the first key unconditionally, so a track left without usable keys
            // must not reach the state.
            if (track.keys.empty()) {
                LogError(
                    fmt::format("Animator {}: state {} has a track without keys", path, st.name));
                continue;
            }
            // Sampling scans forward and needs ascending times. For two keys at the same time,
            // content order decides which value comes before the step and which after, hence the
            // stable sort.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const auto& a, const auto& b) { return a.x < b.x; });
            st.tracks.push_back(std::move(track));
        }
    }
}

}  // namespace

// With duplicate names the first state wins, so a later one cannot be reached by name. Returns -1
// when nothing matches.
int AnimatorLayer::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The index is also the parameter's slot in each animator's value array. The first of duplicate
// names wins, and -1 means not found.
int AnimatorController::FindParam(std::string_view name) const {
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (params[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Returns null if the root is not an object, there is no layers array, or no layer is usable.
// Smaller errors drop only the part concerned: a parameter, track, transition or layer.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(const nlohmann::json& j,
                                                                    std::string_view path) {
    if (!j.is_object()) {
        LogError(fmt::format("Animator {}: not a JSON object", path));
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->path = std::string(path);
    if (auto ps = j.find("parameters"); ps != j.end() && ps->is_array()) {
        for (const auto& p : *ps) {
            AnimatorParam param;
            param.name = p.value("name", std::string());
            const std::string type = p.value("type", std::string("float"));
            if (type == "float") {
                param.type = AnimatorParamType::Float;
            } else if (type == "int") {
                param.type = AnimatorParamType::Int;
            } else if (type == "bool") {
                param.type = AnimatorParamType::Bool;
            } else if (type == "trigger") {
                param.type = AnimatorParamType::Trigger;
            } else {
                LogError(fmt::format("Animator {}: parameter {} has unknown type '{}'", path,
                                     param.name, type));
                // A dropped parameter has a knock-on effect: a condition naming it cannot be
                // resolved below, which drops that transition as well.
                continue;
            }
            if (auto d = p.find("default"); d != p.end()) {
                // Every type is stored as a float: true becomes 1, numbers are kept, and other
                // values such as strings become 0.
                param.defaultValue = d->is_boolean() ? (d->get<bool>() ? 1.0f : 0.0f)
                                                     : (d->is_number() ? d->get<float>() : 0.0f);
            }
            c->params.push_back(std::move(param));
        }
    }
    const auto* layers = j.contains("layers") && j["layers"].is_array() ? &j["layers"] : nullptr;
    if (layers == nullptr) {
        LogError(fmt::format("Animator {}: no layers", path));
        return nullptr;
    }
    for (const auto& lj : *layers) {
        AnimatorLayer layer;
        layer.name = lj.value("name", std::string("Base Layer"));
        if (auto ss = lj.find("states"); ss != lj.end() && ss->is_array()) {
            for (const auto& sj : *ss) {
                AnimatorState st;
                ParseState(sj, st, path);
                layer.states.push_back(std::move(st));
            }
        }
        if (layer.states.empty()) {
            LogError(fmt::format("Animator {}: layer {} has no states", path, layer.name));
            // Dropping a layer shifts the ones after it: if the first of two has no states, the
            // second becomes layer 0 for Play and the state queries.
            continue;
        }
        // Without a name the first state is the default. An unknown name gives -1, which max turns
        // into the first state too, so the index is always valid.
        layer.defaultState =
            std::max(0, layer.FindState(lj.value("defaultState", layer.states[0].name)));
        if (auto ts = lj.find("transitions"); ts != lj.end() && ts->is_array()) {
            for (const auto& tj : *ts) {
                AnimatorTransition t;
                const std::string from = tj.value("from", std::string("Any"));
                // "Any" is reserved here: a state of that name cannot be addressed as a source. A
                // transition without "from" also applies to any state.
                t.from = from == "Any" ? -1 : layer.FindState(from);
                t.to = layer.FindState(tj.value("to", std::string()));
                // For the source, -1 means both "any state" and "not found", so the name must be
                // tested too. Otherwise a misspelled source would turn into a transition from
                // every state.
                if ((from != "Any" && t.from < 0) || t.to < 0) {
                    LogError(fmt::format("Animator {}: transition {} -> {} names a missing state",
                                         path, from, tj.value("to", std::string())));
                    continue;
                }
                t.hasExitTime = tj.value("hasExitTime", false);
                t.exitTime = tj.value("exitTime", 1.0f);
                // Zero, or a negative value raised to zero, makes the animator cut straight to the
                // target instead of fading.
                t.duration = std::max(0.0f, tj.value("duration", 0.0f));
                t.canTransitionToSelf = tj.value("canTransitionToSelf", false);
                bool ok = true;
                if (auto cs = tj.find("conditions"); cs != tj.end() && cs->is_array()) {
                    for (const auto& cj : *cs) {
                        AnimatorCondition cond;
                        cond.param = c->FindParam(cj.value("param", std::string()));
                        if (cond.param < 0 ||
                            !ParseMode(cj.value("mode", std::string("If")), cond.mode)) {
                            LogError(fmt::format("Animator {}: bad condition {}", path, cj.dump()));
                            // One bad condition discards the whole transition. Leaving out just
                            // that condition would loosen it: "Speed greater than 1" plus a bad
                            // second test would then fire on Speed alone.
                            ok = false;
                            break;
                        }
                        cond.threshold = cj.value("threshold", 0.0f);
                        t.conditions.push_back(cond);
                    }
                }
                if (ok) {
                    layer.transitions.push_back(std::move(t));
                }
            }
        }
        c->layers.push_back(std::move(layer));
    }
    // Reached when every layer was dropped or the array was empty; animators need at least one
    // layer to show anything.
    if (c->layers.empty()) {
        return nullptr;
    }
    return c;
}

// Callers with the same path share one controller, which is const because per-object state lives
// in the animator. The result is null if the JSON cannot be loaded or parsed.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    auto& cache = Cache();
    const std::string key(path);
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    std::shared_ptr<const AnimatorController> c;
    if (const nlohmann::json* j = Resources::LoadJson(path)) {
        c = Parse(*j, path);
    }
    // A null result is stored as well, so a broken controller is parsed and logged once, not for
    // every object using it. It is tried again only after ClearCache.
    cache[key] = c;
    return c;
}

// Drops only the cache's references. An animator that already has a controller keeps it alive
// through its own shared pointer, while later loads build a new one.
void AnimatorController::ClearCache() {
    Cache().clear();
}

}  // namespace tf
