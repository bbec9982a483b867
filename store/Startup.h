#pragma once
#include "platform/U3Env.h"

struct Store;

// The data steps of the main window's load: the five saved flags cleared, the data
// folders set up, the older data imported once, then terms and classes, tasks and events
// read. Returns false when the data folder cannot be used: the program must then end
// without any further step.
bool RunStartupDataSteps(Store& store, const platform::U3Env& env);

// The data step of the main window's unload: after the preferences were written, the
// files saved in this run are rotated into the backups; when writing the preferences
// failed nothing is rotated.
void RunExitDataStep(Store& store, bool preferencesWritten);
