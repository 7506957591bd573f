#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"

namespace game {

// The component T of the object at `path` under `root`, or nullptr when either is missing.
template <class T>
T* FindIn(tf::GameObject* root, std::string_view path) {
    tf::GameObject* go = root != nullptr ? root->Find(path) : nullptr;
    return go != nullptr ? go->GetComponent<T>() : nullptr;
}

}  // namespace game
