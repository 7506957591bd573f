#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/prefab/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace tf {

// How one field type reads from and writes to content JSON. Specialise for new field types.
// The codecs of the common types are compiled once (FieldCodec.cpp) rather than in every file
// that registers a component: the JSON conversions are the costly part of such a file's build.
template <class T, class Enable = void>
struct FieldCodec;

namespace detail {
nlohmann::json SaveNumber(double v);
nlohmann::json SaveNumber(std::int64_t v);
nlohmann::json SaveNumber(std::uint64_t v);
// Any number.
bool LoadNumber(const nlohmann::json& j, double& v);
// Integers only (signed or unsigned in the text), converted as a cast would.
bool LoadInteger(const nlohmann::json& j, std::int64_t& v);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static nlohmann::json Save(bool v, const ObjectResolver&);
    // Also 0 / 1, as written by hand.
    static bool Load(const nlohmann::json& j, bool& v, const ObjectResolver&);
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static nlohmann::json Save(T v, const ObjectResolver&) {
        if constexpr (std::is_floating_point_v<T>) {
            return detail::SaveNumber(static_cast<double>(v));
        } else if constexpr (std::is_signed_v<T>) {
            return detail::SaveNumber(static_cast<std::int64_t>(v));
        } else {
            return detail::SaveNumber(static_cast<std::uint64_t>(v));
        }
    }
    static bool Load(const nlohmann::json& j, T& v, const ObjectResolver&) {
        if constexpr (std::is_floating_point_v<T>) {
            double d = 0.0;
            if (!detail::LoadNumber(j, d)) {
                return false;
            }
            v = static_cast<T>(d);
        } else {
            std::int64_t i = 0;
            if (!detail::LoadInteger(j, i)) {
                return false;
            }
            v = static_cast<T>(i);
        }
        return true;
    }
};

// Enums are written as their integer value.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static nlohmann::json Save(T v, const ObjectResolver& r) {
        return FieldCodec<std::underlying_type_t<T>>::Save(
            static_cast<std::underlying_type_t<T>>(v), r);
    }
    static bool Load(const nlohmann::json& j, T& v, const ObjectResolver&) {
        std::int64_t i = 0;
        if (!detail::LoadInteger(j, i)) {
            return false;
        }
        v = static_cast<T>(static_cast<std::underlying_type_t<T>>(i));
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static nlohmann::json Save(const std::string& v, const ObjectResolver&);
    static bool Load(const nlohmann::json& j, std::string& v, const ObjectResolver&);
};

namespace detail {
// "#RRGGBB" or "#RRGGBBAA" into 0..1 channels.
bool ParseHexColor(const std::string& text, glm::vec4& out);
}  // namespace detail

template <>
struct FieldCodec<glm::vec2> {
    static nlohmann::json Save(const glm::vec2& v, const ObjectResolver&);
    static bool Load(const nlohmann::json& j, glm::vec2& v, const ObjectResolver&);
};

template <>
struct FieldCodec<glm::vec3> {
    static nlohmann::json Save(const glm::vec3& v, const ObjectResolver&);
    static bool Load(const nlohmann::json& j, glm::vec3& v, const ObjectResolver&);
};

// Colours and other 4-vectors: [r, g, b, a] or a "#RRGGBB(AA)" text.
template <>
struct FieldCodec<glm::vec4> {
    static nlohmann::json Save(const glm::vec4& v, const ObjectResolver&);
    static bool Load(const nlohmann::json& j, glm::vec4& v, const ObjectResolver&);
};

// Rotations are written as Euler degrees [x, y, z].
template <>
struct FieldCodec<glm::quat> {
    static nlohmann::json Save(const glm::quat& q, const ObjectResolver& r);
    static bool Load(const nlohmann::json& j, glm::quat& q, const ObjectResolver& r);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static nlohmann::json Save(const std::vector<T>& v, const ObjectResolver& r) {
        nlohmann::json arr = nlohmann::json::array();
        for (const auto& e : v) {
            arr.push_back(FieldCodec<T>::Save(e, r));
        }
        return arr;
    }
    static bool Load(const nlohmann::json& j, std::vector<T>& v, const ObjectResolver& r) {
        if (!j.is_array()) {
            return false;
        }
        std::vector<T> out(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<T>::Load(j[i], out[i], r)) {
                return false;
            }
        }
        v = std::move(out);
        return true;
    }
};

namespace detail {
nlohmann::json SaveObjectRef(const GameObject* object, const ObjectResolver& r);
GameObject* LoadObjectRef(const nlohmann::json& j, const ObjectResolver& r, bool& ok);
}  // namespace detail

// References to objects: a path from the root of the prefab ("" = root) or null.
template <>
struct FieldCodec<Handle<GameObject>> {
    static constexpr bool kIsReference = true;
    static nlohmann::json Save(const Handle<GameObject>& h, const ObjectResolver& r);
    static bool Load(const nlohmann::json& j, Handle<GameObject>& h, const ObjectResolver& r);
};

// References to components: the path of their object; the first component of the type there.
template <class T>
struct FieldCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr bool kIsReference = true;
    static nlohmann::json Save(const Handle<T>& h, const ObjectResolver& r) {
        const T* c = h.get();
        return detail::SaveObjectRef(c != nullptr ? &c->gameObject() : nullptr, r);
    }
    static bool Load(const nlohmann::json& j, Handle<T>& h, const ObjectResolver& r) {
        bool ok = false;
        GameObject* go = detail::LoadObjectRef(j, r, ok);
        h = go != nullptr ? go->GetComponent<T>() : nullptr;
        return ok;
    }
};

template <class T>
concept ReferenceCodec = requires {
    FieldCodec<T>::kIsReference;
};

}  // namespace tf
