#pragma once
// The writers and readers of the five data files.
struct Store;

// Each writer rewrites its kind's whole file from the columns through a temporary file.
void SaveTermsAndClasses(Store& store);
void SaveAssignments(Store& store);  // the file of CurrentTermID
void SaveTasks(Store& store);
void SaveEvents(Store& store);

// Each reader appends what its file holds to the (empty) columns of its kind and sets the
// kind's next free id; a missing file is created empty.
void LoadTermsAndClasses(Store& store);
void LoadTasks(Store& store);
void LoadEvents(Store& store);
void LoadAssignments(Store& store);  // the file of CurrentTermID
