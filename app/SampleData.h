#pragma once
// A small sample data set written into the data folder of the U3 drive that the
// environment names: a term with three classes and their assignments, tasks, and events
// around today, one recurring and two overlapping, with reminders of which some have
// fallen due. The screenshots and the tests that drive the program as a process load it.

// Sets up the data folders and saves the sample files; false when a file could not be
// saved.
bool WriteSampleData();
