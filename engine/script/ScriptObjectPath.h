#pragma once

#include <string_view>

namespace tf {

class GameObject;
class Scene;

// The object an input script names: either a slash path from a root ("Canvas/Main/btnCollect"),
// or "**/" and the end of a path ("**/NotUnlock/UnlockUI/Canvas/btnUpgrade"): the first object
// active in the hierarchy, in tree order (roots in order, parents before children), whose path
// ends with those names. Scripts then reach an object without knowing what lies above it.
GameObject* FindScriptObject(const Scene& scene, std::string_view path);

// Whether the object's path from its root ends with the slash-separated names of `suffix`.
bool PathEndsWith(const GameObject& object, std::string_view suffix);

}  // namespace tf
