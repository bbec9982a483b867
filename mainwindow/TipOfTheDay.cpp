// The tip of the day's window.
#include "mainwindow/TipOfTheDay.h"

#include <QCheckBox>
#include <QLabel>

#include "grid/Canvas.h"
#include "mainwindow/Controls.h"
#include "mainwindow/Pictures.h"
#include "platform/Activation.h"
#include "platform/Colors.h"
#include "platform/Gui.h"

frmTip::frmTip(QWidget* owner) : UnloadingDialog(owner) {
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Tip of the Day"));
    // The client area is set in twips on the dialog background colour, and the check box below is
    // placed in twips through TwipsRect as well.
    SetFixedClientTwips(this, 5310, 2760, kDialogBackColor);
    const QFont small = grid::GridFont(QStringLiteral("Arial"), 8.25);
    // Of the emblem panels, only the emblem is kept, so that Form_Load can raise it above the
    // labels that are added after it.
    emblem_ = AddEmblemPanels(this, 1815).emblem;
    AddLabel(this, QStringLiteral("LabelTitle"), {1080, 360, 3495, 495},
             QStringLiteral("Did you know..."), grid::GridFont(QStringLiteral("Arial"), 9.75), 0,
             kDialogWhite);
    tip_ = AddLabel(this, QStringLiteral("LabelTip"), {1080, 840, 3735, 855}, QString(), small, 0,
                    kDialogWhite);
    tip_->setWordWrap(true);

    showTips_ = new QCheckBox(QStringLiteral("Show Tips at Startup"), this);
    showTips_->setObjectName(QStringLiteral("CheckBoxShowTips"));
    showTips_->setFont(small);
    showTips_->setGeometry(platform::TwipsRect(240, 2160, 2055, 375));
    QPalette p = showTips_->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Window, platform::ColorFromNumber(kDialogBackColor));
    showTips_->setPalette(p);
    // toggled fires on any change of state, so the setChecked(true) in Form_Activate also runs
    // CheckBoxShowTips_Click when the box was unchecked.
    connect(showTips_, &QCheckBox::toggled, this, [this] { CheckBoxShowTips_Click(); });
    connect(AddButton(this, QStringLiteral("ButtonNextTip"), {2400, 2160, 1215, 375},
                      QStringLiteral("Next Tip"), small),
            &QPushButton::clicked, this, [this] { ButtonNextTip_Click(); });
    close_ = AddButton(this, QStringLiteral("ButtonClose"), {3840, 2160, 1215, 375},
                       QStringLiteral("Close"), small);
    connect(close_, &QPushButton::clicked, this, [this] { ButtonClose_Click(); });

    // Form_Activate runs on every activation, not once, so each activation shows a further tip.
    platform::FollowActivation(this, [this] { Form_Activate(); });
    // Runs last in the constructor, once every widget exists, and replaces the title that was set
    // at the top.
    Form_Load();
}

void frmTip::Form_Load() {
    setWindowTitle(QStringLiteral("Tarrowquill Tip of the Day"));
    emblem_->raise();
}

void frmTip::Form_Activate() {
    // Every activation checks the box again and resets LastTip to the full table, whatever values
    // were set before the show.
    showTips_->setChecked(true);
    ShowTipsAtStartup = QStringLiteral("Yes");
    LastTip = kLastTip;
    close_->setFocus();
    ShowNextTip();
}

void frmTip::ShowNextTip() {
    tip_->setText(TipText(CurrentTip));
    // The index moves on only after the text is taken, so CurrentTip always names the tip that is
    // to be shown next.
    CurrentTip = NextTipIndex(CurrentTip, LastTip);
}

void frmTip::ButtonNextTip_Click() {
    ShowNextTip();
}

void frmTip::ButtonClose_Click() {
    // The window is only hidden, so CurrentTip and ShowTipsAtStartup can still be read from it
    // afterwards.
    hide();
}

void frmTip::CheckBoxShowTips_Click() {
    ShowTipsAtStartup = showTips_->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No");
}
