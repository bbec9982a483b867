#pragma once
struct Store;

// Imports the fixed-record files of the older data layout (Terms.txt, Classes.txt,
// Assignments.txt, Notes.txt, Tasks.txt, Events.txt; names in any letter case) once: only
// when Preferences.ini is present and the data folder holds none of terms.xml,
// classes.xml, tasks.xml, events.xml or an assignments_N.xml. It writes the data files
// through the writers, then empties every column again; CurrentTermID is left at the last
// term imported. Records that cannot be converted are skipped one by one and counted in a
// single summary message at the end; a clean import shows nothing. When a data file cannot
// be saved (its writer tells the user), the import takes back every data file it wrote
// and sets ImportToRetry, so that nothing blocks a new import at the next start.
void ConvertLegacyData(Store& store);
