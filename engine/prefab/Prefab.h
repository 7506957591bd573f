#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tf {

class GameObject;
struct ComponentType;

// One object of a prefab: what Instantiate builds. Parsed once from content JSON.
struct PrefabNode {
    std::string name;
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler degrees
    glm::vec3 scale{1.0f};
    struct ComponentEntry {
        const ComponentType* type;
        nlohmann::json fields;  // field name → value, checked against the type when parsed
    };
    std::vector<ComponentEntry> components;
    std::vector<PrefabNode> children;
};

// A template of an object tree, loaded from content (docs/content-format.md).
class Prefab {
  public:
    Prefab(std::string path, PrefabNode root) : path_(std::move(path)), root_(std::move(root)) {}
    const std::string& path() const { return path_; }
    const PrefabNode& root() const { return root_; }

  private:
    std::string path_;
    PrefabNode root_;
};

// Loads and caches prefabs by resource path. A missing or malformed file logs one line and
// yields nothing; an unknown component type or a bad field logs one line and the rest loads.
class PrefabLibrary {
  public:
    static PrefabLibrary& Instance();
    PrefabLibrary();

    // Where prefab JSON comes from (the resource loader in the game; tables in tests).
    using JsonSource = std::function<const nlohmann::json*(std::string_view path)>;
    // nullptr restores the default: the shipped content through the resource loader.
    void SetSource(JsonSource source);

    std::shared_ptr<const Prefab> Load(std::string_view path);
    // Parses without caching; `name` is used in log lines.
    std::shared_ptr<const Prefab> Parse(const nlohmann::json& json, std::string_view name);
    void ClearCache() { cache_.clear(); }
    // Drops one parsed prefab (a caller that instantiates it rarely); the next Load parses it
    // again.
    void Forget(std::string_view path) { cache_.erase(std::string(path)); }
    // Adds the objects of a scene file ({"objects": [...]}) to the current scene as roots.
    bool LoadSceneContent(std::string_view path);

  private:
    bool ParseNode(const nlohmann::json& j, PrefabNode& node, std::string_view file, int depth);

    JsonSource source_;
    std::unordered_map<std::string, std::shared_ptr<const Prefab>> cache_;
    std::unordered_set<std::string> loading_;  // guards against a prefab that nests itself
};

// Builds the prefab's objects under `parent` (local placement as in the prefab). Awake and
// OnEnable run once the whole tree and its references are in place.
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
// Deep copy of a live object with every registered component and its fields; references
// inside the copied tree point at the copies, references outside it are kept.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace tf
