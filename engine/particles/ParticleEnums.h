#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>
#include <utility>

#include "engine/prefab/FieldCodec.h"

namespace tf {

// Where live particles are kept: riding with the object (local) or left behind where they
// were born (world).
enum class SimulationSpace { Local, World };
// What the object's world scale grows: the whole effect (positions, speeds, sizes, gravity)
// or only the emission shape.
enum class ScalingMode { Hierarchy, Shape };
// How the renderer blends particles and trails over the scene.
enum class ParticleBlendMode { Alpha, Additive };
// How a particle quad faces: the camera, flat on the ground plane, or stretched along its
// velocity while facing the camera.
enum class ParticleRenderMode { Billboard, Horizontal, Stretched };
// The volume new particles start in (cone and hemisphere open along the local +y axis).
enum class ParticleShapeType { Sphere, Hemisphere, Cone, Box };

namespace detail {
template <class E, std::size_t N>
using EnumNames = std::array<std::pair<E, std::string_view>, N>;

inline constexpr EnumNames<SimulationSpace, 2> kSimulationSpaceNames{
    {{SimulationSpace::Local, "local"}, {SimulationSpace::World, "world"}}};
inline constexpr EnumNames<ScalingMode, 2> kScalingModeNames{
    {{ScalingMode::Hierarchy, "hierarchy"}, {ScalingMode::Shape, "shape"}}};
inline constexpr EnumNames<ParticleBlendMode, 2> kBlendModeNames{
    {{ParticleBlendMode::Alpha, "alpha"}, {ParticleBlendMode::Additive, "additive"}}};
inline constexpr EnumNames<ParticleRenderMode, 3> kRenderModeNames{
    {{ParticleRenderMode::Billboard, "billboard"},
     {ParticleRenderMode::Horizontal, "horizontal"},
     {ParticleRenderMode::Stretched, "stretched"}}};
inline constexpr EnumNames<ParticleShapeType, 4> kShapeTypeNames{
    {{ParticleShapeType::Sphere, "sphere"},
     {ParticleShapeType::Hemisphere, "hemisphere"},
     {ParticleShapeType::Cone, "cone"},
     {ParticleShapeType::Box, "box"}}};

// Content writes these enums by name ("additive"); an unknown name is a wrong value.
template <class E, std::size_t N, const EnumNames<E, N>& Names>
struct NamedEnumCodec {
    static nlohmann::json Save(E v, const ObjectResolver&) {
        for (const auto& [value, name] : Names) {
            if (value == v) {
                return std::string(name);
            }
        }
        return static_cast<int>(v);
    }
    static bool Load(const nlohmann::json& j, E& v, const ObjectResolver&) {
        if (!j.is_string()) {
            return false;
        }
        const auto& text = j.get_ref<const std::string&>();
        for (const auto& [value, name] : Names) {
            if (name == text) {
                v = value;
                return true;
            }
        }
        return false;
    }
};
}  // namespace detail

template <>
struct FieldCodec<SimulationSpace>
    : detail::NamedEnumCodec<SimulationSpace, 2, detail::kSimulationSpaceNames> {};
template <>
struct FieldCodec<ScalingMode> : detail::NamedEnumCodec<ScalingMode, 2, detail::kScalingModeNames> {
};
template <>
struct FieldCodec<ParticleBlendMode>
    : detail::NamedEnumCodec<ParticleBlendMode, 2, detail::kBlendModeNames> {};
template <>
struct FieldCodec<ParticleRenderMode>
    : detail::NamedEnumCodec<ParticleRenderMode, 3, detail::kRenderModeNames> {};
template <>
struct FieldCodec<ParticleShapeType>
    : detail::NamedEnumCodec<ParticleShapeType, 4, detail::kShapeTypeNames> {};

}  // namespace tf
