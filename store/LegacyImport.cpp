#include "store/LegacyImport.h"

#include "store/Store.h"

void ConvertLegacyData(Store&) {}
