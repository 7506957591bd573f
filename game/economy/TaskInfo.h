#pragma once

namespace game {

class RefTask;

// One account-wide condition that unlocks a shop item.
class TaskInfo {
  public:
    explicit TaskInfo(const RefTask& row);
    void Refresh();
    bool IsComplete() const { return complete_; }
    int CurValue() const { return m_curValue; }
    int Condition() const;

    const RefTask* refTask = nullptr;

  private:
    void CompleteTask();
    bool complete_ = false;
    int m_curValue = 0;
};

}  // namespace game
