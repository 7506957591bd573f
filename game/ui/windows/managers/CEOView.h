#pragma once

#include <functional>
#include <string>

#include "game/ui/windows/kit/PriceButton.h"

namespace tf {
class GameObject;
class Image;
class Text;
}  // namespace tf

namespace game {

class CEOInfo;

// What a manager's row or level-up page shows, kept for the state dump and the tests.
struct CEOShown {
    std::string name;
    std::string lvText;
    std::string skillText;
    std::string costText;
    bool locked = true;
    bool levelUp = false;
    bool affordable = false;
    bool max = false;
};

// One manager: portrait (locked until hired), level, name, skills, and the level-up button
// with its diamond price. Used by the managers list and the level-up window alike.
class CEOView {
  public:
    explicit CEOView(tf::GameObject* go);

    void SetData(CEOInfo* info);
    CEOInfo* Data() const { return info_; }
    void Refresh();
    const CEOShown& Shown() const { return shown_; }
    tf::GameObject* Object() const { return go_; }

    std::function<void(CEOView&)> onLevelUp;

  private:
    tf::GameObject* go_ = nullptr;
    tf::Image* icon_ = nullptr;
    tf::GameObject* lock_ = nullptr;
    tf::Text* txtLv_ = nullptr;
    tf::Text* txtName_ = nullptr;
    tf::Text* txtSkill_ = nullptr;
    PriceButton levelUp_;
    CEOInfo* info_ = nullptr;
    CEOShown shown_;
};

}  // namespace game
