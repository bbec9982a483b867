#pragma once
// The term box's two lines for the current term of a store.
#include <QDate>
#include <QString>

struct Store;

// The term line and the days-left line of the term box.
struct TermLabels {
    QString term;
    QString daysLeft;
};
TermLabels TermLabelTexts(const Store& store, const QDate& today);
