#pragma once
// The term choice dialog: the terms newest first, and three choices: make the chosen term
// current ("Change the Term"), edit the current term's class schedule, or start a new
// term. It has no mode and no Changed flag: Cancel and the close box never ask.
#include <QList>

#include "school/EditorDialog.h"

class QComboBox;

class frmSelectCourseSchedule : public EditorDialog {
    Q_OBJECT
public:
    explicit frmSelectCourseSchedule(EditorOwner& owner);

    // ---- Exchange (Cancelled and CloseForm are the base's) ----
    bool StartNewTerm = false;  // "Start a New Term with New Classes"
    bool ChangeTerm = false;    // "Change the Term"
    // Neither of them nor Cancelled: "Edit this Term's Classes".
    QList<int> SelectTermIDs;  // the TermID of each entry of ComboTermList, in list order

    // ---- Controls ----
    QComboBox* ComboTermList = nullptr;  // choose only
    QPushButton* ButtonActive = nullptr;
    QPushButton* ButtonEdit = nullptr;
    QPushButton* ButtonNew = nullptr;

    // ---- Handlers ----
    // CloseForm true; Cancelled and the two choices false.
    void Form_Activate() override;
    void ButtonActive_Click();
    void ButtonEdit_Click();
    void ButtonNew_Click();
    // Cancel and the close box are the base's: with no question to ask, they set
    // Cancelled and CloseForm at once.

protected:
    void OnLoad() override;

private:
    void Choose(bool* flag, bool value);
};
