/*
 * Keeps the component types that content can name, in two maps: name to description, and C++ type
 * to name. FindFor chains the second into the first, so a live component is found only when its
 * type is in both.
 */
#include "engine/prefab/ComponentRegistry.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/Component.h"

namespace tf {

const FieldInfo* ComponentType::FindField(std::string_view field) const {
    for (const auto& f : fields) {
        if (f.name == field) {
            return &f;
        }
    }
    return nullptr;
}

// Built on first use, so registrations that run during static initialisation find it ready in
// whatever order they come.
ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Register(ComponentType type) {
    if (types_.contains(type.name)) {
        LogWarning(
            fmt::format("component type '{}' registered twice; the last one wins", type.name));
    }
    std::string name = type.name;
    types_[name] = std::move(type);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(std::string(name));
    return it == types_.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::FindFor(const Component& component) const {
    // typeid gives the most derived type, so a class derived from a registered one needs its own
    // registration.
    auto it = byType_.find(std::type_index(typeid(component)));
    return it == byType_.end() ? nullptr : Find(it->second);
}

void RegisterComponentTypeIndex(std::type_index type, const std::string& name) {
    ComponentRegistry::Instance().MapType(type, name);
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : types_) {
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tf
