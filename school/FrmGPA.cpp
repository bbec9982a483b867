/*
 * Builds the grade point average window and shows one row of the table at a time. The constructor
 * lays out the class list, the "+"/"-" check box and five read-only pairs of a caption and a box.
 * Form_Activate and CheckBoxChroma_Click both rebuild Table through the free BuildGPATable and
 * then call ComboClassNameList_Click. That handler reads the selected row by its combo position
 * and fills the captions and values from DisplayOf. Table and the combo stay in step because each
 * rebuild clears the combo and adds one entry per row, in order.
 */
#include "school/FrmGPA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "school/EditorLayout.h"

frmGPA::frmGPA(EditorOwner& owner, const Store& store)
    : EditorDialog(owner, {QString(), QString(), EditorQuestions{}}), store_(store) {
    setWindowTitle(QStringLiteral("Grade Point Average"));
    SetClientSizeTwips(4950, 4050);
    SetEditorFont(this);
    AddLabel(this, "Class Name:", 16, 16, 80);
    ComboClassNameList = AddList(this, "ComboClassNameList", 100, 13, 200);
    AddLabel(this, "Calculate with \"+\" and \"-\":", 16, 48, 160);
    CheckBoxChroma = AddCheck(this, "CheckBoxChroma", "", 176, 46, 20);

    // Each Row holds references to the member pointers, so assigning r.label and r.box in the loop
    // sets the members themselves.
    struct Row {
        QLabel*& label;
        QLineEdit*& box;
        const char* name;
    } rows[] = {{LabelCredits, TextBoxCredits, "TextBoxCredits"},
                {LabelScore, TextboxPercent, "TextboxPercent"},
                {LabelGPA, TextboxGPA, "TextboxGPA"},
                {LabelAssignments, TextboxAssignments, "TextboxAssignments"},
                {LabelStudyTime, TextboxStudyTime, "TextboxStudyTime"}};
    // Rows start 84 pixels down and step by 28, so the five boxes sit at 84, 112, 140, 168 and
    // 196, above the OK button at 234.
    int top = 84;
    for (const Row& r : rows) {
        r.label = AddLabel(this, "", 16, top + 3, 126);
        r.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r.box = AddTextBox(this, r.name, 150, top, 150);
        r.box->setReadOnly(true);
        top += 28;
    }
    // The window only shows values and writes nothing, so only OK is kept, moved under the boxes.
    ButtonCancel->hide();
    ButtonOK->setGeometry(210, 234, 90, 26);
    picHelp->move(306, 4);
    connect(CheckBoxChroma, &QCheckBox::clicked, this, [this] { CheckBoxChroma_Click(); });
    connect(ComboClassNameList, &QComboBox::activated, this,
            [this] { ComboClassNameList_Click(); });
}

void frmGPA::OnLoad() {
    SetHelpIds({{ButtonOK, 901},
                {CheckBoxChroma, 902},
                {ComboClassNameList, 903},
                {TextBoxCredits, 904},
                {TextboxAssignments, 905},
                {TextboxGPA, 906},
                {TextboxPercent, 907},
                {TextboxStudyTime, 908},
                {picHelp, 909}});
}

void frmGPA::BuildGPATable() {
    Table = ::BuildGPATable(store_, CheckBoxChroma->isChecked());
    ComboClassNameList->clear();
    for (const GpaRow& row : Table)
        ComboClassNameList->addItem(row.ClassName);
}

void frmGPA::Form_Activate() {
    BuildGPATable();
    // Index 0 is the Total row, which every table has, so the window opens on the totals.
    ComboClassNameList->setCurrentIndex(0);
    ComboClassNameList_Click();
}

void frmGPA::CheckBoxChroma_Click() {
    // The position is read before the rebuild clears the combo. The rebuilt table has the same
    // rows in the same order, so the same index shows the same class, now graded with the other
    // letters.
    const int shown = ComboClassNameList->currentIndex();
    BuildGPATable();
    ComboClassNameList->setCurrentIndex(shown);
    ComboClassNameList_Click();
}

void frmGPA::ComboClassNameList_Click() {
    const int r = ComboClassNameList->currentIndex();
    // Guards the -1 that a cleared or empty combo reports, and any index past the table.
    if (r < 0 || r >= int(Table.size())) return;
    // Position 0 alone selects the Total captions and the two-decimal GPA, so a class named
    // "Total" still shows as a class.
    const GpaDisplay d = DisplayOf(Table[std::size_t(r)], r == 0);
    LabelCredits->setText(d.creditsCaption);
    LabelScore->setText(d.scoreCaption);
    LabelGPA->setText(d.letterCaption);
    LabelAssignments->setText(d.assignmentsCaption);
    LabelStudyTime->setText(d.studyTimeCaption);
    TextBoxCredits->setText(d.credits);
    TextboxPercent->setText(d.percent);
    TextboxGPA->setText(d.letter);
    TextboxAssignments->setText(d.assignments);
    TextboxStudyTime->setText(d.studyTime);
}
