// The main window's command entries: the buttons and menu entries whose only work is to
// start one command, of the main window itself or of another part of the program.
#include <QHash>
#include <functional>

#include "mainwindow/FrmMain.h"

bool frmMain::RunWindowCommand(const QString& name) {
    const auto own = [this](void (frmMain::*command)()) {
        return [this, command] { (this->*command)(); };
    };
    const auto newAssignment = [this] { Pending.NewAssignment(); };
    const auto newTask = [this] { Pending.NewTask(); };
    // Every New Event entry proposes nine o'clock, whatever the day schedule proposed last.
    const auto newEvent = [this] {
        NewEventTime = QStringLiteral("9:00 AM");
        Pending.NewEvent();
    };
    const QHash<QString, std::function<void()>> commands = {
        {QStringLiteral("MenuNewAssignment"), newAssignment},
        {QStringLiteral("ButtonNewAssignment"), newAssignment},
        {QStringLiteral("ButtonNewAssignmentSmall"), newAssignment},
        {QStringLiteral("MenuNewTask"), newTask},
        {QStringLiteral("ButtonNewTask"), newTask},
        {QStringLiteral("ButtonNewTaskSmall"), newTask},
        {QStringLiteral("MenuNewEvent"), newEvent},
        {QStringLiteral("ButtonNewEvent"), newEvent},
        {QStringLiteral("ButtonNewEventSmall"), newEvent},
        {QStringLiteral("MenuGPA"), [this] { Pending.ShowGPAWindow(); }},
        {QStringLiteral("MenuColors"), own(&frmMain::EditColorsAndNames)},
        {QStringLiteral("MenuShowTips"), own(&frmMain::MenuShowTips_Click)},
        {QStringLiteral("MenuData"), own(&frmMain::MenuData_Click)},
        {QStringLiteral("MenuHelpDB"), own(&frmMain::OpenHelpFile)},
        {QStringLiteral("MenuHomeworkHelp"), own(&frmMain::OpenHomeworkHelpPage)},
        {QStringLiteral("PictureBarWeb"), own(&frmMain::OpenHomeworkHelpPage)},
        {QStringLiteral("LabelBarWeb"), own(&frmMain::OpenHomeworkHelpPage)},
        {QStringLiteral("picHelp"), own(&frmMain::picHelp_Click)},
        {QStringLiteral("MenuAbout"), own(&frmMain::MenuAbout_Click)},
    };
    const auto it = commands.constFind(name);
    if (it == commands.constEnd()) return false;
    it.value()();
    return true;
}
