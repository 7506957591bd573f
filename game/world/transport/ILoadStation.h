#pragma once

namespace tf {
class Transform;
}

namespace game {

// A crane's pile as the vehicles see it: how many logs lie there, where the top one is, and
// taking one away.
class ILoadStation {
  public:
    virtual ~ILoadStation() = default;
    virtual int WoodCount() const = 0;
    // The top log of the pile, or nullptr when the pile shows none.
    virtual tf::Transform* GetTopWood() = 0;
    virtual void MinusWood(int count) = 0;
};

}  // namespace game
