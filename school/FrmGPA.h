#pragma once
// The grade point average window: the Total row and each class of the current term, one
// at a time, with its credits, average score (or GPA), letter grade, assignment count and
// study time. Rebuilt at every show and at every change of the "+"/"-" box; it writes
// nothing. OK and the close box hide it.
#include <vector>

#include "school/EditorDialog.h"
#include "school/Gpa.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
struct Store;

class frmGPA : public EditorDialog {
    Q_OBJECT
public:
    frmGPA(EditorOwner& owner, const Store& store);

    // ---- The table, as last built ----
    std::vector<GpaRow> Table;

    // ---- Controls ----
    QComboBox* ComboClassNameList = nullptr;  // "Total" and the class names
    QCheckBox* CheckBoxChroma = nullptr;      // letters with "+" and "-" steps
    QLineEdit* TextBoxCredits = nullptr;
    QLineEdit* TextboxPercent = nullptr;
    QLineEdit* TextboxGPA = nullptr;
    QLineEdit* TextboxAssignments = nullptr;
    QLineEdit* TextboxStudyTime = nullptr;
    QLabel* LabelCredits = nullptr;
    QLabel* LabelScore = nullptr;
    QLabel* LabelGPA = nullptr;
    QLabel* LabelAssignments = nullptr;
    QLabel* LabelStudyTime = nullptr;

    // ---- Handlers ----
    // Builds the table and shows the Total row.
    void Form_Activate() override;
    // Rebuilds with the other letters, keeping the shown row.
    void CheckBoxChroma_Click();
    // Shows the selected row (rows are told apart by position, so a class named "Total"
    // is still its own row).
    void ComboClassNameList_Click();
    void BuildGPATable();

protected:
    void OnLoad() override;

private:
    const Store& store_;
};
