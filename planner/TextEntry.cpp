/*
 * Builds the editors' drop-down boxes on CreateList with the editor font; only the editable kind
 * limits its list to eight visible rows. Type entries keep their stored type in item data. This
 * lets two entries with the same text be told apart by index.
 */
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
    // When no entry matches, findText gives -1 and the selection is cleared; setEditText must come
    // second so the edit text is the given text in both cases.
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    combo->setEditText(text);
}

void AddTypeEntry(QComboBox* combo, const QString& shown, const QString& storedType) {
    combo->addItem(shown, storedType);
}

QString StoredTypeOf(const QComboBox* combo, int entry) {
    return combo->itemData(entry).toString();
}

int LastEntryStoring(const QComboBox* combo, const QString& storedType) {
    // Scans from the end, so the last matching entry wins; with two entries storing "Birthday" at
    // 7 and 8, it returns 8.
    for (int i = combo->count() - 1; i >= 0; --i)
        if (combo->itemData(i).toString() == storedType) return i;
    return -1;
}
