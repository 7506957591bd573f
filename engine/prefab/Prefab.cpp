/*
 * Turns prefab and scene JSON into checked node trees and those into live objects, and clones live
 * objects through the same field descriptions. Load returns a cached prefab or parses one;
 * ParseNode logs and drops what it cannot use, and calls Load again for a nested prefab. Both
 * Instantiate functions follow one order: create an inactive root, build the tree and its plain
 * fields while collecting references, load the references once every object exists, then set the
 * root's active flag.
 */
#include "engine/prefab/Prefab.h"

#include <fmt/format.h>

#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/prefab/FieldCodec.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace tf {
namespace {

// Compared with a node's depth inside its own file: a "prefab" key is accepted at depths 0 to 7,
// and Parse starts each nested file at 0 again.
constexpr int kMaxNesting = 8;

// Paths are relative to the root of the tree being built or copied.
class TreeResolver final : public ObjectResolver {
  public:
    // The root is held as const so that the same class can serve the source of a clone, which is
    // only read, and the tree being built.
    explicit TreeResolver(const GameObject* root) : root_(root) {}
    GameObject* Resolve(std::string_view path) const override {
        if (root_ == nullptr) {
            return nullptr;
        }
        return path.empty() ? const_cast<GameObject*>(root_) : root_->Find(path);
    }
    // Climbs from the object to the root collecting names, then joins them in reverse: names
    // btnClose, BG become "BG/btnClose". The root itself gives an empty path. If the climb ends
    // without meeting the root, the object lies outside the tree and path is left untouched.
    bool PathOf(const GameObject* object, std::string& path) const override {
        std::vector<const std::string*> names;
        for (const GameObject* o = object; o != nullptr; o = o->parent()) {
            if (o == root_) {
                path.clear();
                for (auto it = names.rbegin(); it != names.rend(); ++it) {
                    if (!path.empty()) {
                        path += '/';
                    }
                    path += **it;
                }
                return true;
            }
            names.push_back(&o->name());
        }
        return false;
    }

  private:
    const GameObject* root_;
};

// Validates field shapes when a prefab is parsed, so Instantiate never has to complain.
class NullResolver final : public ObjectResolver {
  public:
    // Nothing resolves here, so ParseNode judges the shape of a reference itself instead of
    // loading it.
    GameObject* Resolve(std::string_view) const override { return nullptr; }
    bool PathOf(const GameObject*, std::string&) const override { return false; }
};

// A missing key is no error and leaves out as it was, which lets a nested prefab's placement show
// through when the outer node gives none. A bad value also leaves it unchanged, and the node is
// kept.
bool ReadVec3(const nlohmann::json& j, const char* key, glm::vec3& out, std::string_view file,
              const std::string& object) {
    auto it = j.find(key);
    if (it == j.end()) {
        return true;
    }
    NullResolver none;
    if (!FieldCodec<glm::vec3>::Load(*it, out, none)) {
        LogError(
            fmt::format("Prefab {}: '{}' has a bad {} (expected [x, y, z])", file, object, key));
        return false;
    }
    return true;
}

// A reference that waits for the finished tree. The component and the field description are only
// pointed at, so both must outlive the list; the value is a copy.
struct DeferredReference {
    Component* component;
    const FieldInfo* field;
    nlohmann::json value;
};

// Fills one object and then its children, depth first, adding references to the shared list. The
// caller keeps the root inactive meanwhile, so components do not start half filled.
void ApplyNode(const PrefabNode& node, GameObject& go, std::vector<DeferredReference>& refs,
               const ObjectResolver& resolver) {
    go.SetLayer(node.layer);
    go.SetTag(node.tag);
    go.transform().SetLocalPosition(node.position);
    go.transform().SetLocalEulerAngles(node.rotation);
    go.transform().SetLocalScale(node.scale);
    for (const auto& entry : node.components) {
        Component* c = go.AddComponentInstance(entry.type->create());
        for (const auto& [key, value] : entry.fields.items()) {
            const FieldInfo* f = entry.type->FindField(key);
            if (f == nullptr) {
                continue;
            }
            if (f->isReference) {
                // The path may lead to an object this walk has not created yet, such as one under
                // a later sibling.
                refs.push_back({c, f, value});
            } else {
                // The result is not checked, because ParseNode has already tried the same value on
                // a probe component.
                f->load(*c, value, resolver);
            }
        }
    }
    for (const auto& childNode : node.children) {
        GameObject* child = GameObject::Create(childNode.name, &go);
        child->SetActive(childNode.active);
        ApplyNode(childNode, *child, refs, resolver);
    }
}

// Must run after the whole tree is built, with the resolver of the new tree. A reference that
// fails is logged and the others are still applied.
void ResolveReferences(const std::vector<DeferredReference>& refs, const ObjectResolver& resolver,
                       std::string_view what) {
    for (const auto& r : refs) {
        if (!r.field->load(*r.component, r.value, resolver)) {
            LogError(fmt::format("{}: reference '{}' = {} not found", what, r.field->name,
                                 r.value.dump()));
        }
    }
}

}  // namespace

bool detail::ParseHexColor(const std::string& text, glm::vec4& out) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) {
        return false;
    }
    // Alpha starts at 255, so a text without an alpha pair is opaque.
    unsigned channels[4] = {0, 0, 0, 255};
    // Runs once per digit pair: for 7 characters i = 3 gives 7 < 7 and stops after three channels,
    // while 9 characters allow a fourth.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned v = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            const char ch = text[1 + i * 2 + k];
            // The first digit moves up to make room for the second: "8F" gives 8, then 8 * 16 + 15
            // = 143.
            v <<= 4;
            if (ch >= '0' && ch <= '9') {
                v |= static_cast<unsigned>(ch - '0');
            } else if (ch >= 'a' && ch <= 'f') {
                v |= static_cast<unsigned>(ch - 'a' + 10);
            } else if (ch >= 'A' && ch <= 'F') {
                v |= static_cast<unsigned>(ch - 'A' + 10);
            } else {
                return false;
            }
        }
        channels[i] = v;
    }
    // Written only once every digit has proved valid, so a bad text leaves out unchanged.
    out = glm::vec4(channels[0], channels[1], channels[2], channels[3]) / 255.0f;
    return true;
}

nlohmann::json detail::SaveObjectRef(const GameObject* object, const ObjectResolver& r) {
    if (object == nullptr) {
        return nullptr;
    }
    std::string path;
    if (r.PathOf(object, path)) {
        return path;
    }
    // An object outside the tree has no path from its root, so its handle numbers are kept and a
    // clone goes on pointing at the same live object. ParseNode accepts only a path or null, so
    // this form does not come in from prefab files.
    return {{"external", {object->slot(), object->generation()}}};
}

// ok tells an intended null from a failed lookup, since both return nullptr.
GameObject* detail::LoadObjectRef(const nlohmann::json& j, const ObjectResolver& r, bool& ok) {
    ok = true;
    if (j.is_null()) {
        return nullptr;
    }
    if (j.is_string()) {
        GameObject* go = r.Resolve(j.get<std::string>());
        ok = go != nullptr;
        return go;
    }
    if (j.is_object() && j.contains("external") && j["external"].is_array() &&
        j["external"].size() == 2) {
        const auto slot = j["external"][0].get<std::uint32_t>();
        const auto gen = j["external"][1].get<std::uint32_t>();
        // ok stays true whatever the lookup gives, so an outside object that no longer resolves is
        // not reported.
        return static_cast<GameObject*>(detail::ResolveHandle(slot, gen));
    }
    ok = false;
    return nullptr;
}

PrefabLibrary& PrefabLibrary::Instance() {
    static PrefabLibrary library;
    return library;
}

PrefabLibrary::PrefabLibrary() {
    SetSource(nullptr);
}

// An empty source selects the default one, which is how the constructor sets it up.
void PrefabLibrary::SetSource(JsonSource source) {
    // By default prefabs come from the shipped content; this loader logs its own missing line.
    if (!source) {
        source = [](std::string_view path) {
            return Resources::LoadJson(path, MissingResource::Quiet);
        };
    }
    source_ = std::move(source);
}

std::shared_ptr<const Prefab> PrefabLibrary::Load(std::string_view path) {
    const std::string key(path);
    if (auto it = cache_.find(key); it != cache_.end()) {
        return it->second;
    }
    // Parsing a prefab comes back here for those nested in it, so a key still in loading_ means a
    // loop, such as A holding B holding A. Without this check the two would call each other
    // without end.
    if (loading_.contains(key)) {
        LogError(fmt::format("Prefab {}: contains itself", path));
        return nullptr;
    }
    // A nested prefab is fetched from the same source while this document is still being read, so
    // a source has to keep its documents alive across later calls.
    const nlohmann::json* json = source_ ? source_(path) : nullptr;
    std::shared_ptr<const Prefab> prefab;
    // Present only while this prefab is being parsed, so the set holds just the current chain of
    // nesting. Each path below must reach the erase, or later loads of the key would be taken for
    // a loop.
    loading_.insert(key);
    if (json == nullptr) {
        LogError(fmt::format("Prefab {}: not found", path));
    } else {
        prefab = Parse(*json, path);
    }
    loading_.erase(key);
    cache_[key] = prefab;  // failures are cached too: one line, not one per frame
    return prefab;
}

// Fails only when the root node does; a bad child is dropped and the rest of the prefab stays
// usable.
std::shared_ptr<const Prefab> PrefabLibrary::Parse(const nlohmann::json& json,
                                                   std::string_view name) {
    PrefabNode root;
    if (!ParseNode(json, root, name, 0)) {
        return nullptr;
    }
    return std::make_shared<const Prefab>(std::string(name), std::move(root));
}

// Returns false only for a node that is not an object or whose nested prefab cannot be used. Other
// faults in the content are logged or passed over, and the node keeps its default or inherited
// value.
bool PrefabLibrary::ParseNode(const nlohmann::json& j, PrefabNode& node, std::string_view file,
                              int depth) {
    if (!j.is_object()) {
        LogError(fmt::format("Prefab {}: an object must be a JSON object", file));
        return false;
    }
    if (auto nested = j.find("prefab"); nested != j.end()) {
        // A nested prefab: its tree, with this node's name, placement and additions on top.
        if (depth >= kMaxNesting || !nested->is_string()) {
            LogError(fmt::format("Prefab {}: bad or too deeply nested prefab reference", file));
            return false;
        }
        auto inner = Load(nested->get<std::string>());
        if (!inner) {
            return false;
        }
        // A copy, because the loaded prefab is shared through the cache. Keys below overwrite its
        // values, while components and children are added after the ones it brings.
        node = inner->root();
    }
    // A key that is read below must be listed here too, or content using it gets a warning.
    // Unknown keys do not stop the load.
    static const std::unordered_set<std::string> kKeys = {
        "name",     "active", "layer",      "tag",      "position",
        "rotation", "scale",  "components", "children", "prefab"};
    // The node's own name wins, then the one a nested prefab brought, then the fixed fallback. It
    // is settled early because the messages below use it.
    node.name = j.value("name", node.name.empty() ? std::string("GameObject") : node.name);
    for (const auto& [key, value] : j.items()) {
        if (!kKeys.contains(key)) {
            LogWarning(
                fmt::format("Prefab {}: '{}' has an unknown key '{}'", file, node.name, key));
        }
    }
    if (auto it = j.find("active"); it != j.end() && it->is_boolean()) {
        node.active = it->get<bool>();
    }
    if (auto it = j.find("tag"); it != j.end() && it->is_string()) {
        node.tag = it->get<std::string>();
    }
    if (auto it = j.find("layer"); it != j.end()) {
        // A layer may be given by name or by number; any other kind of value becomes -1 and ends
        // in the same error as a number out of range.
        const int layer = it->is_string() ? Layers::NameToLayer(it->get<std::string>())
                                          : (it->is_number_integer() ? it->get<int>() : -1);
        if (layer < 0 || layer >= Layers::kCount) {
            LogError(fmt::format("Prefab {}: '{}' has an unknown layer {}", file, node.name,
                                 it->dump()));
        } else {
            node.layer = layer;
        }
    }
    ReadVec3(j, "position", node.position, file, node.name);
    ReadVec3(j, "rotation", node.rotation, file, node.name);
    ReadVec3(j, "scale", node.scale, file, node.name);

    if (auto it = j.find("components"); it != j.end() && it->is_array()) {
        NullResolver none;
        for (const auto& cj : *it) {
            const std::string type = cj.is_object() ? cj.value("type", std::string()) : "";
            const ComponentType* ct = ComponentRegistry::Instance().Find(type);
            if (ct == nullptr) {
                LogError(fmt::format("Prefab {}: '{}' has an unknown component type '{}'", file,
                                     node.name, type));
                continue;
            }
            PrefabNode::ComponentEntry entry{ct, nlohmann::json::object()};
            // A throwaway component on which each value is tried, so a field's own load decides
            // what is well formed. Property setters therefore run on a component that belongs to
            // no object and must cope with that, as Rigidbody::Refresh does.
            auto probe = ct->create();
            for (const auto& [key, value] : cj.items()) {
                if (key == "type") {
                    continue;
                }
                const FieldInfo* f = ct->FindField(key);
                if (f == nullptr) {
                    LogWarning(fmt::format("Prefab {}: {} on '{}' has no field '{}'", file, type,
                                           node.name, key));
                    continue;
                }
                // No tree exists yet, so only the form of a reference is checked; a path that
                // leads nowhere is reported by ResolveReferences at each instantiation.
                const bool shapeOk = f->isReference ? (value.is_string() || value.is_null())
                                                    : f->load(*probe, value, none);
                if (!shapeOk) {
                    LogError(fmt::format("Prefab {}: {}.{} on '{}' has a bad value {}", file, type,
                                         key, node.name, value.dump()));
                    continue;
                }
                // Only accepted values are kept, which is what allows ApplyNode to load them
                // unchecked. A component with a rejected field is still added, with that field at
                // its default.
                entry.fields[key] = value;
            }
            node.components.push_back(std::move(entry));
        }
    }
    if (auto it = j.find("children"); it != j.end() && it->is_array()) {
        for (const auto& cj : *it) {
            PrefabNode child;
            if (ParseNode(cj, child, file, depth + 1)) {
                node.children.push_back(std::move(child));
            }
        }
    }
    return true;
}

GameObject* Instantiate(const Prefab& prefab, GameObject* parent) {
    const PrefabNode& node = prefab.root();
    GameObject* root = GameObject::Create(node.name, parent);
    if (root == nullptr) {
        return nullptr;
    }
    root->SetActive(false);  // no callbacks until the whole tree is in place
    // Made from the new root, so paths in the prefab lead into this instance and not into another
    // one.
    TreeResolver resolver(root);
    std::vector<DeferredReference> refs;
    ApplyNode(node, *root, refs, resolver);
    ResolveReferences(refs, resolver, fmt::format("Prefab {}", prefab.path()));
    // Last, so that components start with their fields and references in place.
    root->SetActive(node.active);
    return root;
}

namespace {

// Copies through JSON: values are saved against the source tree and loaded against the new one, so
// a reference to "BG/btnClose" in the original leads to the copy's own BG/btnClose. Only
// registered fields are carried over; other component state starts fresh.
void CopyTree(const GameObject& src, GameObject& dst, std::vector<DeferredReference>& refs,
              const ObjectResolver& srcResolver, const ObjectResolver& dstResolver) {
    dst.SetLayer(src.layer());
    dst.SetTag(src.tag());
    const Transform& st = src.transform();
    dst.transform().SetLocalPosition(st.localPosition());
    dst.transform().SetLocalRotation(st.localRotation());
    dst.transform().SetLocalScale(st.localScale());
    for (const auto& sc : src.components()) {
        // A component about to be destroyed would otherwise live on in the copy.
        if (sc->destroyPending()) {
            continue;
        }
        const ComponentType* ct = ComponentRegistry::Instance().FindFor(*sc);
        if (ct == nullptr) {
            LogWarning(
                fmt::format("Instantiate: a component of '{}' has no registered type and "
                            "is not copied",
                            src.name()));
            continue;
        }
        Component* c = dst.AddComponentInstance(ct->create());
        c->SetEnabled(sc->enabled());
        // Taken by reference because the address of f goes into refs, where it has to stay valid
        // until the references are loaded.
        for (const auto& f : ct->fields) {
            nlohmann::json value = f.save(*sc, srcResolver);
            if (f.isReference) {
                refs.push_back({c, &f, std::move(value)});
            } else {
                f.load(*c, value, dstResolver);
            }
        }
    }
    for (int i = 0; i < src.childCount(); ++i) {
        const GameObject& sChild = *src.GetChild(i);
        GameObject* dChild = GameObject::Create(sChild.name(), &dst);
        dChild->SetActive(sChild.activeSelf());
        CopyTree(sChild, *dChild, refs, srcResolver, dstResolver);
    }
}

}  // namespace

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    GameObject* root = GameObject::Create(original.name(), parent);
    if (root == nullptr) {
        return nullptr;
    }
    // Keeps the copy from starting before its references are in place, as when building from a
    // prefab.
    root->SetActive(false);
    TreeResolver srcResolver(&original);
    TreeResolver dstResolver(root);
    std::vector<DeferredReference> refs;
    CopyTree(original, *root, refs, srcResolver, dstResolver);
    ResolveReferences(refs, dstResolver, fmt::format("Instantiate {}", original.name()));
    // Copies the object's own flag, so an original that is only hidden by an inactive parent gives
    // an active copy.
    root->SetActive(original.activeSelf());
    return root;
}

// Returns true once the file has the form of a scene, even if some of its objects were dropped.
// Scene files are not put in the prefab cache, but prefabs nested in them are.
bool PrefabLibrary::LoadSceneContent(std::string_view path) {
    const nlohmann::json* json = source_ ? source_(path) : nullptr;
    if (json == nullptr || !json->is_object() || !json->contains("objects") ||
        !(*json)["objects"].is_array()) {
        LogError(fmt::format("Scene {}: not found or not a scene file", path));
        return false;
    }
    for (const auto& objectJson : (*json)["objects"]) {
        PrefabNode node;
        if (ParseNode(objectJson, node, path, 0)) {
            // Each object becomes a tree of its own without a parent, so a reference path starts
            // at that object and cannot reach another one in the list.
            Instantiate(Prefab(std::string(path), std::move(node)), nullptr);
        }
    }
    return true;
}

}  // namespace tf
