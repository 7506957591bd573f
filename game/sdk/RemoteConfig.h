#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace game {

// Remotely tuned values, kept on the device: "remote-config.json" in the save folder, a JSON
// object of integer values ({"interstitial_reward_mul": 2}). Nothing is fetched over a network.
class RemoteConfig {
  public:
    // Reads the file (missing: no values; unreadable: one line, no values); raises the change
    // event when the values differ from before.
    static void Load();
    static int GetInt(std::string_view key, int defaultValue);
    static void SetUpdated(std::function<void()> callback);
    static void Clear();

  private:
    static std::map<std::string, int, std::less<>>& Values();
};

}  // namespace game
