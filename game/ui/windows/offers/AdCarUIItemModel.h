#pragma once

#include <string>

namespace game {

class BaseAdBoostInfo;

// What one entry of the hire-truck list shows for its advertisement vehicle slot.
struct AdCarItemShown {
    std::string icon;
    bool time = false;
    std::string timeText;
    bool adButton = false;
    bool freeButton = false;
    bool unactive = false;
    std::string loadText;
};

// The slot's state: hired (time left), the one free hire on the first entry, or an
// advertisement offer (greyed while the free hire is still to be taken).
class AdCarUIItemModel {
  public:
    void SetData(BaseAdBoostInfo* data, int itemIndex);
    void Refresh();
    void RefreshTime();
    BaseAdBoostInfo* Data() const { return adCarData; }
    int ItemIndex() const { return index; }

    const AdCarItemShown& Shown() const { return shown; }

  private:
    BaseAdBoostInfo* adCarData = nullptr;
    int index = 0;
    AdCarItemShown shown;
};

}  // namespace game
