#pragma once

#include <string>
#include <vector>

namespace game {

// The suffixes of large amounts ("K", "M", ...): entry n names 1000 to the power n + 1. The
// units table publishes its rows here whenever it loads or clears, so the formatting reads
// them without knowing the table classes.
class UnitSuffixes {
  public:
    static void Set(std::vector<std::string> suffixes);
    static const std::vector<std::string>& All();
};

}  // namespace game
