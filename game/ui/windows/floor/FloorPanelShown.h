#pragma once

#include <string>

namespace game {

// What one station panel shows; the panel writes it to its controls and the state dump reads
// it. Texts are language keys (with "{0}" where a number goes in) or formatted numbers.
struct FloorPanelShown {
    bool visible = false;
    bool open = false;
    // Closed: the hint over a station that can be upgraded or staged.
    bool hint = false;
    bool hintReset = false;
    bool hintImage = false;
    std::string levelText;
    bool medal = false;
    std::string medalSprite;
    std::string title;
    std::string levelDaseKey;
    int levelDaseArg = 0;
    bool levelDaseIcon = false;
    std::string levelDaseIconSprite;
    std::string moneyText;
    float progress = 0.0f;
    int stars = 0;
    bool upgradeButton = false;
    std::string upgradeText;
    bool stageButton = false;
    bool grayButton = false;
    std::string grayText;
    bool grayIcon = false;
    // The crane's advertisement boost.
    bool adTime = false;
    bool adAdd = false;
    bool adInteractable = false;
    std::string adTimeText;
    // The machine's product looks.
    bool arrowNext = false;
    bool arrowBack = false;
    std::string productSprite;
};

}  // namespace game
