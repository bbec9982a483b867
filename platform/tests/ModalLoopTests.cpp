// The program's end while the modal seams run nested event loops: each loop ends, as its
// Cancel or close box would, innermost first, and the teardown waits until all have
// returned.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTimer>

#include "platform/Gui.h"
#include "platform/Messages.h"
#include "platform/testsupport/TestSupport.h"

using namespace platform;

namespace {

// A dialog with a Cancelled flag its opener reads, which logs each end.
class FlaggedDialog : public QDialog, public EndsAsCancelled {
public:
    FlaggedDialog(const QString& name, QStringList& log) : log_(log) { setObjectName(name); }
    void EndAsCancelled() override {
        Cancelled = true;
        hide();
        log_ << "end " + objectName();
    }
    bool Cancelled = false;

private:
    QStringList& log_;
};

}  // namespace

TEST(ModalLoops, TheEndClosesEveryLoopInnermostFirstAndTearsDownOnceAllHaveReturned) {
    testsupport::RealModalLoops real;
    QStringList log;
    FlaggedDialog outer("outer", log), inner("inner", log);
    QDialog plain;
    Answer answer = Answer::Yes;
    int innerResult = -1;

    QTimer::singleShot(0, [&] {  // in the outer dialog's loop
        QTimer::singleShot(0, [&] {  // in the inner dialog's loop
            QTimer::singleShot(0, [&] {  // in the message box's loop
                EXPECT_EQ(NestedLoopCount(), 3);
                EndNestedLoops([&] { log << QStringLiteral("teardown, %1 loops").arg(NestedLoopCount()); });
                log << "ended";
            });
            answer = MsgBox("Cancel this change?", Buttons::YesNo, Icon::Question, "T");
            // Nothing opens any more once the end has begun.
            EXPECT_EQ(ExecModal(plain), int(QDialog::Rejected));
            EXPECT_EQ(MsgBox("Another?", Buttons::YesNoCancel, Icon::Question, "T"),
                      Answer::Cancel);
            // The opener's code that runs now may change the flags: the end has the last word.
            inner.Cancelled = false;
        });
        innerResult = ExecModal(inner);
        log << "inner returned";
    });
    EXPECT_EQ(ExecModal(outer), int(QDialog::Rejected));

    EXPECT_EQ(answer, Answer::No);  // the close box's answer
    EXPECT_EQ(innerResult, int(QDialog::Rejected));
    EXPECT_TRUE(inner.Cancelled);
    EXPECT_TRUE(outer.Cancelled);
    EXPECT_FALSE(plain.isVisible());
    EXPECT_EQ(log, QStringList({"end inner", "end outer", "ended", "end inner", "inner returned",
                                "end outer"}));
    // The teardown runs from the event loop outside, after the outer opener's code.
    EXPECT_TRUE(ProgramEnding());
    QCoreApplication::processEvents();
    EXPECT_EQ(log.last(), "teardown, 0 loops");
    EXPECT_FALSE(ProgramEnding());
}

TEST(ModalLoops, AnEndWithNoLoopRunningTearsDownAtOnceAndAPopupMenuChoosesNothing) {
    testsupport::RealModalLoops real;
    int teardowns = 0;
    EndNestedLoops([&] { ++teardowns; });
    EXPECT_EQ(teardowns, 1);
    EXPECT_FALSE(ProgramEnding());

    QMenu menu;
    QAction* item = menu.addAction("Item");
    QTimer::singleShot(0, [&] {
        menu.setActiveAction(item);
        EndNestedLoops([&] { ++teardowns; });
    });
    EXPECT_EQ(ExecPopupMenu(menu, QPoint(10, 10)), nullptr);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(teardowns, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(teardowns, 2);
}
