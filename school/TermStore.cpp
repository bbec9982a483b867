/*
 * Moves one term and its class schedule between the store and the term editor's copy,
 * TermEditorFields. LoadTermIntoEditor fills the copy and chooses the next class id. A confirmed
 * copy goes back through RemoveTerm followed by AddTermFromEditor or ReplaceTermFromEditor, which
 * append the term record first and then one class record per class. Store positions count from 1
 * and the editor's class lists from 0. Removals walk store positions from the end, so each removal
 * leaves the positions still to be checked where they were.
 */
#include "school/TermStore.h"

#include "platform/LocaleFormats.h"
#include "schedule/RowCommon.h"
#include "school/EditorStore.h"
#include "store/DataFiles.h"
#include "store/Store.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

namespace {

// The name a record carries once it is deleted. LiveTermNames and ListTermsNewestFirst skip it,
// but the editor's class lists keep such classes.
const QString kDeletedRecord = QStringLiteral("DELETED RECORD");

// Whether a stored id text names the given id, both read as 16-bit whole numbers.
bool SameId(const QString& text, int id) {
    // An id text that does not read as a number never matches, so a blank or a word is not taken
    // for id 0.
    int v = 0;
    return ReadInt16(text, v) && v == id;
}

// A term's stored date in the short date form; `fallback` when it is no date.
QString ShortDateOf(const QString& stored, const QString& fallback) {
    // An unreadable stored date gives an invalid date, and then the fallback is shown instead.
    const QDate d = ReadDateText(stored);
    return d.isValid() ? platform::FormatShortDate(d) : fallback;
}

// A date text of the editor as the store keeps dates, trailing blanks removed first.
QString StoredDateOf(const QString& dateText) {
    const QString t = TrimTrailingBlanks(dateText);
    return StoredDateText(t, t);
}

}  // namespace

void TermEditorFields::ClearClasses() {
    // All six lists are cleared together so that they stay parallel.
    for (QStringList* l : {&EditorClassIDs, &EditorClassNames, &EditorClassCredits,
                           &EditorClassForeColors, &EditorClassBackColors, &EditorClassNotes})
        l->clear();
}

void TermEditorFields::AppendClass(const QString& id, const QString& name, const QString& credits,
                                   const QString& fore, const QString& back, const QString& notes) {
    EditorClassIDs << id;
    EditorClassNames << name;
    EditorClassCredits << credits;
    EditorClassForeColors << fore;
    EditorClassBackColors << back;
    EditorClassNotes << notes;
}

void TermEditorFields::RemoveClass(int k) {
    // An index outside 0 to ClassCount() - 1 is ignored. ClassCount reads only the names list, so
    // this relies on the six lists being the same length.
    if (k < 0 || k >= ClassCount()) return;
    for (QStringList* l : {&EditorClassIDs, &EditorClassNames, &EditorClassCredits,
                           &EditorClassForeColors, &EditorClassBackColors, &EditorClassNotes})
        l->removeAt(k);
}

void LoadTermIntoEditor(const Store& store, int termId, TermEditorFields& f, const QDate& today) {
    f.ClearClasses();
    // Both dates start as today, so for a term id that is not stored the name stays blank and both
    // dates show today.
    const QString todayText = platform::FormatShortDate(today);
    f.TermNameText.clear();
    f.TermStartText = f.TermEndText = todayText;
    // Every position with the id is applied, so if two term records share an id, the last one
    // wins.
    for (int p = 1; p <= store.TermID.count(); ++p) {
        if (!SameId(store.TermID.value(p), termId)) continue;
        f.TermNameText = store.TermName.value(p);
        f.TermStartText = ShortDateOf(store.TermStart.value(p), todayText);
        f.TermEndText = ShortDateOf(store.TermEnd.value(p), todayText);
    }
    // With no readable class id and no class event, highest stays 0 and the next class id is 1.
    int highest = 0;
    for (int c = 1; c <= store.ClassID.count(); ++c) {
        int id = 0;
        if (ReadInt16(store.ClassID.value(c), id)) highest = std::max(highest, id);
    }
    // The class events still name their class after it is deleted: a new class taking its
    // id would inherit its events and their reminders.
    for (int e = 1; e <= store.EventType.count(); ++e) {
        const ClassEventType type = ReadClassEventType(store.EventType.value(e));
        int id = 0;
        // Only a class event whose type has a dash and a class part that reads as a number counts.
        // For example, class ids 7, 8 and 9 plus an event naming class 12 give an
        // EditorNextClassID of 13.
        if (type.isClassEvent && type.hasDash && ReadInt16(type.classPart, id))
            highest = std::max(highest, id);
    }
    f.EditorNextClassID = highest + 1;
    // The term's classes are taken in store order, including those marked deleted.
    for (int c = 1; c <= store.ClassID.count(); ++c)
        if (SameId(store.ClassTerm.value(c), termId))
            f.AppendClass(store.ClassID.value(c), store.ClassName.value(c),
                          store.ClassCredits.value(c), store.ClassForeColor.value(c),
                          store.ClassBackColor.value(c), store.ClassNotes.value(c));
}

void RemoveTerm(Store& store, int termId) {
    // The loop counts down because removing position p does not move any position below p.
    for (int p = store.TermID.count(); p >= 1; --p)
        if (SameId(store.TermID.value(p), termId)) store.removeRecord(Kind::Term, p);
    for (int c = store.ClassID.count(); c >= 1; --c)
        if (SameId(store.ClassTerm.value(c), termId)) store.removeRecord(Kind::Class, c);
}

void AddTermFromEditor(Store& store, int termId, const TermEditorFields& f,
                       const QString& termName) {
    const QString id = QString::number(termId);
    // The term record goes in before its classes, and the term id is written as the plain number.
    AppendRecordAsGiven(store, Kind::Term,
                        {{&Store::TermID, id},
                         {&Store::TermName, TrimTrailingBlanks(termName)},
                         {&Store::TermStart, StoredDateOf(f.TermStartText)},
                         {&Store::TermEnd, StoredDateOf(f.TermEndText)}});
    // Each class id comes from the editor copy with its trailing blanks removed; the term id is
    // written unchanged as the class's term.
    for (int k = 0; k < f.ClassCount(); ++k)
        AppendRecordAsGiven(
            store, Kind::Class,
            {{&Store::ClassID, TrimTrailingBlanks(f.EditorClassIDs.value(k))},
             {&Store::ClassTerm, id},
             {&Store::ClassName, TrimTrailingBlanks(f.EditorClassNames.value(k))},
             {&Store::ClassCredits, TrimTrailingBlanks(f.EditorClassCredits.value(k))},
             {&Store::ClassForeColor, TrimTrailingBlanks(f.EditorClassForeColors.value(k))},
             {&Store::ClassBackColor, TrimTrailingBlanks(f.EditorClassBackColors.value(k))},
             {&Store::ClassNotes, TrimTrailingBlanks(f.EditorClassNotes.value(k))}});
}

void ReplaceTermFromEditor(Store& store, int termId, const TermEditorFields& f,
                           const QString& termName) {
    // This appends without looking for an existing record, so the caller must already have removed
    // the old term.
    AddTermFromEditor(store, termId, f, termName);
    // Collects the ids of the term's classes now in the store, which includes those just appended.
    QList<int> classIds;
    for (int c = 1; c <= store.ClassID.count(); ++c) {
        int id = 0;
        if (SameId(store.ClassTerm.value(c), termId) && ReadInt16(store.ClassID.value(c), id))
            classIds << id;
    }
    bool removed = false;
    // Counts down so that removals do not shift later checks. Any assignment in memory is removed
    // if its class does not read or is not among classIds.
    for (int a = store.AssignmentID.count(); a >= 1; --a) {
        int cls = 0;
        if (ReadInt16(store.AssignmentClass.value(a), cls) && classIds.contains(cls)) continue;
        store.removeRecord(Kind::Assignment, a);
        removed = true;
    }
    // The assignment file is written only when at least one record was removed.
    if (removed) SaveAssignments(store);
}

QStringList LiveTermNames(const Store& store) {
    QStringList names;
    for (int p = 1; p <= store.TermName.count(); ++p)
        if (store.TermName.value(p) != kDeletedRecord) names << store.TermName.value(p);
    return names;
}

void ListTermsNewestFirst(const Store& store, QList<int>& ids, QStringList& names,
                          QList<int>* positions) {
    ids.clear();
    names.clear();
    if (positions) positions->clear();
    // Walking from the last position lists later-stored terms first.
    for (int p = store.TermName.count(); p >= 1; --p) {
        if (store.TermName.value(p) == kDeletedRecord) continue;
        int id = 0;
        ReadInt16(store.TermID.value(p), id);
        ids << id;
        names << store.TermName.value(p);
        // When positions is given, it is filled in parallel with ids and names.
        if (positions) *positions << p;
    }
}

QString SeasonTermName(const QDate& today) {
    const int m = today.month();
    // The year is always today's year. For example, January 2027 gives "Winter 2027" and December
    // 2026 gives "Winter 2026".
    const char* season = m >= 2 && m <= 4    ? "Spring"
                         : m >= 5 && m <= 7  ? "Summer"
                         : m >= 8 && m <= 10 ? "Fall"
                                             : "Winter";
    return QString::fromLatin1(season) + QLatin1Char(' ') + QString::number(today.year());
}

QString TrimTrailingBlanks(const QString& text) {
    // Only the space character counts as a blank; tabs stay. For example, "  Bio  " becomes "
    // Bio".
    qsizetype e = text.size();
    while (e > 0 && text.at(e - 1) == u' ')
        --e;
    return text.left(e);
}
