#pragma once
// The task commands: NewTask opens the task editor empty and appends the task the user
// confirms; EditTask opens it on one task and replaces that task in place, or removes it
// when the user deleted it. Every stored change rewrites tasks.xml and refreshes the main
// window with "NewRecord"; a cancelled editor changes nothing.
#include "school/EditorStore.h"

class FrmTask;
class PlannerHost;

void NewTask(FrmTask& editor, EditorOwner& owner, PlannerHost& host);
// `position` is the task's position (from 1) in the task columns; any other number opens
// nothing.
void EditTask(FrmTask& editor, EditorOwner& owner, PlannerHost& host, int position);

// The task columns as the editor leaves them after OK (every column but TaskID). A task
// without a deadline is dated the day of saving.
RecordValues TaskValuesFromEditor(const FrmTask& editor);
