#pragma once
// The writers and readers of the five data files.
struct Store;

// Each writer rewrites its kind's whole file from the columns: the complete text goes to
// name.tmp, which is flushed, synced, closed and then renamed over the old file in one
// step; the saved flag is set only after the rename. A failure shows the file error with
// the temporary name and "writing" and leaves the old file as it was; a temporary file
// whose writing failed is removed, one complete but not renamed stays. SaveTermsAndClasses
// replaces neither file unless both temporary files are complete and a copy of terms.xml
// (terms.xml.old) was made; should classes.xml then fail to go in place, terms.xml goes
// back to that copy, so the two files always belong together. A kind whose file could not
// be read in this run is not saved at all (the user is told once).
void SaveTermsAndClasses(Store& store);
void SaveAssignments(Store& store);  // the file of CurrentTermID
void SaveTasks(Store& store);
void SaveEvents(Store& store);

// Each reader appends what its file holds to the (empty) columns of its kind and sets the
// kind's next free id; a missing file is created empty. Any failure shows the file error
// with "reading", keeps what was read so far and refuses the kind's saves until restart.
// LoadTermsAndClasses also keeps NextTermID above every assignments_N.xml in the folder.
void LoadTermsAndClasses(Store& store);
void LoadTasks(Store& store);
void LoadEvents(Store& store);
void LoadAssignments(Store& store);  // the file of CurrentTermID
