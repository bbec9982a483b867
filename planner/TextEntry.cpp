#include "planner/TextEntry.h"

#include <QComboBox>

#include "school/EditorLayout.h"

QComboBox* CreateEditableCombo(QWidget* parent, const QString& name) {
    QComboBox* combo = CreateList(parent, name, true);
    combo->setMaxVisibleItems(8);
    combo->setFont(EditorFont());
    return combo;
}

QComboBox* CreateChoiceList(QWidget* parent, const QString& name) {
    QComboBox* combo = CreateList(parent, name, false);
    combo->setFont(EditorFont());
    return combo;
}

void SetComboText(QComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    combo->setEditText(text);
}
