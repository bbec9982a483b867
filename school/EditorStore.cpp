/*
 * Writes an editor's outcome into the store's parallel columns. A kind's table lists its fields as
 * pointers to Store members, and append, replace and delete each walk that list, so every column
 * of the kind keeps the same length and a record is one position across all of them. Values arrive
 * as (column, text) pairs, looked up by member pointer. StoreEditorOutcome checks the position,
 * applies the change, and only after a change saves the kind's file and refreshes the owner's
 * view.
 */
#include "school/EditorStore.h"

#include <optional>

#include "store/DataFiles.h"
#include "store/KindTable.h"
#include "store/StoredDates.h"

namespace {

// The value `values` names for a column (the last, when it names it twice).
std::optional<QString> ValueFor(const RecordValues& values, StoreColumn Store::*column) {
    // A linear scan that keeps the last match; an empty optional means "not named", which
    // AppendRecord turns into the empty text and ReplaceRecord into "keep the stored value".
    std::optional<QString> value;
    for (const auto& [c, v] : values)
        if (c == column) value = v;
    return value;
}

}  // namespace

int AppendRecord(Store& store, Kind kind, const RecordValues& values) {
    const KindTable& table = KindTableFor(kind);
    QString id;
    if (table.counter) {
        int next = 0;
        // A refused id returns before any column is appended to, so the columns stay the same
        // length.
        if (!TakeNextID(store.*table.counter, next)) {
            ShowIdLimitMessage();
            return 0;
        }
        id = QString::number(next);
    }
    for (const FieldDef& f : table.fields) {
        // The id column is overridden only when the kind has a counter; for a kind without one the
        // id comes from `values` like any other column.
        const bool counted = f.column == table.idColumn && table.counter;
        (store.*f.column).append(counted ? id : ValueFor(values, f.column).value_or(QString()));
    }
    // The record went in last, so its position is the new count: with 4 records stored, this
    // returns 5.
    return store.count(kind);
}

void AppendRecordAsGiven(Store& store, Kind kind, const RecordValues& values) {
    for (const FieldDef& f : KindTableFor(kind).fields)
        (store.*f.column).append(ValueFor(values, f.column).value_or(QString()));
}

void ReplaceRecord(Store& store, Kind kind, int p, const RecordValues& values) {
    const KindTable& table = KindTableFor(kind);
    if (p < 1 || p > store.count(kind)) return;
    for (const FieldDef& f : table.fields) {
        // Skipped even when `values` names it, so a replace never changes a record's id.
        if (f.column == table.idColumn) continue;
        if (const auto value = ValueFor(values, f.column)) (store.*f.column).replace(p, *value);
    }
}

void DeleteRecord(Store& store, Kind kind, int p) {
    // This does no range check itself; StoreEditorOutcome calls it only after checking the
    // position.
    store.removeRecord(kind, p);
}

QString FlagText(bool on) {
    // These are the exact texts the editors compare stored flags with.
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

QString StoredDateText(const QString& text, const QString& otherwise) {
    const QDate d = ReadDateText(text);
    return d.isValid() ? FormatStoredDate(d) : otherwise;
}

QDate DateTextOr(const QString& text, const QDate& otherwise) {
    const QDate d = ReadDateText(text);
    return d.isValid() ? d : otherwise;
}

void SaveKind(Store& store, Kind kind) {
    // Terms and classes share one file, so a change to either saves both.
    switch (kind) {
        case Kind::Term:
        case Kind::Class:
            SaveTermsAndClasses(store);
            return;
        case Kind::Assignment:
            SaveAssignments(store);
            return;
        case Kind::Task:
            SaveTasks(store);
            return;
        case Kind::Event:
            SaveEvents(store);
            return;
    }
}

bool StoreEditorOutcome(Store& store, Kind kind, EditorOutcome outcome, int position,
                        const RecordValues& values, EditorOwner& owner) {
    // Taken from the count before any change is made.
    const bool atRecord = position >= 1 && position <= store.count(kind);
    switch (outcome) {
        case EditorOutcome::Nothing:
            return false;
        case EditorOutcome::Append:
            // An append refused at the id limit returns here, without a save or a refresh.
            if (AppendRecord(store, kind, values) == 0) return false;
            break;
        case EditorOutcome::Replace:
            if (!atRecord) return false;
            ReplaceRecord(store, kind, position, values);
            break;
        case EditorOutcome::Remove:
            if (!atRecord) return false;
            DeleteRecord(store, kind, position);
            break;
    }
    SaveKind(store, kind);
    owner.refreshMainView(QStringLiteral("NewRecord"));
    return true;
}
