/*
 * Compares a saved counter with the task's condition and announces completion once.
 */
#include "game/economy/TaskInfo.h"

#include <fmt/format.h>

#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefTask.h"

namespace game {

namespace {
std::string CompleteKey(const RefTask& row) {
    return fmt::format("TaskComplete{}", row.TaskId);
}
}  // namespace

TaskInfo::TaskInfo(const RefTask& row) : refTask(&row) {
    Refresh();
}

int TaskInfo::Condition() const {
    return refTask->Condition;
}

void TaskInfo::Refresh() {
    complete_ = LocalSave::GetBool(CompleteKey(*refTask), false);
    m_curValue = LocalSave::GetInt(refTask->TaskType, 0);
    // Completion is permanent: the saved flag keeps the message from being sent again, even if the
    // counter later falls below the condition.
    if (!complete_ && refTask->Condition <= m_curValue) {
        CompleteTask();
    }
}

void TaskInfo::CompleteTask() {
    // Flag and member are set before the message, so listeners already see the task as complete.
    LocalSave::SetBool(CompleteKey(*refTask), true);
    complete_ = true;
    Send::SendMsg(SendType::TaskComplete, {refTask->TaskId});
}

}  // namespace game
