#pragma once

#include <string>

namespace game {

// The pacing report of the economy: a model player who reinvests greedily, with every station
// running at its nominal rate, played through the worlds on the loaded design tables and the
// game's own price formulas. It follows the same rules, in the same order and with the same
// rounding as tools/balance_model.py (docs/balance.md), and prints the same lines, so the two can
// be compared. The tables must be loaded (RefDataMgr) before Run.
class BalanceReport {
  public:
    static constexpr int kWorlds = 29;

    // Plays worlds 1..lastWorld and returns the report text (one line per row, "\n" after each).
    // Throws std::runtime_error when a table row the model needs is missing.
    static std::string Run(int lastWorld = kWorlds);

    // h:mm:ss of a time in seconds, rounded half to even as the model rounds it.
    static std::string Hms(double seconds);
};

}  // namespace game
