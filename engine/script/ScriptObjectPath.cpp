#include "engine/script/ScriptObjectPath.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace tf {
namespace {

constexpr std::string_view kAnyAbove = "**/";

// An inactive object ends the search of its whole branch, as nothing below it can be active in the
// hierarchy.
GameObject* FirstMatch(GameObject& go, std::string_view suffix) {
    if (!go.activeInHierarchy()) {
        return nullptr;
    }
    if (PathEndsWith(go, suffix)) {
        return &go;
    }
    for (int i = 0; i < go.childCount(); ++i) {
        if (GameObject* found = FirstMatch(*go.GetChild(i), suffix)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

bool PathEndsWith(const GameObject& object, std::string_view suffix) {
    const GameObject* go = &object;
    while (!suffix.empty()) {
        const std::size_t slash = suffix.rfind('/');
        const std::string_view name =
            slash == std::string_view::npos ? suffix : suffix.substr(slash + 1);
        // Whole names must match, and running out of parents while names remain is a mismatch.
        if (go == nullptr || go->name() != name) {
            return false;
        }
        suffix = slash == std::string_view::npos ? std::string_view() : suffix.substr(0, slash);
        go = go->parent();
    }
    return true;
}

GameObject* FindScriptObject(const Scene& scene, std::string_view path) {
    if (!path.starts_with(kAnyAbove)) {
        return scene.Find(path);
    }
    const std::string_view suffix = path.substr(kAnyAbove.size());
    if (suffix.empty()) {
        return nullptr;
    }
    for (int i = 0; i < scene.rootCount(); ++i) {
        if (GameObject* found = FirstMatch(*scene.GetRoot(i), suffix)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace tf
