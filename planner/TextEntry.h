#pragma once
// The drop-down boxes of the task and event editors: editable ones that the editors tidy
// when Enter is pressed in them or the focus leaves them (school/EditorInput.h), and
// choose-only lists.
#include <QString>

class QComboBox;
class QWidget;

// An editable drop-down box: typing allowed, nothing typed is added to the list and no
// completion is offered.
QComboBox* CreateEditableCombo(QWidget* parent, const QString& name);
// A drop-down list the user can only choose from.
QComboBox* CreateChoiceList(QWidget* parent, const QString& name);

// Replaces the whole text of an editable box, selecting the list entry of that text when
// there is one.
void SetComboText(QComboBox* combo, const QString& text);

// The type lists of the task and event editors carry, beside each entry's shown name, the
// type that records store for it (Qt::UserRole), so that an entry is found and read back
// by its place in the list: two entries may show the same name (a custom name equal to
// another type's name, a class named like a type).
void AddTypeEntry(QComboBox* combo, const QString& shown, const QString& storedType);
QString StoredTypeOf(const QComboBox* combo, int entry);
// The last entry that stores `storedType`, or -1.
int LastEntryStoring(const QComboBox* combo, const QString& storedType);
