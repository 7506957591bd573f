#pragma once

namespace game {

// The two currencies, as the fly-coin message names them.
enum class CurrencyType : int { Cash = 0, Diamond = 1 };

}  // namespace game
