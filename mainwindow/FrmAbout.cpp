// The About box.
#include "mainwindow/FrmAbout.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include "calendar/StashPictures.h"
#include "grid/Canvas.h"
#include "mainwindow/Controls.h"
#include "mainwindow/Pictures.h"
#include "mainwindow/Tips.h"
#include "platform/Gui.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "platform/Units.h"

namespace {

// The program's picture: a planner with its calendar page, 50 by 66 pixels.
QPixmap ProgramPicture() {
    // Draws on a fixed 50 by 66 pixel canvas filled transparent first. The cover rectangle is
    // offset by half a pixel so that its one-pixel border falls on whole pixels.
    QPixmap picture(50, 66);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cover(0, 0, 50, 66);
    cover.setColorAt(0, QColor(0x7E, 0x93, 0xB5));
    cover.setColorAt(1, QColor(0x2F, 0x3C, 0x52));
    p.setPen(QPen(QColor(0x22, 0x2C, 0x3D), 1));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(2.5, 0.5, 46, 65), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE2, 0xE8, 0xF0));
    // A light strip runs down the left edge of the cover.
    p.drawRect(QRectF(6, 4, 4, 58));
    // The white calendar glyph fills a 30-pixel square on the cover.
    PaintGlyph(p, Glyph::Calendar, QRectF(14, 16, 30, 30), Qt::white);
    return picture;
}

}  // namespace

frmAbout::frmAbout(QWidget* owner) : UnloadingDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tarrowquill"));
    // The client area is 5325 by 5100 twips, in the slate back colour the secondary windows share.
    SetFixedClientTwips(this, 5325, 5100, kDialogBackColor);
    const QFont plain = grid::GridFont(QStringLiteral("Arial"), 8.25);
    const QFont bold = grid::GridFont(QStringLiteral("Arial"), 8.25, true);
    // The frame panel is 3015 twips high, and the white panel inside it is 240 less, so 2775.
    const EmblemPanels panels = AddEmblemPanels(this, 3015);
    emblem_ = panels.emblem;
    title_ = AddLabel(this, QStringLiteral("lblTitle"), {1200, 360, 3735, 360}, QString(), bold, 0,
                      kDialogWhite);
    version_ = AddLabel(this, QStringLiteral("lblVersion"), {1200, 720, 3735, 225}, QString(),
                        bold, 0, kDialogWhite);
    auto* picture = new PictureBox(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(platform::TwipsRect(3720, 240, 750, 990));
    picture->setPicture(ProgramPicture());
    // Stays hidden until Form_Load shows it, at the same time as the emblem is raised.
    picture->hide();
    picture_ = picture;
    QLabel* description = AddLabel(this, QStringLiteral("lblDescription"), {1200, 1440, 3615, 1530},
                                   QString(), plain, 0, kDialogWhite);
    description_ = description;
    description->setWordWrap(true);
    description->setCursor(Qt::PointingHandCursor);
    auto* mouse = new MouseNotifier(this);
    // The notifier reports a click only for a left press and release that both fall on the
    // description.
    mouse->watch(description);
    connect(mouse, &MouseNotifier::clicked, this, [this] { lblDescription_Click(); });
    connect(AddButton(this, QStringLiteral("cmdOK"), {1920, 4560, 1467, 345}, QStringLiteral("OK"),
                      plain),
            &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // The two panels lie behind everything else, the white one in front of the frame.
    panels.left->lower();
    // Each lower() sends a widget to the bottom, so the one lowered last ends beneath; swapping
    // the two calls would hide the white panel behind the frame.
    panels.background->lower();
}

void frmAbout::Form_Load() {
    // Built from the version constants; with the values shown it reads "Version 3.0.0".
    version_->setText(QStringLiteral("Version %1.%2.%3")
                      .arg(kVersionMajor)
                      .arg(kVersionMinor)
                      .arg(kVersionRevision));
    // The site address is appended to the text, and the same constant is what a click on the
    // description opens.
    description_->setText(QStringLiteral("Tarrowquill is the essential homework management tool. It "
                                 "combines the best features of a student planner and homework "
                                 "organizer  into one, easy to use program.\r\n\r\nFor questions, "
                                 "orders and upgrades, visit the website at ") +
                  kMakerHomeAddress);
    title_->setText(QStringLiteral("Tarrowquill for u3"));
    // Brings the emblem in front of its siblings, since it lies on the white panel.
    emblem_->raise();
    picture_->show();
}

void frmAbout::cmdOK_Click() {
    // Hiding leaves Unloaded unset, so the opener keeps the dialog and can show it again without
    // rebuilding it.
    hide();
}

void frmAbout::lblDescription_Click() {
    // A browser that cannot be started is not reported.
    platform::OpenWebPage(kMakerHomeAddress);
}
