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
// tap can say why nothing was bought.
struct PriceButton {
    tf::GameObject* go = nullptr;
    tf::Button* button = nullptr;
    tf::GameObject* unactive = nullptr;
    tf::Image* currency = nullptr;
    tf::Text* txtCost = nullptr;

    void Find(tf::GameObject* root);
    void Show(bool visible);
    void Set(std::string_view costText, bool affordable);
    void SetCurrency(std::string_view sprite);
};

}  // namespace game
