#pragma once
struct Store;

// Imports the fixed-record files of the older data layout once, when they are present
// and the data folder holds none of the program's own data files.
void ConvertLegacyData(Store& store);
