/*
 * Binds a buy button's parts by child name and updates them from the caller's values. It decides
 * nothing about prices or levels itself: the caller passes the flags and the finished cost text.
 */
#include "game/ui/windows/kit/PriceButton.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/UiControls.h"

namespace game {

void PriceButton::Find(tf::GameObject* root, tf::GameObject* badge) {
    go = root;
    maxBadge = badge;
    if (root == nullptr) {
        return;
    }
    button = root->GetComponent<tf::Button>();
    unactive = root->Find("Unactive");
    if (tf::GameObject* coin = root->Find("Coin")) {
        currency = coin->GetComponent<tf::Image>();
    }
    if (tf::GameObject* cost = root->Find("txtCost")) {
        txtCost = cost->GetComponent<tf::Text>();
    }
}

void PriceButton::Show(bool visible) {
    ui_controls::Show(go, visible);
}

void PriceButton::Set(std::string_view costText, bool affordable) {
    ui_controls::SetText(txtCost, costText);
    ui_controls::Show(unactive, !affordable);
}

void PriceButton::Refresh(bool visible, bool max, std::string_view costText, bool affordable) {
    Show(visible);
    // Price and cover are updated even for a hidden button, so both are current when it shows
    // again. The badge depends on `max` alone, not on `visible`.
    Set(costText, affordable);
    ui_controls::Show(maxBadge, max);
}

void PriceButton::SetCurrency(std::string_view sprite) {
    // Skips the assignment when the picture already has this sprite.
    if (currency != nullptr && currency->sprite() != sprite) {
        currency->SetSprite(std::string(sprite));
    }
}

}  // namespace game
