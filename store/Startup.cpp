/*
 * Runs the data steps of program start and exit in a fixed order, resetting the per-run state
 * first.
 */
#include "store/Startup.h"

#include "store/Backups.h"
#include "store/DataFiles.h"
#include "store/DataFolders.h"
#include "store/LegacyImport.h"
#include "store/Store.h"

bool RunStartupDataSteps(Store& store, const platform::U3Env& env) {
    store.TermsSaved = store.ClassesSaved = store.AssignmentsSaved = store.TasksSaved =
        store.EventsSaved = false;
    store.UnreadableFiles.clear();
    store.UnreadableFilesTold.clear();
    store.AssignmentTermsSaved.clear();
    store.ImportToRetry = false;
    if (!SetupDataFolders(store, env)) return false;
    // It runs after the folders are set, since it uses DataPath, and before the loads, which then
    // read the data files it wrote.
    ConvertLegacyData(store);
    LoadTermsAndClasses(store);
    LoadTasks(store);
    LoadEvents(store);
    return true;
}

void RunExitDataStep(Store& store, bool preferencesWritten) {
    if (preferencesWritten) RotateBackups(store);
}
