#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tf {
class GameObject;
class Image;
class Text;
}  // namespace tf

namespace game {

class FloorInfo;
class SceneClickProxy;

// The construction sign of a station being built: a countdown and a bar that empties as the
// build nears its end, refreshed once a second; a tap opens the build window.
class BuildView {
  public:
    BuildView(tf::GameObject* sign, FloorInfo* build);
    ~BuildView();
    BuildView(const BuildView&) = delete;
    BuildView& operator=(const BuildView&) = delete;

    void m_Update();
    void Tick(float deltaTime);
    void Refresh();
    // Unhooks the tap and gives the sign back to the pool.
    void Clear();

    tf::GameObject* Item() const { return ItemGO.get(); }
    FloorInfo* Build() const { return build; }
    const tf::Text* CountdownText() const { return txtCutdown.get(); }
    const tf::Image* ProgressImage() const { return imgProgress.get(); }

  private:
    void OnClick();

    tf::Handle<tf::GameObject> ItemGO;
    tf::Handle<tf::Text> txtCutdown;
    tf::Handle<tf::Image> imgProgress;
    FloorInfo* build = nullptr;
    float refreshTimer = 0.0f;
    tf::Handle<SceneClickProxy> clickProxy;
};

}  // namespace game
