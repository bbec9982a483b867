#pragma once
// The three ways an editor's command writes its outcome into a kind's columns (append
// with the next free id, replace in place, delete), the save of the kind's file and the
// refresh that follow.
#include <QDate>
#include <QString>
#include <utility>
#include <vector>

#include "school/EditorDialog.h"
#include "store/Store.h"

// A record's values, by column. Columns of the kind that are not named get the empty text
// when appended and keep their value when replaced.
using RecordValues = std::vector<std::pair<StoreColumn Store::*, QString>>;

// Appends a record: every column of the kind receives a value at its end, the id column
// the kind's next free id, after which the counter goes up by one. A kind without a
// counter (classes) takes the id named in `values`. At the id limit nothing is appended
// and the limit message is shown. Returns the new record's position (from 1), or 0.
int AppendRecord(Store& store, Kind kind, const RecordValues& values);

// Appends a record with the values exactly as given, the id column's included (a term whose
// id was taken when the user started it); columns not named get the empty text.
void AppendRecordAsGiven(Store& store, Kind kind, const RecordValues& values);

// Replaces the named values of the record at position p (from 1) in place: for each
// column but the id column, the new value is inserted after p, then p removed. The
// record keeps its position and its id; no other record moves. A position out of range
// changes nothing.
void ReplaceRecord(Store& store, Kind kind, int p, const RecordValues& values);

// Removes position p from every column of the kind, the id column included; every later
// record moves up one position.
void DeleteRecord(Store& store, Kind kind, int p);

// The texts the editors give their records' flags and dates: "True" or "False"; a date
// text of an editor (the stored "yyyy/mm/dd" or the locale's short date form) written
// "yyyy/mm/dd", or `otherwise` when it reads as neither; and such a text read as a date,
// or `otherwise` when it does not read.
QString FlagText(bool on);
QString StoredDateText(const QString& text, const QString& otherwise);
QDate DateTextOr(const QString& text, const QDate& otherwise);

// Rewrites the kind's whole file (terms and classes together).
void SaveKind(Store& store, Kind kind);

// The end of an editor's command for a kind without further bookkeeping: Append, Replace
// or Remove at `position` with `values`, then the kind's file saved and the main view
// refreshed with "NewRecord". Nothing at all for EditorOutcome::Nothing, an append
// refused at the id limit, or a replace or removal at a position that holds no record.
// Returns whether the store changed.
bool StoreEditorOutcome(Store& store, Kind kind, EditorOutcome outcome, int position,
                        const RecordValues& values, EditorOwner& owner);
