#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/prefab/ComponentRegistry.h"
#include "engine/prefab/FieldCodec.h"

namespace tf {

void RegisterComponentTypeIndex(std::type_index type, const std::string& name);

// Describes a component type for content: its name and serialisable fields.
//   TF_REGISTER_COMPONENT(BoxCollider, [](auto& t) {
//       t.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
//   });
template <class T>
class ComponentBuilder {
  public:
    explicit ComponentBuilder(std::string name) {
        type_.name = std::move(name);
        type_.create = []() -> std::unique_ptr<Component> { return MakeComponent<T>(); };
    }

    template <class M, class C>
    requires std::is_base_of_v<C, T> ComponentBuilder& Field(std::string name, M C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.save = [member](const Component& c, const ObjectResolver& r) {
            return FieldCodec<M>::Save(static_cast<const T&>(c).*member, r);
        };
        f.load = [member](Component& c, const nlohmann::json& j, const ObjectResolver& r) {
            return FieldCodec<M>::Load(j, static_cast<T&>(c).*member, r);
        };
        f.isReference = ReferenceCodec<M>;
        type_.fields.push_back(std::move(f));
        return *this;
    }

    // A field behind accessors, for components that react when it is set.
    template <class G, class S, class C1, class C2>
    requires std::is_base_of_v<C1, T> && std::is_base_of_v<C2, T> ComponentBuilder& Property(
        std::string name, G (C1::*getter)() const, void (C2::*setter)(S)) {
        using V = std::remove_cvref_t<G>;
        FieldInfo f;
        f.name = std::move(name);
        f.save = [getter](const Component& c, const ObjectResolver& r) {
            return FieldCodec<V>::Save((static_cast<const T&>(c).*getter)(), r);
        };
        f.load = [setter](Component& c, const nlohmann::json& j, const ObjectResolver& r) {
            V v{};
            if (!FieldCodec<V>::Load(j, v, r)) {
                return false;
            }
            (static_cast<T&>(c).*setter)(v);
            return true;
        };
        f.isReference = ReferenceCodec<V>;
        type_.fields.push_back(std::move(f));
        return *this;
    }

    void Register() {
        RegisterComponentTypeIndex(typeid(T), type_.name);
        ComponentRegistry::Instance().Register(std::move(type_));
    }

  private:
    ComponentType type_;
};

}  // namespace tf

#define TF_CONCAT_INNER(a, b) a##b
#define TF_CONCAT(a, b) TF_CONCAT_INNER(a, b)
// Registers a component type for content under `Name` (written inside the type's namespace).
// Needs the whole-archive link of the layer libraries (cmake/Warnings.cmake), which keeps the
// registration of a file that nothing else references.
#define TF_REGISTER_COMPONENT_NAMED(Type, Name, ...)                \
    namespace {                                                     \
    const bool TF_CONCAT(tf_component_registered_, __LINE__) = [] { \
        ::tf::ComponentBuilder<Type> builder(Name);                 \
        __VA_OPT__((__VA_ARGS__)(builder);)                         \
        builder.Register();                                         \
        return true;                                                \
    }();                                                            \
    }
#define TF_REGISTER_COMPONENT(Type, ...) \
    TF_REGISTER_COMPONENT_NAMED(Type, #Type __VA_OPT__(, ) __VA_ARGS__)
