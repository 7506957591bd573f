#pragma once

namespace tf {
class Button;
class GameObject;
}  // namespace tf

namespace game {

// The claim button of a goal row ("btnClaim"), the grey cover over it while the goal is not
// reached ("Unactive": it lets taps through so that the handler can answer a tap on an
// unfinished goal) and the tick once the goal is claimed ("Done", where the row has one).
struct ClaimButton {
    tf::GameObject* claim = nullptr;
    tf::Button* button = nullptr;
    tf::GameObject* unactive = nullptr;
    tf::GameObject* done = nullptr;

    void Find(tf::GameObject* root);
    // The button while the goal is open (greyed unless claimable), the tick once it is claimed.
    void Show(bool open, bool claimable, bool claimed);
};

}  // namespace game
