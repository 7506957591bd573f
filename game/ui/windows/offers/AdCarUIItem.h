#pragma once

#include <functional>

#include "game/ui/windows/offers/AdCarUIItemModel.h"

namespace tf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace tf

namespace game {

class BaseAdBoostInfo;

// One entry of the hire-truck list, over its advertisement vehicle slot: the time left while
// hired, else the free hire (first entry, once) or the advertisement button.
class AdCarUIItem {
  public:
    AdCarUIItem(tf::GameObject* item, int index);

    void SetData(BaseAdBoostInfo* data);
    void Refresh();
    void RefreshTime();
    BaseAdBoostInfo* Data() const { return model.Data(); }
    const AdCarUIItemModel& Model() const { return model; }

    // Set by the window: what the free and advertisement buttons do.
    std::function<void(AdCarUIItem&)> onFree;
    std::function<void(AdCarUIItem&)> onAd;

  private:
    void Apply();

    tf::GameObject* itemGO = nullptr;
    int index = 0;
    tf::Image* iconImage = nullptr;
    tf::GameObject* timeObject = nullptr;
    tf::Text* timeText = nullptr;
    tf::GameObject* adObject = nullptr;
    tf::Button* adButton = nullptr;
    tf::GameObject* freeObject = nullptr;
    tf::Button* freeButton = nullptr;
    tf::GameObject* unactiveObject = nullptr;
    tf::Text* txtLoadCount = nullptr;
    AdCarUIItemModel model;
};

}  // namespace game
