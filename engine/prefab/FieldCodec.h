#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/prefab/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace tf {

// How one field type reads from and writes to content JSON. Specialise for new field types.
template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static nlohmann::json Save(bool v, const ObjectResolver&) { return v; }
    static bool Load(const nlohmann::json& j, bool& v, const ObjectResolver&) {
        if (j.is_boolean()) {
            v = j.get<bool>();
            return true;
        }
        if (j.is_number_integer()) {  // 0 / 1 as written by hand
            v = j.get<int>() != 0;
            return true;
        }
        return false;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static nlohmann::json Save(T v, const ObjectResolver&) { return v; }
    static bool Load(const nlohmann::json& j, T& v, const ObjectResolver&) {
        if (!j.is_number()) {
            return false;
        }
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer() && !j.is_number_unsigned()) {
                return false;
            }
        }
        v = j.get<T>();
        return true;
    }
};

// Enums are written as their integer value.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static nlohmann::json Save(T v, const ObjectResolver&) {
        return static_cast<std::underlying_type_t<T>>(v);
    }
    static bool Load(const nlohmann::json& j, T& v, const ObjectResolver&) {
        if (!j.is_number_integer()) {
            return false;
        }
        v = static_cast<T>(j.get<std::underlying_type_t<T>>());
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static nlohmann::json Save(const std::string& v, const ObjectResolver&) { return v; }
    static bool Load(const nlohmann::json& j, std::string& v, const ObjectResolver&) {
        if (!j.is_string()) {
            return false;
        }
        v = j.get<std::string>();
        return true;
    }
};

namespace detail {
template <int N, class V>
bool LoadFloats(const nlohmann::json& j, V& v) {
    if (!j.is_array() || j.size() != static_cast<std::size_t>(N)) {
        return false;
    }
    for (int i = 0; i < N; ++i) {
        if (!j[static_cast<std::size_t>(i)].is_number()) {
            return false;
        }
    }
    for (int i = 0; i < N; ++i) {
        v[i] = j[static_cast<std::size_t>(i)].get<float>();
    }
    return true;
}
// "#RRGGBB" or "#RRGGBBAA" into 0..1 channels.
bool ParseHexColor(const std::string& text, glm::vec4& out);
}  // namespace detail

template <>
struct FieldCodec<glm::vec2> {
    static nlohmann::json Save(const glm::vec2& v, const ObjectResolver&) { return {v.x, v.y}; }
    static bool Load(const nlohmann::json& j, glm::vec2& v, const ObjectResolver&) {
        return detail::LoadFloats<2>(j, v);
    }
};

template <>
struct FieldCodec<glm::vec3> {
    static nlohmann::json Save(const glm::vec3& v, const ObjectResolver&) {
        return {v.x, v.y, v.z};
    }
    static bool Load(const nlohmann::json& j, glm::vec3& v, const ObjectResolver&) {
        return detail::LoadFloats<3>(j, v);
    }
};

// Colours and other 4-vectors: [r, g, b, a] or a "#RRGGBB(AA)" text.
template <>
struct FieldCodec<glm::vec4> {
    static nlohmann::json Save(const glm::vec4& v, const ObjectResolver&) {
        return {v.x, v.y, v.z, v.w};
    }
    static bool Load(const nlohmann::json& j, glm::vec4& v, const ObjectResolver&) {
        if (j.is_string()) {
            return detail::ParseHexColor(j.get<std::string>(), v);
        }
        return detail::LoadFloats<4>(j, v);
    }
};

// Rotations are written as Euler degrees [x, y, z].
template <>
struct FieldCodec<glm::quat> {
    static nlohmann::json Save(const glm::quat& q, const ObjectResolver& r) {
        return FieldCodec<glm::vec3>::Save(Transform::ToEuler(q), r);
    }
    static bool Load(const nlohmann::json& j, glm::quat& q, const ObjectResolver& r) {
        glm::vec3 e;
        if (!FieldCodec<glm::vec3>::Load(j, e, r)) {
            return false;
        }
        q = Transform::FromEuler(e);
        return true;
    }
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
    static nlohmann::json Save(const Handle<GameObject>& h, const ObjectResolver& r) {
        return detail::SaveObjectRef(h.get(), r);
    }
    static bool Load(const nlohmann::json& j, Handle<GameObject>& h, const ObjectResolver& r) {
        bool ok = false;
        h = detail::LoadObjectRef(j, r, ok);
        return ok;
    }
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
