#pragma once
// The term editor's copy of one term and its class schedule, and the routines that fill it
// from the store and write it back: the editor works on the copy only, and the store
// changes when the whole term is confirmed (or deleted).
#include <QDate>
#include <QString>
#include <QStringList>

struct Store;

// The exchange fields of the term editor that describe the term. The six class lists are
// parallel, one position per class of the schedule, in the store's class order; the notes
// are held with the data files' CR LF line breaks.
struct TermEditorFields {
    QString TermNameText;
    QString TermStartText;  // the locale's short date form
    QString TermEndText;
    QStringList EditorClassIDs;
    QStringList EditorClassNames;
    QStringList EditorClassCredits;
    QStringList EditorClassForeColors;
    QStringList EditorClassBackColors;
    QStringList EditorClassNotes;
    int EditorNextClassID = 1;  // the id the next added class receives

    int ClassCount() const { return int(EditorClassNames.size()); }
    void ClearClasses();
    void AppendClass(const QString& id, const QString& name, const QString& credits,
                     const QString& fore, const QString& back, const QString& notes);
    void RemoveClass(int k);  // from 0
};

// The colours a new class is stored with: black text on white.
inline const char* const kNewClassForeColor = "0";
inline const char* const kNewClassBackColor = "16777215";

// Fills the fields for the term with that id: its name and dates (today's date for a term
// that is not there, or whose stored date cannot be read), its classes (those named
// "DELETED RECORD" too) and the next class id: one above the highest id that a class of
// any term or a class event ("TermID<t>-ClassID<c>") names, so that a new class never
// takes the id of a deleted class whose events are still stored.
void LoadTermIntoEditor(const Store& store, int termId, TermEditorFields& fields,
                        const QDate& today);

// Removes the term with that id and every class of it; assignments and files stay.
void RemoveTerm(Store& store, int termId);

// Appends a term with that id, the name (without trailing blanks) and the dates of the
// fields, then its classes, every value without trailing blanks.
void AddTermFromEditor(Store& store, int termId, const TermEditorFields& fields,
                       const QString& termName);

// AddTermFromEditor (the term was removed before), then removes the assignments in memory
// whose class is no longer a class of the term, saving the assignment file when it
// removed one.
void ReplaceTermFromEditor(Store& store, int termId, const TermEditorFields& fields,
                           const QString& termName);

// The names of every term not named "DELETED RECORD", in store order.
QStringList LiveTermNames(const Store& store);
// The terms the choice dialog lists, newest first: their ids and names, and when asked
// their positions in the term columns (which tell apart two terms of one name).
void ListTermsNewestFirst(const Store& store, QList<int>& ids, QStringList& names,
                          QList<int>* positions = nullptr);

// A new term's name: the season of the month (February to April "Spring", May to July
// "Summer", August to October "Fall", November to January "Winter"), a blank, the year.
QString SeasonTermName(const QDate& today);

// Removes trailing blanks only.
QString TrimTrailingBlanks(const QString& text);
