#pragma once

#include <memory>
#include <vector>

#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"

namespace game {

class TaskInfo;

// Account-wide conditions (sign-in days, grade, best score) that unlock shop items.
class TaskMgr : public Singleton<TaskMgr> {
  public:
    TaskMgr();
    ~TaskMgr();

    void Init();
    bool TaskHasComplete(int taskId) const;
    TaskInfo* GetTaskInfo(int taskId) const;

  private:
    void OnTaskValueChange(MsgArgs args);
    std::vector<std::unique_ptr<TaskInfo>> taskInfoList;
};

}  // namespace game
