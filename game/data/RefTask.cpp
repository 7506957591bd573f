/*
 * Fills a task row from its id, kind and condition columns.
 */
#include "game/data/RefTask.h"

namespace game {

void RefTask::LoadByLine(const RowView& value, int lineNumber) {
    RefBase::LoadByLine(value, lineNumber);
    TaskId = GetInt("TaskId");
    TaskType = GetEnum<game::TaskType>("TaskType");
    Condition = GetInt("Condition");
}

}  // namespace game
