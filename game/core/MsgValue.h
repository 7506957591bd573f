#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace game {

// One boxed argument of a bus message: a number, bool, enum, vector, text or object reference.
// Holds no heap memory, so building an argument list for a send never allocates. Text and
// object references point at the sender's data and are valid only during the send.
class MsgValue {
  public:
    enum class Kind { None, Bool, Int, Long, Float, Double, Vector3, Enum, Text, Object };

    MsgValue() {}  // NOLINT: a defaulted constructor is deleted by the union on clang
    MsgValue(bool v) : kind_(Kind::Bool) { i64_ = v ? 1 : 0; }
    MsgValue(int v) : kind_(Kind::Int) { i64_ = v; }
    MsgValue(std::int64_t v) : kind_(Kind::Long) { i64_ = v; }
    MsgValue(float v) : kind_(Kind::Float) { f64_ = v; }
    MsgValue(double v) : kind_(Kind::Double) { f64_ = v; }
    MsgValue(const glm::vec3& v) : kind_(Kind::Vector3) { vec_ = v; }
    MsgValue(std::string_view v) : kind_(Kind::Text) { text_ = v; }
    MsgValue(const char* v) : MsgValue(std::string_view(v)) {}
    template <class E>
    requires std::is_enum_v<E> MsgValue(E v) : kind_(Kind::Enum), type_(&typeid(E)) {
        i64_ = static_cast<std::int64_t>(v);
    }
    template <class T>
    requires std::is_class_v<T> MsgValue(T* object) : kind_(Kind::Object), type_(&typeid(T)) {
        ptr_ = const_cast<std::remove_const_t<T>*>(object);
    }

    Kind kind() const { return kind_; }
    const char* KindName() const;

    // Typed reads: return false (and leave `out` alone) when the value has another type.
    // Ints widen to long, float and double; floats widen to double.
    bool Get(bool& out) const;
    bool Get(int& out) const;
    bool Get(std::int64_t& out) const;
    bool Get(float& out) const;
    bool Get(double& out) const;
    bool Get(glm::vec3& out) const;
    bool Get(std::string_view& out) const;
    template <class E>
    requires std::is_enum_v<E>
    bool Get(E& out) const {
        if (kind_ != Kind::Enum || *type_ != typeid(E)) {
            return false;
        }
        out = static_cast<E>(i64_);
        return true;
    }
    template <class T>
    requires std::is_class_v<T>
    bool Get(T*& out) const {
        if (kind_ != Kind::Object || *type_ != typeid(T)) {
            return false;
        }
        out = static_cast<T*>(ptr_);
        return true;
    }

  private:
    Kind kind_ = Kind::None;
    const std::type_info* type_ = nullptr;
    union {
        std::int64_t i64_ = 0;
        double f64_;
        glm::vec3 vec_;
        std::string_view text_;
        void* ptr_;
    };
};

using MsgArgs = std::span<const MsgValue>;

// Logs one clear line when a listener reads an argument that is missing or of another type.
void LogMsgArgMismatch(std::size_t index, std::size_t count, const char* wanted, const char* got);

// Reads argument `index` as T; on a missing or mistyped argument logs a line and returns
// `fallback` instead of failing, so a wrong sender never crashes the listener.
template <class T>
T MsgArg(MsgArgs args, std::size_t index, T fallback = T{}) {
    if (index >= args.size()) {
        LogMsgArgMismatch(index, args.size(), typeid(T).name(), "nothing");
        return fallback;
    }
    T out = fallback;
    if (!args[index].Get(out)) {
        LogMsgArgMismatch(index, args.size(), typeid(T).name(), args[index].KindName());
        return fallback;
    }
    return out;
}

}  // namespace game
