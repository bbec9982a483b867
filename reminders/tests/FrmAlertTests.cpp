/*
 * Drives the alert window through ButtonAlert_Click, which sets the caption and message for a
 * button index and shows the window modally. A scripted handler reads both while the window is
 * open and then accepts it. The first show places the window relative to the main window and
 * clears the first-show flag; later shows keep wherever the window was left.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/testsupport/TestSupport.h"
#include "reminders/FrmAlert.h"
#include "schedule/tests/QtTestHelpers.h"

using namespace reminders;

TEST(AlertWindow, EachClickShowsItsAlertWherePlacedFirst) {
    QWidget main;
    main.move(300, 200);
    QWidget grid(&main);
    frmAlert alert(&main);
    bool firstShow = true;
    const StudyAlertTexts texts{.due = "today", .amount = "2 hours", .when = "today"};

    testsupport::ModalScript modal;
    QString caption, message;
    // The message is read back from the text box, where the CR LF pairs of AlertMessage come back
    // as single newlines, hence the plain newlines in the expected text.
    const auto look = [&](QDialog& d) {
        caption = d.windowTitle();
        message = static_cast<frmAlert&>(d).TextBoxAlert->toPlainText();
        return int(QDialog::Accepted);
    };
    modal.Then(look);
    ButtonAlert_Click(alert, 0, texts, &main, firstShow, &grid);
    EXPECT_EQ(modal.shown(), 1);
    EXPECT_EQ(caption, "Tarrowquill - Study Time Alert");
    EXPECT_TRUE(
        message.startsWith("You have not scheduled enough Study Time to finish homework "
                           "due today. You need to schedule at least 2 hours more Study "
                           "Time today.\n\nStudy Time"));
    EXPECT_FALSE(firstShow);
    EXPECT_EQ(alert.pos(), QPoint(550, 350));  // 3750 and 2250 twips from the main window

    // The user moved it: the next click shows the new alert there.
    alert.move(20, 30);
    modal.Then(look);
    ButtonAlert_Click(alert, 3, texts, &main, firstShow, &grid);
    EXPECT_EQ(caption, "Tarrowquill - Late Homework");
    EXPECT_TRUE(message.startsWith("You have one or more late assignments."));
    EXPECT_EQ(alert.pos(), QPoint(20, 30));
}

TEST(AlertWindow, OkAndTheCloseBoxOnlyHideIt) {
    QWidget main;
    frmAlert alert(&main);
    alert.show();
    alert.ButtonOK->click();
    EXPECT_FALSE(alert.isVisible());
    alert.show();
    alert.close();
    EXPECT_FALSE(alert.isVisible());
    EXPECT_EQ(alert.ButtonOK->text(), "OK");
}
