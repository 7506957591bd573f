#pragma once

#include <cstddef>

namespace tf {
class GameObject;
}

namespace game {

// A new row made from a list window's hidden row template, placed beside it and named
// "Item<index>" (scripts and tests find rows by these names). Null without a template.
tf::GameObject* RowFromTemplate(tf::GameObject* itemTemplate, std::size_t index);

}  // namespace game
