#pragma once
// The tip window: one usage tip at a time, "Next Tip", and the check box that turns the
// tips at start-up off. The main window hands it the next tip's index and the start-up
// setting before each modal show and takes both back afterwards.
#include "mainwindow/Dialogs.h"
#include "mainwindow/Tips.h"

class QCheckBox;
class QLabel;

class frmTip : public UnloadingDialog {
    Q_OBJECT
public:
    explicit frmTip(QWidget* owner);

    int CurrentTip = 0;         // the index of the tip to show next
    QString ShowTipsAtStartup;  // "Yes" or "No", following the check box
    int LastTip = kLastTip;

    QWidget* Control(const QString& name) const { return FindControl(this, name); }

    void Form_Load();
    void Form_Activate();
    // Shows tip CurrentTip (the contact text outside 0 to LastTip) and moves on by one.
    void ShowNextTip();
    void ButtonNextTip_Click();
    void ButtonClose_Click();
    void CheckBoxShowTips_Click();

private:
    QWidget* emblem_ = nullptr;
    QLabel* tip_ = nullptr;
    QCheckBox* showTips_ = nullptr;
    QPushButton* close_ = nullptr;
};
