#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tf {

class Component;
class GameObject;

// Resolves object references written in content as slash paths from the root of the tree being
// built ("" is the root itself, "BG/btnClose" a descendant).
class ObjectResolver {
  public:
    virtual ~ObjectResolver() = default;
    virtual GameObject* Resolve(std::string_view path) const = 0;
    // The path of `object` from the root, or nullopt-like empty with ok=false when outside.
    virtual bool PathOf(const GameObject* object, std::string& path) const = 0;
};

// One serialisable field of a component type: read from and written to JSON, so the same
// description loads prefabs and clones live objects.
struct FieldInfo {
    std::string name;
    std::function<nlohmann::json(const Component&, const ObjectResolver&)> save;
    // Returns false when the JSON value has the wrong shape (the field keeps its value).
    std::function<bool(Component&, const nlohmann::json&, const ObjectResolver&)> load;
    bool isReference = false;  // applied after the whole tree exists
};

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    const FieldInfo* FindField(std::string_view field) const;
};

// Component types by the name content uses for them.
class ComponentRegistry {
  public:
    static ComponentRegistry& Instance();
    void Register(ComponentType type);
    const ComponentType* Find(std::string_view name) const;
    // The registered type of a live component (nullptr for types content cannot name).
    const ComponentType* FindFor(const Component& component) const;
    void MapType(std::type_index type, const std::string& name) { byType_[type] = name; }
    std::vector<std::string> Names() const;

  private:
    std::unordered_map<std::string, ComponentType> types_;
    std::unordered_map<std::type_index, std::string> byType_;
};

}  // namespace tf
