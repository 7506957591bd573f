#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/data/RefEnums.h"

namespace tf {
class GameObject;
}

namespace game {

class CarSpeedUpView;
class FlyWoodBoxView;
class WoodNewLineView;

// The scene ad items of one world under "AdItemRoot": places the car-speed and new-wood-line
// items when their timers say so and takes them away again (a pooled object each).
class ADItemManager {
  public:
    explicit ADItemManager(tf::GameObject* root);

    // Makes the car-speed item and the world's new-wood-line item once, shown and put away into
    // the pool, when the world is built: their first appearance in play then takes a warm object
    // instead of parsing a template mid-frame (a visible hitch and hundreds of allocations).
    // The fly wood box is left out: nothing shows it yet.
    void PreLoad(WorldType type);

    void CreactCarSpeedUp();
    void CloseCarSpeed();
    void CreactWoodNewLine();
    void CloseWoodNewLine();
    // Nothing in the game asks for the fly wood box yet (it has no timer); it works when asked.
    void CreactFlyWoodBox();
    void CloseFlyWoodBox();

    CarSpeedUpView* CarSpeed() const;
    FlyWoodBoxView* FlyWoodBox() const;
    WoodNewLineView* WoodNewLine() const;

  private:
    template <class View>
    View* Place(tf::GameObject* parent, const char* prefab);
    template <class View>
    void PreLoadOne(tf::GameObject* parent, const char* prefab);

    tf::Handle<tf::GameObject> itemGO;
    tf::Handle<tf::GameObject> CarSpeedUpRoot;
    tf::Handle<tf::GameObject> CartFlyWoodBoxRoot;
    tf::Handle<tf::GameObject> NewLineAdRoot;
    // The live items (their objects are pooled; the handles notice a recycled object).
    tf::Handle<tf::Component> carSpeedUpView;
    tf::Handle<tf::Component> woodNewLineView;
    tf::Handle<tf::Component> flyWoodBoxView;
};

}  // namespace game
