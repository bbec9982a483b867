#pragma once
// The About box: the program's title, version and description, whose description opens
// the maker's web site. Its OK button hides it; its close box unloads it.
#include "mainwindow/Dialogs.h"

class QLabel;

// The program's version as the About box shows it.
constexpr int kVersionMajor = 3;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 0;

class frmAbout : public UnloadingDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);

    QWidget* Control(const QString& name) const { return FindControl(this, name); }

    void Form_Load();
    void cmdOK_Click();
    void lblDescription_Click();

private:
    QWidget* emblem_ = nullptr;   // ImageFull
    QLabel* title_ = nullptr;     // lblTitle
    QLabel* version_ = nullptr;   // lblVersion
    QWidget* picture_ = nullptr;  // Image1
    QLabel* description_ = nullptr;  // lblDescription
};
