#pragma once

#include <string>

namespace game {

// One purchase row of the office: one more vehicle, or one more unit of load per vehicle.
struct OfficeRowShown {
    std::string icon;
    std::string priceText;
    // Language keys: the world's vehicle name, then what the purchase adds.
    std::string nameKey;
    std::string descKey;
    bool cover = false;
    // Why the purchase cannot be made yet when the price alone does not say it (a language
    // key; empty when there is no such reason).
    std::string lockKey;
};

struct OfficeShown {
    OfficeRowShown count;
    OfficeRowShown load;
    bool hand = false;
};

// The office's rules over the current world's record: prices, maxima and what can be bought.
class OfficeWindowModel {
  public:
    void Refresh();
    // The purchases; true when paid for.
    static bool BuyCount();
    static bool BuyLoad();

    const OfficeShown& Shown() const { return shown; }

  private:
    OfficeShown shown;
};

}  // namespace game
