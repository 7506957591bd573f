/*
 * Converts the common field types to and from JSON. The value loads check the JSON's type before
 * writing, so a false result leaves the old value in place and the caller can report the field and
 * carry on. A failed object reference differs: it empties the handle. Vectors share LoadFloats,
 * and rotations pass through the vec3 codec.
 */
#include "engine/prefab/FieldCodec.h"

namespace tf {

namespace {
// Wants exactly N numbers and checks them all before writing, so v is never half changed: [1, 2,
// "x"] for a vec3 fails with v as it was.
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
}  // namespace

// Separate overloads keep integers as integers; a large 64-bit value would lose digits as a
// double.
nlohmann::json detail::SaveNumber(double v) {
    return v;
}
nlohmann::json detail::SaveNumber(std::int64_t v) {
    return v;
}
nlohmann::json detail::SaveNumber(std::uint64_t v) {
    return v;
}

// Integers pass too, so a float field may be written as 2.
bool detail::LoadNumber(const nlohmann::json& j, double& v) {
    if (!j.is_number()) {
        return false;
    }
    v = j.get<double>();
    return true;
}

bool detail::LoadInteger(const nlohmann::json& j, std::int64_t& v) {
    // A number written as 2.0 counts as floating point and is refused.
    if (!j.is_number_integer()) {  // signed and unsigned ones
        return false;
    }
    v = j.get<std::int64_t>();
    return true;
}

nlohmann::json FieldCodec<bool>::Save(bool v, const ObjectResolver&) {
    return v;
}
bool FieldCodec<bool>::Load(const nlohmann::json& j, bool& v, const ObjectResolver&) {
    if (j.is_boolean()) {
        v = j.get<bool>();
        return true;
    }
    if (j.is_number_integer()) {
        // Any integer but 0 is true.
        v = j.get<int>() != 0;
        return true;
    }
    return false;
}

nlohmann::json FieldCodec<std::string>::Save(const std::string& v, const ObjectResolver&) {
    return v;
}
bool FieldCodec<std::string>::Load(const nlohmann::json& j, std::string& v, const ObjectResolver&) {
    if (!j.is_string()) {
        return false;
    }
    v = j.get<std::string>();
    return true;
}

nlohmann::json FieldCodec<glm::vec2>::Save(const glm::vec2& v, const ObjectResolver&) {
    return {v.x, v.y};
}
bool FieldCodec<glm::vec2>::Load(const nlohmann::json& j, glm::vec2& v, const ObjectResolver&) {
    return LoadFloats<2>(j, v);
}

nlohmann::json FieldCodec<glm::vec3>::Save(const glm::vec3& v, const ObjectResolver&) {
    return {v.x, v.y, v.z};
}
bool FieldCodec<glm::vec3>::Load(const nlohmann::json& j, glm::vec3& v, const ObjectResolver&) {
    return LoadFloats<3>(j, v);
}

nlohmann::json FieldCodec<glm::vec4>::Save(const glm::vec4& v, const ObjectResolver&) {
    return {v.x, v.y, v.z, v.w};
}
bool FieldCodec<glm::vec4>::Load(const nlohmann::json& j, glm::vec4& v, const ObjectResolver&) {
    // A text is taken only as a colour: "#FF0000" gives (1, 0, 0, 1), and a malformed one fails.
    if (j.is_string()) {
        return detail::ParseHexColor(j.get<std::string>(), v);
    }
    return LoadFloats<4>(j, v);
}

nlohmann::json FieldCodec<glm::quat>::Save(const glm::quat& q, const ObjectResolver& r) {
    return FieldCodec<glm::vec3>::Save(Transform::ToEuler(q), r);
}
bool FieldCodec<glm::quat>::Load(const nlohmann::json& j, glm::quat& q, const ObjectResolver& r) {
    glm::vec3 e;
    if (!FieldCodec<glm::vec3>::Load(j, e, r)) {
        return false;
    }
    // Reached only with three valid angles, so a bad value leaves q alone.
    q = Transform::FromEuler(e);
    return true;
}

nlohmann::json FieldCodec<Handle<GameObject>>::Save(const Handle<GameObject>& h,
                                                    const ObjectResolver& r) {
    return detail::SaveObjectRef(h.get(), r);
}
bool FieldCodec<Handle<GameObject>>::Load(const nlohmann::json& j, Handle<GameObject>& h,
                                          const ObjectResolver& r) {
    bool ok = false;
    // Null in the JSON is a success with an empty handle; ok is what tells it from a path that was
    // not found.
    h = detail::LoadObjectRef(j, r, ok);
    return ok;
}

}  // namespace tf
