// The tip of the day: the one-shot timer after the load, the tip window's steps through the
// tips, its check box, and the Help menu's "Show Tips at Startup...".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "mainwindow/FrmMain.h"
#include "mainwindow/TipOfTheDay.h"
#include "mainwindow/tests/WindowTestHelpers.h"
#include "platform/Activation.h"
#include "platform/testsupport/TestSupport.h"
#include "schedule/tests/QtTestHelpers.h"
#include "store/Store.h"

namespace {

QString TipShown(frmTip& t) {
    return static_cast<QLabel*>(t.Control("LabelTip"))->text();
}

QCheckBox* ShowTipsBox(frmTip& t) {
    return static_cast<QCheckBox*>(t.Control("CheckBoxShowTips"));
}

class Tip : public ::testing::Test {
protected:
    void SetUp() override {
        w.EndProgram = [] {};
        ASSERT_EQ(w.Form_Load(), frmMain::LoadResult::Loaded);
    }

    // Expects one show of the tip window; `user` plays the user's part after its activation.
    void ExpectTip(const std::function<void(frmTip&)>& user) {
        modal.Then([user](QDialog& d) {
            auto& t = static_cast<frmTip&>(d);
            ActivateFromAnotherWindow(&t);
            user(t);
            return int(QDialog::Rejected);
        });
    }

    testsupport::TempDrive drive;
    testsupport::ModalScript modal;
    Store store;
    frmMain w{store};
};

}  // namespace

TEST_F(Tip, TheTimerShowsTheFirstTipOnceWhileTheWindowIsVisible) {
    // A first start: tip 0, and the next start shows tip 1.
    w.show();
    ExpectTip([](frmTip& t) {
        EXPECT_EQ(t.windowTitle(), "Tarrowquill Tip of the Day");
        EXPECT_EQ(TipShown(t), TipText(0));
        EXPECT_TRUE(ShowTipsBox(t)->isChecked());
        static_cast<QPushButton*>(t.Control("ButtonClose"))->click();
        EXPECT_TRUE(t.isHidden());
    });
    QTimer* timer = w.Timer("TimerTip");
    ASSERT_TRUE(timer->isActive());
    timer->setInterval(1);
    QElapsedTimer waited;
    waited.start();
    while (modal.shown() == 0 && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(modal.shown(), 1);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(w.CurrentTip, 1);
    EXPECT_EQ(w.ShowTipsAtStartup, "Yes");

    // A minimized window still counts as visible; a hidden one shows no tip.
    w.showMinimized();
    ExpectTip([](frmTip& t) { EXPECT_EQ(TipShown(t), TipText(1)); });
    w.TimerTip_Timer();
    EXPECT_EQ(modal.shown(), 2);
    w.hide();
    w.TimerTip_Timer();
    EXPECT_EQ(modal.shown(), 2);
    EXPECT_EQ(w.CurrentTip, 2);
}

TEST_F(Tip, TheCheckBoxTurnsTheTipsOffAndTheHelpMenuTurnsThemOnAgain) {
    w.show();
    ExpectTip([](frmTip& t) {
        ShowTipsBox(t)->click();
        EXPECT_EQ(t.ShowTipsAtStartup, "No");
        ShowTipsBox(t)->click();  // checked again in the same showing: tips stay on
        EXPECT_EQ(t.ShowTipsAtStartup, "Yes");
        ShowTipsBox(t)->click();
        t.ButtonClose_Click();
    });
    w.ShowTipOfTheDay();
    EXPECT_EQ(w.ShowTipsAtStartup, "No");
    w.TimerTip_Timer();  // the next start shows no tip
    EXPECT_EQ(modal.shown(), 1);

    ExpectTip([](frmTip& t) {
        EXPECT_TRUE(ShowTipsBox(t)->isChecked());
        EXPECT_EQ(TipShown(t), TipText(1));
    });
    w.Menu("MenuShowTips")->trigger();
    EXPECT_EQ(modal.shown(), 2);
    EXPECT_EQ(w.ShowTipsAtStartup, "Yes");
    EXPECT_EQ(w.CurrentTip, 2);
}

TEST_F(Tip, NextTipWrapsAndAnIndexOutsideTheTipsShowsTheContactText) {
    const QString contact = TipText(-1);
    const struct {
        int start;
        QStringList shown;  // the first tip, then one per "Next Tip"
        int after;
    } cases[] = {
        {30, {TipText(30), TipText(0)}, 1},
        {31, {contact, TipText(0)}, 1},
        {-2, {contact, contact, TipText(0)}, 1},
        {32767, {contact, TipText(0)}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        w.CurrentTip = c.start;
        ExpectTip([&c](frmTip& t) {
            QStringList shown = {TipShown(t)};
            for (int i = 1; i < c.shown.size(); ++i) {
                static_cast<QPushButton*>(t.Control("ButtonNextTip"))->click();
                shown << TipShown(t);
            }
            EXPECT_EQ(Vec(shown), Vec(c.shown));
        });
        w.ShowTipOfTheDay();
        EXPECT_EQ(w.CurrentTip, c.after);
    }
}

TEST_F(Tip, TheCloseBoxUnloadsTheWindowAndCloseOnlyHidesIt) {
    ExpectTip([](frmTip& t) { t.ButtonClose_Click(); });
    w.ShowTipOfTheDay();
    QPointer<frmTip> first = w.TipWindow();
    ASSERT_TRUE(first);

    ExpectTip([](frmTip& t) {
        ShowTipsBox(t)->click();
        QCloseEvent close;
        QCoreApplication::sendEvent(&t, &close);
    });
    w.ShowTipOfTheDay();
    // The values survive the unload; the next show makes the window afresh.
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(w.TipWindow(), nullptr);
    EXPECT_EQ(w.ShowTipsAtStartup, "No");
    EXPECT_EQ(w.CurrentTip, 2);
    ExpectTip([](frmTip& t) { EXPECT_EQ(TipShown(t), TipText(2)); });
    w.MenuShowTips_Click();
    ASSERT_NE(w.TipWindow(), nullptr);
    EXPECT_EQ(w.TipWindow()->windowTitle(), "Tarrowquill Tip of the Day");
    EXPECT_EQ(w.CurrentTip, 3);
}
