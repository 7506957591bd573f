/*
 * Draws one entry of the hire-truck list. AdCarUIItemModel decides what is visible, and Apply
 * copies its Shown() onto the scene objects after each change to the model. Taps leave through
 * onAd and onFree, which do nothing until the owner sets them.
 */
#include "game/ui/windows/offers/AdCarUIItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Util.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/hud/UiControls.h"

namespace game {

namespace {
// Gives null if the root, the child or the component is missing, so callers check only the result.
template <class T>
T* At(tf::GameObject* root, const char* path) {
    tf::GameObject* go = root != nullptr ? root->Find(path) : nullptr;
    return go != nullptr ? go->GetComponent<T>() : nullptr;
}
}  // namespace

AdCarUIItem::AdCarUIItem(tf::GameObject* item, int itemIndex) : itemGO(item), index(itemIndex) {
    if (itemGO == nullptr) {
        return;
    }
    iconImage = At<tf::Image>(itemGO, "BG/icon");
    timeObject = itemGO->Find("BG/btnTime");
    timeText = At<tf::Text>(itemGO, "BG/btnTime/txtTime");
    adObject = itemGO->Find("BG/btnAD");
    adButton = At<tf::Button>(itemGO, "BG/btnAD");
    freeObject = itemGO->Find("BG/btnFree");
    freeButton = At<tf::Button>(itemGO, "BG/btnFree");
    unactiveObject = itemGO->Find("unactive");
    txtLoadCount = At<tf::Text>(itemGO, "BG/Text (2)");
    if (adButton != nullptr) {
        // The listener holds this, so the item must stay at its address while the button can fire.
        // onAd is tested at the tap and may be set later.
        adButton->AddListener([this] {
            if (onAd) {
                onAd(*this);
            }
        });
    }
    if (freeButton != nullptr) {
        freeButton->AddListener([this] {
            if (onFree) {
                onFree(*this);
            }
        });
    }
}

void AdCarUIItem::SetData(BaseAdBoostInfo* data) {
    model.SetData(data, index);
    // The icon is set only here, since the model's Refresh leaves it unchanged.
    Util::SetSprite(iconImage, model.Shown().icon, "UI");
    Apply();
}

void AdCarUIItem::Refresh() {
    model.Refresh();
    Apply();
}

void AdCarUIItem::RefreshTime() {
    // Only rewrites the time text; moving from the time to a button takes Refresh.
    model.RefreshTime();
    Apply();
}

void AdCarUIItem::Apply() {
    using ui_controls::Show;
    const AdCarItemShown& s = model.Shown();
    Show(timeObject, s.time);
    Show(adObject, s.adButton);
    Show(freeObject, s.freeButton);
    Show(unactiveObject, s.unactive);
    ui_controls::SetText(txtLoadCount, s.loadText);
    if (s.time) {
        ui_controls::SetText(timeText, s.timeText);
    }
}

}  // namespace game
