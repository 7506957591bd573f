/*
 * Binds a goal row's claim button, cover and tick by child name and switches them from three
 * flags.
 */
#include "game/ui/windows/kit/ClaimButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/hud/UiControls.h"

namespace game {

void ClaimButton::Find(tf::GameObject* root) {
    if (root == nullptr) {
        return;
    }
    claim = root->Find("btnClaim");
    button = claim != nullptr ? claim->GetComponent<tf::Button>() : nullptr;
    unactive = root->Find("Unactive");
    done = root->Find("Done");
}

void ClaimButton::Show(bool open, bool claimable, bool claimed) {
    ui_controls::Show(claim, open);
    // An open, unfinished goal shows button and cover together; with `open` false, both are
    // hidden.
    ui_controls::Show(unactive, open && !claimable);
    ui_controls::Show(done, claimed);
}

}  // namespace game
