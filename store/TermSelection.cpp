#include "store/TermSelection.h"

#include "store/DataFiles.h"
#include "store/Store.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

namespace {

const QString kDeletedRecord = QStringLiteral("DELETED RECORD");

// A term's stored date as the current term's date; a text that is no date counts as the
// "no term" date rather than leaving an invalid date behind.
QDate TermDate(const QString& text) {
    const QDate d = ReadDateText(text);
    return d.isValid() ? d : QDate(2000, 1, 1);
}

void MakeCurrent(Store& store, int p) {
    int id = 0;
    store.CurrentTermID = ReadInt16(store.TermID.value(p), id) ? id : 0;
    store.CurrentTermName = store.TermName.value(p);
    store.CurrentTermStart = TermDate(store.TermStart.value(p));
    store.CurrentTermEnd = TermDate(store.TermEnd.value(p));
}

// Clears the current term and the assignments in memory, makes current the terms that
// `chosen` picks (the last one wins), or else the newest not marked deleted, and reads its
// assignment file.
void SelectCurrent(Store& store, const std::function<bool(int)>& chosen,
                   const std::function<void()>& afterSelect) {
    store.CurrentTermName.clear();
    store.CurrentTermID = 0;
    store.CurrentTermStart = QDate(2000, 1, 1);
    store.CurrentTermEnd = QDate(2000, 1, 1);
    store.emptyKind(Kind::Assignment);

    const int terms = store.TermName.count();
    for (int p = 1; p <= terms; ++p)
        if (chosen(p)) MakeCurrent(store, p);
    if (store.CurrentTermName.isEmpty()) {
        for (int p = terms; p >= 1; --p)
            if (store.TermName.value(p) != kDeletedRecord) {
                MakeCurrent(store, p);
                break;
            }
    }
    if (!store.CurrentTermName.isEmpty() && store.CurrentTermName != kDeletedRecord)
        LoadAssignments(store);
    if (afterSelect) afterSelect();
}

}  // namespace

void SelectCurrentTerm(Store& store, const QString& termName,
                       const std::function<void()>& afterSelect) {
    const QString wanted = termName;  // the caller may pass CurrentTermName itself
    SelectCurrent(
        store, [&store, &wanted](int p) { return store.TermName.value(p) == wanted; },
        afterSelect);
}

void SelectCurrentTermAt(Store& store, int position, const std::function<void()>& afterSelect) {
    SelectCurrent(store, [position](int p) { return p == position; }, afterSelect);
}
