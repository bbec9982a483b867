// Fuzzes the reader of Prefs.ini and what the tip window makes of the tip index it gives.
// Checks:
// - every setting read is one the program knows: a start day, "Yes"/"No", a start mode,
//   a normal or maximized state, a window frame inside the screen;
// - the file written from what was read reads back to the same settings, custom names and
//   colours (the window frame within half a pixel, as the file keeps it in pixels), and
//   writing that gives the same bytes again;
// - whatever tip index the file holds, the tip window shows a text, and the tips shown
//   from it move one on (a negative index upwards) or back to the first tip until the
//   index is one of the list's, where it stays.
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "mainwindow/Preferences.h"
#include "mainwindow/Tips.h"
#include "schedule/TypeTableInit.h"
#include "mainwindow/WindowGeometry.h"
#include "platform/Files.h"
#include "platform/Units.h"
#include "platform/fuzz/FuzzSupport.h"

using fuzzsupport::Fail;

namespace {

const QSize kScreen(1920, 1080);

struct Settings {
    Preferences prefs;
    TypeTable types;
};

Settings Read(const QString& path) {
    Settings s;
    s.prefs.FrameTwips = StartFrameTwips(kScreen);
    s.types = BuiltInTypeTable();
    if (!ReadPreferences(path, s.prefs, s.types, kScreen)) Fail("a file that is there is read");
    return s;
}

QString Describe(const Preferences& p) {
    const QRect& f = p.FrameTwips;
    return QStringLiteral(
               "state %1, frame %2 %3 %4 %5, term [%6], day %7, tips %8, start %9, tip %10")
        .arg(p.FormMainState)
        .arg(f.x())
        .arg(f.y())
        .arg(f.width())
        .arg(f.height())
        .arg(p.ActiveTerm, p.StartDayofWeek, p.ShowTipsAtStartup, p.AutoStart)
        .arg(p.CurrentTip);
}

bool CloseTo(int a, int b) {
    return std::abs(a - b) * 2 < platform::kTwipsPerPixel;
}

void CheckKnown(const Preferences& p) {
    const bool known =
        (p.StartDayofWeek == QLatin1String("Sunday") ||
         p.StartDayofWeek == QLatin1String("Monday") ||
         p.StartDayofWeek == QLatin1String("Saturday")) &&
        (p.ShowTipsAtStartup == QLatin1String("Yes") ||
         p.ShowTipsAtStartup == QLatin1String("No")) &&
        (p.AutoStart == QLatin1String("Full") || p.AutoStart == QLatin1String("Min") ||
         p.AutoStart == QLatin1String("Tray") || p.AutoStart == QLatin1String("No")) &&
        (p.FormMainState == kFormStateNormal || p.FormMainState == kFormStateMaximized) &&
        p.CurrentTip >= -32768 && p.CurrentTip <= 32767;
    if (!known) Fail("every setting read is one the program knows", Describe(p));
    const QRect screenTwips(0, 0, platform::PixelsToTwips(kScreen.width()),
                            platform::PixelsToTwips(kScreen.height()));
    const QRect& f = p.FrameTwips;
    if (f.x() < 0 || f.y() < 0 || f.width() <= 0 || f.height() <= 0 ||
        f.x() >= screenTwips.width() || f.y() >= screenTwips.height() ||
        f.width() >= screenTwips.width() || f.height() >= screenTwips.height())
        Fail("the window frame read lies within the screen", Describe(p));
}

void CheckSame(const Settings& a, const Settings& b) {
    const Preferences& p = a.prefs;
    const Preferences& q = b.prefs;
    const bool normal = p.FormMainState == kFormStateNormal;
    const bool frame = !normal || (CloseTo(p.FrameTwips.x(), q.FrameTwips.x()) &&
                                   CloseTo(p.FrameTwips.y(), q.FrameTwips.y()) &&
                                   CloseTo(p.FrameTwips.width(), q.FrameTwips.width()) &&
                                   CloseTo(p.FrameTwips.height(), q.FrameTwips.height()));
    if (!frame || p.FormMainState != q.FormMainState || p.ActiveTerm != q.ActiveTerm ||
        p.StartDayofWeek != q.StartDayofWeek || p.ShowTipsAtStartup != q.ShowTipsAtStartup ||
        p.AutoStart != q.AutoStart || p.CurrentTip != q.CurrentTip)
        Fail("the written file reads back to the same settings",
             Describe(p) + QStringLiteral("\nread back: ") + Describe(q));
    for (int i = 0; i < a.types.count(); ++i)
        if (a.types.TypeCustomName.at(i) != b.types.TypeCustomName.at(i) ||
            a.types.TypeForeColor.at(i) != b.types.TypeForeColor.at(i) ||
            a.types.TypeBackColor.at(i) != b.types.TypeBackColor.at(i))
            Fail("the written file reads back to the same names and colours",
                 a.types.TypeCategory.at(i) + QLatin1Char(' ') + a.types.TypeName.at(i) +
                     QStringLiteral(": [") + a.types.TypeCustomName.at(i) +
                     QStringLiteral("] then [") + b.types.TypeCustomName.at(i) + QLatin1Char(']'));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = platform::JoinPath(fuzzsupport::EmptyWorkFolder(), kPreferencesFileName);
    fuzzsupport::WriteFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    const Settings first = Read(path);
    CheckKnown(first.prefs);

    const QByteArray written = PreferencesFileBytes(first.prefs, first.types);
    fuzzsupport::WriteFile(path, written);
    const Settings again = Read(path);
    CheckSame(first, again);
    if (first.prefs.FormMainState == kFormStateNormal) {
        // Written again from what was read back, the file no longer moves.
        const QByteArray rewritten = PreferencesFileBytes(again.prefs, again.types);
        fuzzsupport::WriteFile(path, rewritten);
        const Settings third = Read(path);
        if (PreferencesFileBytes(third.prefs, third.types) != rewritten)
            Fail("a file written from what was read back is written the same again");
    }

    // The tip window opened with the index read shows a text, and each tip shown moves the
    // index one on or back to the first tip, so that an index from outside the list (the
    // contact text) reaches the list within as many showings as there are 16-bit indexes.
    int tip = first.prefs.CurrentTip;
    if (TipText(tip).isEmpty()) Fail("the tip window shows a text", QString::number(tip));
    for (int shown = 0; tip < 0 || tip > kLastTip; ++shown) {
        const int next = NextTipIndex(tip);
        if ((next != tip + 1 && next != 0) || shown > 65536)
            Fail("each tip shown moves on towards a tip of the list",
                 QStringLiteral("index %1, next %2").arg(tip).arg(next));
        tip = next;
    }
    if (const int next = NextTipIndex(tip); next < 0 || next > kLastTip)
        Fail("a tip of the list moves on to a tip of the list",
             QStringLiteral("index %1, next %2").arg(tip).arg(next));
    return 0;
}
