#pragma once
// The program's folders on the drive and the two error messages of the data files.
#include <QString>

#include "platform/U3Env.h"

struct Store;

// Sets the help file and the three paths from the U3 variables, creates missing folders
// one level at a time (document, data, backup, in this order) and checks that the data
// folder can be entered. On failure it shows the fatal directory message and returns
// false: the caller must end the program without any further start-up or unload step.
bool SetupDataFolders(Store& store, const platform::U3Env& env);

// Checks the folder that a data-file operation is about to work in, as making it the
// current folder would: shows ShowDirectoryError and returns false when it cannot be
// entered.
bool EnterDataFolder(const Store& store);

// "Error <verb> the file: <name>" with the advice to restart; clears the saved flag of
// the kind the name begins with (terms, classes, assignments, tasks, events; exact case,
// first match).
void ShowFileError(Store& store, const QString& fileName, const QString& verb);

// "Error creating or changing the File Directory." with the advice to restart.
void ShowDirectoryError();
