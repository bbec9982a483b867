// The About box, and the main window's help commands: the compiled help file, the online
// homework-help page, What's-This help and the About box's show.
#include "mainwindow/FrmAbout.h"

#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QWhatsThis>

#include "calendar/StashPictures.h"
#include "grid/Canvas.h"
#include "mainwindow/Announcement.h"
#include "mainwindow/Controls.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/Pictures.h"
#include "mainwindow/Tips.h"
#include "platform/Files.h"
#include "platform/Gui.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "platform/U3Env.h"
#include "platform/Units.h"

namespace {

// The program's picture: a planner with its calendar page, 50 by 66 pixels.
QPixmap ProgramPicture() {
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
    p.drawRect(QRectF(6, 4, 4, 58));
    PaintGlyph(p, Glyph::Calendar, QRectF(14, 16, 30, 30), Qt::white);
    return picture;
}

}  // namespace

frmAbout::frmAbout(QWidget* owner) : UnloadingDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tarrowquill"));
    SetFixedClientTwips(this, 5325, 5100, kDialogBackColor);
    const QFont plain = grid::GridFont(QStringLiteral("Arial"), 8.25);
    const QFont bold = grid::GridFont(QStringLiteral("Arial"), 8.25, true);
    AddEmblemPanels(this, 3015);
    AddLabel(this, QStringLiteral("lblTitle"), {1200, 360, 3735, 360}, QString(), bold, 0,
             kDialogWhite);
    AddLabel(this, QStringLiteral("lblVersion"), {1200, 720, 3735, 225}, QString(), bold, 0,
             kDialogWhite);
    auto* picture = new PictureBox(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(platform::TwipsRect(3720, 240, 750, 990));
    picture->setPicture(ProgramPicture());
    picture->hide();
    QLabel* description = AddLabel(this, QStringLiteral("lblDescription"), {1200, 1440, 3615, 1530},
                                   QString(), plain, 0, kDialogWhite);
    description->setWordWrap(true);
    description->setCursor(Qt::PointingHandCursor);
    auto* mouse = new MouseNotifier(this);
    mouse->watch(description);
    connect(mouse, &MouseNotifier::clicked, this, [this] { lblDescription_Click(); });
    connect(AddButton(this, QStringLiteral("cmdOK"), {1920, 4560, 1467, 345}, QStringLiteral("OK"),
                      plain),
            &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // The two panels lie behind everything else, the white one in front of the frame.
    Control(QStringLiteral("LabelLeft"))->lower();
    Control(QStringLiteral("LabelBackground"))->lower();
}

void frmAbout::Form_Load() {
    static_cast<QLabel*>(Control(QStringLiteral("lblVersion")))
        ->setText(QStringLiteral("Version %1.%2.%3")
                      .arg(kVersionMajor)
                      .arg(kVersionMinor)
                      .arg(kVersionRevision));
    static_cast<QLabel*>(Control(QStringLiteral("lblDescription")))
        ->setText(QStringLiteral("Tarrowquill is the essential homework management tool. It "
                                 "combines the best features of a student planner and homework "
                                 "organizer  into one, easy to use program.\r\n\r\nFor questions, "
                                 "orders and upgrades, visit the website at ") +
                  kMakerHomeAddress);
    static_cast<QLabel*>(Control(QStringLiteral("lblTitle")))
        ->setText(QStringLiteral("Tarrowquill for u3"));
    Control(QStringLiteral("ImageFull"))->raise();
    Control(QStringLiteral("Image1"))->show();
}

void frmAbout::cmdOK_Click() {
    hide();
}

void frmAbout::lblDescription_Click() {
    // A browser that cannot be started is not reported.
    platform::OpenWebPage(kMakerHomeAddress);
}

// ---- The main window's help commands ----

namespace {

// The help messages: what went wrong with the file, its path, and what the user can do.
void ReportHelpProblem(const QString& problem, const QString& path, const QString& advice) {
    platform::MsgBox(problem + QStringLiteral(":\r\n") + path + QStringLiteral("\r\n\r\n") +
                         advice,
                     platform::Buttons::OK, platform::Icon::Exclamation,
                     QStringLiteral("Tarrowquill - Help"));
}

void ReportNoHelpFile(const QString& path) {
    ReportHelpProblem(QStringLiteral("The help file could not be found"), path,
                      QStringLiteral("Tarrowquill's help is not installed. Help is available "
                                     "once TarrowquillHelp.chm is placed in the program's "
                                     "folder."));
}

void ReportNoHelpViewer(const QString& path) {
    ReportHelpProblem(QStringLiteral("The help file could not be opened"), path,
                      QStringLiteral("Tarrowquill's help is a compiled HTML help file (.chm). "
                                     "Please install a viewer for such files, such as xCHM or "
                                     "KchmViewer, and try again."));
}

}  // namespace

void frmMain::OpenHelpFile() {
    const QString path =
        platform::JoinPath(platform::U3().deviceExecPath, QStringLiteral("TarrowquillHelp.chm"));
    // Without the file no viewer could help: say which file is missing.
    if (!QFileInfo(path).isFile()) return ReportNoHelpFile(path);
    // The desktop may find no viewer only after the opener has started.
    const platform::ShellResult viewer =
        platform::OpenDocument(path, [window = QPointer<frmMain>(this), path] {
            if (window && !window->IsUnloaded()) ReportNoHelpViewer(path);
        });
    if (!viewer.started) return ReportNoHelpViewer(path);
    // The viewer's process is announced to the launcher and never taken back.
    if (viewer.processId > 0) CreateAnnouncementFile(viewer.processId);
}

void frmMain::OpenHomeworkHelpPage() {
    // A browser that cannot be started is not reported.
    platform::OpenWebPage(kHomeworkHelpAddress);
}

void frmMain::picHelp_Click() {
    QWhatsThis::enterWhatsThisMode();
}

void frmMain::InstallHelpTopics() {
    // A What's-This click on a control of any of the program's windows opens the help
    // file as Help > Help does (a viewer started for a file cannot be sent to one topic),
    // with the same message when the file or a viewer for it is missing.
    platform::SetHelpTopicHandler([window = QPointer<frmMain>(this)](int /*helpId*/) {
        if (window && !window->IsUnloaded()) window->OpenHelpFile();
    });
}

void frmMain::MenuAbout_Click() {
    if (!about_) {
        about_ = new frmAbout(this);
        about_->Form_Load();
    }
    if (FirstShowAbout) {
        about_->move(pos() +
                     QPoint(3750 / platform::kTwipsPerPixel, 750 / platform::kTwipsPerPixel));
        FirstShowAbout = false;
    }
    platform::ExecModal(*about_);
    // The close box unloaded it: the next use makes it afresh, at the default place.
    if (about_ && about_->Unloaded) delete about_;
}

frmAbout* frmMain::AboutWindow() const {
    return about_;
}
