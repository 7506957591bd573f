#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/core/MsgValue.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/windows/office/OfficeWindowModel.h"

namespace tf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace tf

namespace game {

// The office: buy one more wood vehicle, or one more unit of load per vehicle, for the world's
// trucks or train.
class OfficeWindow : public BaseWindowWrapper<OfficeWindow> {
  public:
    static constexpr std::string_view kWindowName = "OfficeWindow";

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void Refresh();
    void OnClickCount();
    void OnClickLoad();
    nlohmann::json DumpState() const;

  private:
    struct Row {
        tf::Button* button = nullptr;
        tf::Text* txtMoney = nullptr;
        tf::Text* txtDesc = nullptr;
        tf::Image* imgIcon = nullptr;
        tf::GameObject* objNoUp = nullptr;
        tf::Text* txtLock = nullptr;  // why it is grey, when the price does not say it
        void Find(OfficeWindow& window, const char* base);
        void Apply(const OfficeRowShown& shown) const;
    };
    void OnUpgradeWoodCarCount(MsgArgs);
    void OnRefresh(MsgArgs);

    tf::Button* btnClear = nullptr;
    Row carCount;
    Row carLoad;
    tf::GameObject* objClick = nullptr;
    OfficeWindowModel model;
};

}  // namespace game
