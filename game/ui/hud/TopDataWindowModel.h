#pragma once

#include <string>

namespace game {

// What the top bar shows: the two counters, their add buttons and which of the settings or
// shop-close buttons is up.
struct TopBarShown {
    std::string goldText;
    std::string diamondText;
    bool addButtons = false;
    bool closeShop = false;
    bool setting = true;
};

class TopDataWindowModel {
  public:
    void Refrsh();
    void RefreshGold();
    void RefreshDiamon();
    // The shop is up: its close button replaces the settings button, and back.
    void ShowCloseShop(bool show);

    const TopBarShown& Shown() const { return shown; }

  private:
    TopBarShown shown;
};

}  // namespace game
