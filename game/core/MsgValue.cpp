/*
 * Reads a boxed message argument back by type. The kind tag says which union member was written,
 * so each Get tests it before touching the union and leaves the output alone on a mismatch.
 * Widening is allowed, narrowing is not.
 */
#include "game/core/MsgValue.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace game {

const char* MsgValue::KindName() const {
    switch (kind_) {
        case Kind::None:
            return "none";
        case Kind::Bool:
            return "bool";
        case Kind::Int:
            return "int";
        case Kind::Long:
            return "long";
        case Kind::Float:
            return "float";
        case Kind::Double:
            return "double";
        case Kind::Vector3:
            return "vector3";
        case Kind::Enum:
            // Enum and object values are the ones whose constructors set type_, so it is not null
            // here. The text is the implementation's own type name, which may be mangled.
            return type_->name();
        case Kind::Text:
            return "text";
        case Kind::Object:
            return type_->name();
    }
    return "?";
}

bool MsgValue::Get(bool& out) const {
    if (kind_ != Kind::Bool) {
        return false;
    }
    out = i64_ != 0;
    return true;
}

bool MsgValue::Get(int& out) const {
    // A Long is refused even when its value would fit an int.
    if (kind_ != Kind::Int) {
        return false;
    }
    out = static_cast<int>(i64_);
    return true;
}

bool MsgValue::Get(std::int64_t& out) const {
    if (kind_ != Kind::Int && kind_ != Kind::Long) {
        return false;
    }
    out = i64_;
    return true;
}

bool MsgValue::Get(float& out) const {
    // Ints above 2^24 may lose precision: 16777217 becomes 16777216. Long and Double are refused.
    if (kind_ == Kind::Int) {
        out = static_cast<float>(i64_);
        return true;
    }
    if (kind_ != Kind::Float) {
        return false;
    }
    // The float was widened when boxed, so casting back restores the same value.
    out = static_cast<float>(f64_);
    return true;
}

bool MsgValue::Get(double& out) const {
    if (kind_ == Kind::Int || kind_ == Kind::Long) {
        out = static_cast<double>(i64_);
        return true;
    }
    if (kind_ != Kind::Float && kind_ != Kind::Double) {
        return false;
    }
    out = f64_;
    return true;
}

bool MsgValue::Get(glm::vec3& out) const {
    if (kind_ != Kind::Vector3) {
        return false;
    }
    out = vec_;
    return true;
}

bool MsgValue::Get(std::string_view& out) const {
    if (kind_ != Kind::Text) {
        return false;
    }
    out = text_;
    return true;
}

void LogMsgArgMismatch(std::size_t index, std::size_t count, const char* wanted, const char* got) {
    tf::LogError(
        fmt::format("message argument {} of {}: expected {}, got {}", index, count, wanted, got));
}

}  // namespace game
