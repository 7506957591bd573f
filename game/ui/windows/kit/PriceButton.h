#pragma once

#include <string_view>

namespace tf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace tf

namespace game {

// A buy button with its currency picture and price ("btnBuy/Coin", "btnBuy/txtCost"); a grey
// cover ("Unactive") shows while the price cannot be paid. The button stays tappable so that a
// tap can say why nothing was bought. At the top level a plain badge ("Max") may take its place.
struct PriceButton {
    tf::GameObject* go = nullptr;
    tf::Button* button = nullptr;
    tf::GameObject* unactive = nullptr;
    tf::Image* currency = nullptr;
    tf::Text* txtCost = nullptr;
    tf::GameObject* maxBadge = nullptr;

    // `badge`: the plate shown in the button's place at the top level, when the row has one.
    void Find(tf::GameObject* root, tf::GameObject* badge = nullptr);
    void Show(bool visible);
    void Set(std::string_view costText, bool affordable);
    // The button with its price while `visible`, and the top-level badge while `max`.
    void Refresh(bool visible, bool max, std::string_view costText, bool affordable);
    void SetCurrency(std::string_view sprite);
};

}  // namespace game
