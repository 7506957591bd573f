/*
 * Holds the task list and rechecks the tasks whose counter has changed. The new value is not taken
 * from the message: TaskInfo reads it from the save, so senders must save first.
 */
#include "game/economy/TaskMgr.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/Send.h"
#include "game/data/RefTask.h"
#include "game/economy/TaskInfo.h"

namespace game {

// Defined here because destroying the list needs the complete TaskInfo type.
TaskMgr::TaskMgr() = default;
TaskMgr::~TaskMgr() = default;

void TaskMgr::Init() {
    taskInfoList.clear();
    for (const auto& [key, row] : RefTask::cacheMap) {
        // The constructor may already complete the task and send TaskComplete. Listeners need to
        // be registered by then, and GetTaskInfo does not find that task until it has been added.
        taskInfoList.push_back(std::make_unique<TaskInfo>(*row));
    }
    Send::RegisterMsg(SendType::TaskValueChange,
                      BroadcastCallBack::Bind<&TaskMgr::OnTaskValueChange>(this));
}

void TaskMgr::OnTaskValueChange(MsgArgs args) {
    const auto type = MsgArg<TaskType>(args, 0, TaskType::Nothing);
    for (auto& task : taskInfoList) {
        if (task->refTask->TaskType == type) {
            task->Refresh();
        }
    }
}

TaskInfo* TaskMgr::GetTaskInfo(int taskId) const {
    for (const auto& task : taskInfoList) {
        if (task->refTask->TaskId == taskId) {
            return task.get();
        }
    }
    return nullptr;
}

bool TaskMgr::TaskHasComplete(int taskId) const {
    const TaskInfo* task = GetTaskInfo(taskId);
    if (task == nullptr) {
        tf::LogError(fmt::format("taskinfo is null:{}", taskId));
        return false;
    }
    return task->IsComplete();
}

}  // namespace game
