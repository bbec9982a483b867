// Placeholders until the data files land.
#include "store/Backups.h"
#include "store/DataFiles.h"
#include "store/DataFolders.h"
#include "store/LegacyImport.h"
#include "store/Startup.h"
#include "store/Store.h"
#include "store/TermSelection.h"

// These bodies do nothing: the loaders leave every column empty and the savers write nothing, so
// no saved flag changes.
void SaveTermsAndClasses(Store&) {}
void SaveAssignments(Store&) {}
void SaveTasks(Store&) {}
void SaveEvents(Store&) {}
void LoadTermsAndClasses(Store&) {}
void LoadTasks(Store&) {}
void LoadEvents(Store&) {}
void LoadAssignments(Store&) {}
bool RotateBackups(Store&) { return true; }
void ConvertLegacyData(Store&) {}

// Clears the selection first, so a name matching no term leaves ID 0 and an empty name; with
// duplicate names the last match wins, and afterSelect runs either way.
void SelectCurrentTerm(Store& store, const QString& termName,
                       const std::function<void()>& afterSelect) {
    store.CurrentTermName.clear();
    store.CurrentTermID = 0;
    for (int p = 1; p <= store.TermName.count(); ++p)
        if (store.TermName.value(p) == termName) {
            store.CurrentTermName = termName;
            store.CurrentTermID = store.TermID.value(p).toInt();
        }
    if (afterSelect) afterSelect();
}

bool RunStartupDataSteps(Store& store, const platform::U3Env& env) {
    // All five saved flags start false; a false return comes only from the folder setup and skips
    // every later step.
    store.TermsSaved = store.ClassesSaved = store.AssignmentsSaved = store.TasksSaved =
        store.EventsSaved = false;
    if (!SetupDataFolders(store, env)) return false;
    ConvertLegacyData(store);
    LoadTermsAndClasses(store);
    LoadTasks(store);
    LoadEvents(store);
    return true;
}
