// The main window as a whole, written out as text and held against golden files: after the
// load over the sample data, in each of the six modes and at two window sizes, every
// widget's name, class, parent, stacking order, geometry, visibility, enabled state, text,
// font and colours, the focus chain, every menu entry's caption and states, every timer's
// state, the window's fields that the modes set, and a hash of the pictures of the grid,
// the status bar, the stopwatch display and the whole window. A change to how the window is
// put together must leave all of it as it was.
//
// TQ_UPDATE_GOLDENS=1 writes the files afresh from the program as it is, instead of
// comparing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "app/SampleData.h"
#include "grid/PictureBoxes.h"
#include "mainwindow/Controls.h"
#include "mainwindow/FrmMain.h"
#include "platform/Gui.h"
#include "platform/testsupport/TestSupport.h"
#include "reminders/FrmReminders.h"
#include "store/Store.h"

namespace {

QString Quoted(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString Colour(const QColor& c) {
    return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("none");
}

// A hash of the pixels as drawn: premultiplied, the form the program draws and holds its
// pictures in. Converting to straight (non-premultiplied) colour would divide by each
// pixel's alpha, which Qt does with the processor's approximate reciprocal: a faint pixel
// whose colour works out to exactly half a step rounds one way on one processor and the
// other way on another. Opaque pictures give the same bytes in either form.
QString ImageHash(const QImage& image) {
    if (image.isNull()) return QStringLiteral("null");
    const QImage drawn = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < drawn.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(drawn.constScanLine(y)),
                                    qsizetype(drawn.width()) * 4));
    return QStringLiteral("%1x%2:%3")
        .arg(drawn.width())
        .arg(drawn.height())
        .arg(QString::fromLatin1(hash.result().toHex().left(16)));
}

// An object by its name and its index in a control array; an unnamed one by its class.
QString Key(const QObject* o) {
    QString key = o->objectName().isEmpty()
                      ? QLatin1Char('<') + QString::fromLatin1(o->metaObject()->className()) +
                            QLatin1Char('>')
                      : o->objectName();
    const QVariant index = o->property("index");
    if (index.isValid()) key += QStringLiteral("(%1)").arg(index.toInt());
    return key;
}

QString Rect(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void DescribeWidget(QWidget* w, int depth, QStringList& out) {
    QString line = QString(depth * 2, QLatin1Char(' ')) + Key(w);
    const QRect geometry = w->isWindow() ? QRect(QPoint(), w->size()) : w->geometry();
    line += QStringLiteral(" class=%1 geom=%2 visible=%3 hidden=%4 enabled=%5 focus=%6")
                .arg(QString::fromLatin1(w->metaObject()->className()), Rect(geometry))
                .arg(int(w->isVisible()))
                .arg(int(w->isHidden()))
                .arg(int(w->isEnabled()))
                .arg(int(w->focusPolicy()));
    line += QStringLiteral(" font=") + Quoted(w->font().toString());
    if (const int help = platform::HelpId(w)) line += QStringLiteral(" help=%1").arg(help);
    if (!w->toolTip().isEmpty()) line += QStringLiteral(" tip=") + Quoted(w->toolTip());
    if (w->testAttribute(Qt::WA_SetCursor))
        line += QStringLiteral(" cursor=%1").arg(int(w->cursor().shape()));
    if (w->property("Tag").isValid())
        line += QStringLiteral(" tag=") + Quoted(w->property("Tag").toString());

    if (auto* label = qobject_cast<QLabel*>(w)) {
        line += QStringLiteral(" text=%1 align=%2 format=%3 fore=%4 back=%5 fill=%6")
                    .arg(Quoted(label->text()))
                    .arg(int(label->alignment()))
                    .arg(int(label->textFormat()))
                    .arg(Colour(label->palette().color(QPalette::WindowText)),
                         Colour(label->palette().color(QPalette::Window)))
                    .arg(int(label->autoFillBackground()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        line += QStringLiteral(" text=%1 readonly=%2 align=%3 base=%4")
                    .arg(Quoted(edit->text()))
                    .arg(int(edit->isReadOnly()))
                    .arg(int(edit->alignment()))
                    .arg(Colour(edit->palette().color(QPalette::Base)));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        line += QStringLiteral(" items=%1 current=%2")
                    .arg(Quoted(items.join(QLatin1Char('|'))))
                    .arg(combo->currentIndex());
    } else if (auto* scroll = qobject_cast<QScrollBar*>(w)) {
        line += QStringLiteral(" range=%1..%2 value=%3 step=%4 page=%5")
                    .arg(scroll->minimum())
                    .arg(scroll->maximum())
                    .arg(scroll->value())
                    .arg(scroll->singleStep())
                    .arg(scroll->pageStep());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        line += QStringLiteral(" text=%1 down=%2").arg(Quoted(button->text())).arg(button->isDown());
        if (auto* tool = qobject_cast<QToolButton*>(w))
            line += QStringLiteral(" icon=") +
                    ImageHash(tool->icon().pixmap(tool->iconSize()).toImage());
    } else if (auto* line_ = qobject_cast<LineControl*>(w)) {
        line += QStringLiteral(" colour=") + Colour(line_->color());
    }
    if (auto* box = qobject_cast<PictureBox*>(w)) {
        line += QStringLiteral(" back=%1 picture=%2")
                    .arg(Colour(box->backColor()), ImageHash(box->picture().toImage()));
        // What the program drew: the grid, the status bar and the stopwatch display.
        if (qobject_cast<DrawSurface*>(w))
            line += QStringLiteral(" drawn=") + ImageHash(w->grab().toImage());
    }
    out << line;
    for (QObject* child : w->children())
        if (child->isWidgetType()) DescribeWidget(static_cast<QWidget*>(child), depth + 1, out);
}

void DescribeActions(frmMain& w, QStringList& out) {
    auto describe = [&out](const QString& owner, const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            QString line = QStringLiteral("action %1 > %2").arg(owner, Key(a));
            if (a->isSeparator()) {
                line += QStringLiteral(" separator visible=%1").arg(int(a->isVisible()));
            } else {
                line += QStringLiteral(" text=%1 checkable=%2 checked=%3 enabled=%4 visible=%5")
                            .arg(Quoted(a->text()))
                            .arg(int(a->isCheckable()))
                            .arg(int(a->isChecked()))
                            .arg(int(a->isEnabled()))
                            .arg(int(a->isVisible()));
                if (a->menu()) line += QStringLiteral(" submenu=") + Key(a->menu());
                if (a->property("Tag").isValid())
                    line += QStringLiteral(" tag=") + Quoted(a->property("Tag").toString());
            }
            out << line;
        }
    };
    describe(QStringLiteral("menubar"), w.menuBar()->actions());
    for (QMenu* menu : w.findChildren<QMenu*>())
        describe(Key(menu), menu->actions());
}

void DescribeFocusChain(frmMain& w, QStringList& out) {
    QWidget* at = &w;
    int guard = 0;
    do {
        out << QStringLiteral("focus %1 %2").arg(Key(at)).arg(int(at->focusPolicy()));
        at = at->nextInFocusChain();
    } while (at && at != &w && ++guard < 10000);
    out << QStringLiteral("focus now %1").arg(QApplication::focusWidget()
                                                  ? Key(QApplication::focusWidget())
                                                  : QStringLiteral("none"));
}

void DescribeTimers(frmMain& w, QStringList& out) {
    for (QTimer* t : w.findChildren<QTimer*>())
        if (!t->objectName().isEmpty())
            out << QStringLiteral("timer %1 interval=%2 active=%3 single=%4")
                       .arg(Key(t))
                       .arg(t->interval())
                       .arg(int(t->isActive()))
                       .arg(int(t->isSingleShot()));
}

void DescribeFields(frmMain& w, QStringList& out) {
    // The window's place on the screen is the window system's business; its size is not.
    out << QStringLiteral("window title=%1 size=%2x%3 minimum=%4x%5 state=%6")
               .arg(Quoted(w.windowTitle()))
               .arg(w.width())
               .arg(w.height())
               .arg(w.minimumWidth())
               .arg(w.minimumHeight())
               .arg(int(w.windowState()));
    out << QStringLiteral("mode %1 status=%2 reason=%3 switching=%4")
               .arg(w.CurrentModeEntry(), Quoted(w.StatusText), w.RefreshReason)
               .arg(int(w.ModeSwitching));
    out << QStringLiteral("month selected=%1 shown=%2 shownMonth=%3 start=%4")
               .arg(w.Month.SelectedDate.toString(Qt::ISODate),
                    w.Month.ShownDate.toString(Qt::ISODate))
               .arg(w.Month.ShownMonth)
               .arg(w.Month.StartDayofWeek);
    out << QStringLiteral(
               "grid clicked=%1 sort=%2/%3 margin=%4 left=%5 time=%6 visible=%7 rows=%8 top=%9")
               .arg(w.ClickedRow)
               .arg(w.SortColumn)
               .arg(w.SortDirection)
               .arg(w.GridMargin)
               .arg(w.GridLeft)
               .arg(w.TimeColumnWidth)
               .arg(w.VisibleRows)
               .arg(w.ListRowCount)
               .arg(w.TopRow);
    out << QStringLiteral("grid selected=%1 rowHeight=%2 eventRow=%3 header=%4 pixels=%5")
               .arg(w.SelectedRow)
               .arg(w.RowHeight)
               .arg(w.EventRowHeight)
               .arg(w.HeaderHeight)
               .arg(w.GridPixelHeight);
    out << QStringLiteral("picks homework=%1/%2 study=%3/%4 task=%5/%6 event=%7/%8 reminder=%9/%10")
               .arg(w.HomeworkListSelection, w.HomeworkRangeSelection, w.StudyListSelection,
                    w.StudyRangeSelection, w.TaskListSelection, w.TaskRangeSelection,
                    w.EventListSelection, w.EventRangeSelection, w.ReminderListSelection)
               .arg(w.ReminderRangeSelection);
    out << QStringLiteral("alerts due=%1 amount=%2 when=%3 newEvent=%4")
               .arg(Quoted(w.AlertDueText), Quoted(w.AlertAmountText), Quoted(w.AlertWhenText),
                    w.NewEventTime);
}

QStringList Snapshot(frmMain& w) {
    QStringList out;
    DescribeFields(w, out);
    DescribeWidget(&w, 0, out);
    DescribeActions(w, out);
    DescribeFocusChain(w, out);
    DescribeTimers(w, out);
    out << QStringLiteral("image grid=%1 status=%2 window=%3")
               .arg(ImageHash(w.gridSurface()->grab().toImage()),
                    ImageHash(w.Control(QStringLiteral("picStatusBar"))->grab().toImage()),
                    ImageHash(w.grab().toImage()));
    return out;
}

void Settle(frmMain& w) {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    w.grab();  // delivers a pending resize
    QApplication::processEvents();
}

QString GoldenPath(const QString& name) {
    return QStringLiteral(TQ_GOLDEN_DIR "/") + name + QStringLiteral(".txt");
}

// Compares with the golden file (or writes it); the first differing lines are reported.
void Check(const QString& name, const QStringList& lines) {
    const QString path = GoldenPath(name);
    if (qEnvironmentVariableIntValue("TQ_UPDATE_GOLDENS") == 1) {
        QDir().mkpath(QStringLiteral(TQ_GOLDEN_DIR));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no golden file " << path.toStdString();
    QStringList golden = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!golden.isEmpty() && golden.last().isEmpty()) golden.removeLast();
    int shown = 0;
    for (int i = 0; i < std::max(golden.size(), lines.size()) && shown < 12; ++i) {
        const QString want = golden.value(i, QStringLiteral("<none>"));
        const QString got = lines.value(i, QStringLiteral("<none>"));
        if (want == got) continue;
        ++shown;
        ADD_FAILURE() << name.toStdString() << " line " << i + 1 << "\n  golden: "
                      << want.toStdString() << "\n  now:    " << got.toStdString();
    }
    EXPECT_EQ(golden.size(), lines.size()) << name.toStdString();
}

}  // namespace

TEST(WindowSnapshot, EveryModeAtTwoSizesMatchesItsGolden) {
    testsupport::TempDrive drive;
    ASSERT_TRUE(WriteSampleData());
    Store store;
    frmMain w(store);
    ASSERT_EQ(w.Form_Load(), frmMain::LoadResult::Loaded);
    // No tip of the day and no reminder check while the window is looked at.
    w.Timer(QStringLiteral("TimerTip"))->stop();
    w.RemindersWindow->TimerReminders->stop();
    w.show();
    Settle(w);

    const struct {
        const char* name;
        void (frmMain::*set)();
    } modes[] = {{"calendar", &frmMain::SetCalendarMode},
                 {"homework", &frmMain::SetHomeworkMode},
                 {"tasks", &frmMain::SetTaskMode},
                 {"events", &frmMain::SetEventMode},
                 {"study-sessions", &frmMain::SetStudySessionMode},
                 {"reminders", &frmMain::SetRemindersMode}};
    const struct {
        const char* name;
        QSize size;
    } sizes[] = {{"designed", QSize(780, 575)}, {"large", QSize(1040, 730)}};
    for (const auto& size : sizes) {
        w.resize(size.size);
        Settle(w);
        for (const auto& mode : modes) {
            SCOPED_TRACE(std::string(mode.name) + " at " + size.name);
            (w.*mode.set)();
            Settle(w);
            Check(QStringLiteral("window-%1-%2").arg(QLatin1String(size.name),
                                                     QLatin1String(mode.name)),
                  Snapshot(w));
        }
    }
}
