#pragma once

#include <string>

#include "game/data/RefEnums.h"
#include "game/economy/SignInfo.h"

namespace tf {
class GameObject;
class Image;
class Text;
}  // namespace tf

namespace game {

// What one day of the calendar shows, kept for the state dump and the tests.
struct SignDayShown {
    int day = 0;
    std::string icon;
    std::string amount;
    SignState state = SignState::SignLock;
};

// One day of the sign-in calendar: its number, the reward's picture and amount, and how it
// stands (today's gift framed, collected days ticked, later days locked).
class SignDayView {
  public:
    explicit SignDayView(tf::GameObject* go);

    void SetData(const SignInfo* info);
    const SignDayShown& Shown() const { return shown_; }

    // The reward's picture: coins, diamonds, or a chest for an item.
    static const char* RewardIcon(RewardType type);

  private:
    tf::GameObject* go_ = nullptr;
    tf::Text* txtDay_ = nullptr;
    tf::Image* icon_ = nullptr;
    tf::Text* txtNum_ = nullptr;
    tf::GameObject* today_ = nullptr;
    tf::GameObject* signed_ = nullptr;
    tf::GameObject* lock_ = nullptr;
    SignDayShown shown_;
};

}  // namespace game
