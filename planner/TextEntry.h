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
