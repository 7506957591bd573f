#pragma once

#include <functional>

#include "engine/ui/Button.h"

namespace game {

// Hands each tap of a row's button to the row's handler member (`onBuy`, `onClaim`, ...), read
// at tap time so the window may set or change it after the row is made. The row must outlive
// the button's listeners, as a window's rows do.
template <class Row>
void ForwardTaps(tf::Button* button, Row& row, std::function<void(Row&)> Row::*handler) {
    if (button == nullptr) {
        return;
    }
    button->AddListener([&row, handler] {
        if (row.*handler) {
            (row.*handler)(row);
        }
    });
}

}  // namespace game
