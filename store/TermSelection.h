#pragma once
#include <QString>
#include <functional>

struct Store;

// Makes the term named termName current (the last of that name; else the last term not
// marked deleted), reads its assignment file, then calls afterSelect, which shows the
// term's name and days left and refreshes the main view.
void SelectCurrentTerm(Store& store, const QString& termName,
                       const std::function<void()>& afterSelect = {});

// Makes the term at that position of the term columns current (a position that holds no
// term: the rule for a name that is not found), then as SelectCurrentTerm.
void SelectCurrentTermAt(Store& store, int position,
                         const std::function<void()>& afterSelect = {});
