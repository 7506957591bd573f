#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "game/ui/framework/BaseWindowWrapper.h"

namespace tf {
class Button;
class GameObject;
}  // namespace tf

namespace game {

class FloorInfo;

// Greets a station that has just been unlocked with its 3D model, lit, turning slowly on the
// window's page, and one confirm button. Models are made once per kind and kept. Closing it
// lets the next queued pop-up run.
class NewFloorWindow : public BaseWindowWrapper<NewFloorWindow> {
  public:
    static constexpr std::string_view kWindowName = "NewFloorWindow";

    tf::Handle<tf::GameObject> animalModelParent;
    tf::Button* btnOK = nullptr;
    std::map<std::string, tf::Handle<tf::GameObject>, std::less<>> poolsDic;
    tf::Handle<tf::GameObject> modelTR;
    FloorInfo* floorInfo = nullptr;

    // The model name of a station: its kind, and for a crane also the loop world (3 counts as 1).
    static std::string ModelName(const FloorInfo& floor, int loopWorldId);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnClose() override;
    void SetData(FloorInfo* info);
    void OnOKClick();

    // Queues the window for a newly unlocked station behind the pop-ups already waiting.
    static void QueueOpen(FloorInfo* info);
};

}  // namespace game
