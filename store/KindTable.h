#pragma once
// One table per record kind: its file, root and record elements and its field tags in
// file order with the column each fills. The writers, the readers and the import share it.
#include <QString>
#include <vector>

#include "store/Store.h"

struct FieldDef {
    const char* tag;
    StoreColumn Store::*column;
    bool isDate;
};

struct KindTable {
    Kind kind;
    const char* root;    // root element, such as task_data
    const char* record;  // record element, such as task
    std::vector<FieldDef> fields;
    StoreColumn Store::*countColumn;  // the column whose count is the record count
    StoreColumn Store::*idColumn;
    bool Store::*savedFlag;
    // The next-free-id counter the reader keeps; classes have none (nullptr).
    int Store::*counter = nullptr;

    // The data file's bare name; the assignment file is named after CurrentTermID.
    QString fileName(const Store& store) const;
    QString fileName(int termId) const;
};

const KindTable& KindTableFor(Kind kind);
const std::vector<Kind>& AllKinds();
