/*
 * Tests for the platform layer: locale date and time texts, code page conversion, twips and colour
 * numbers, whole-file reads, special folders, and the message, clock and GUI seams. Several tests
 * change process-wide state, such as the default locale, environment variables, the file fault
 * hook or the message handler, and set it back either through a scoped testsupport helper or by
 * restoring a saved value.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "platform/Clock.h"
#include "platform/Codepage.h"
#include "platform/Colors.h"
#include "platform/Files.h"
#include "platform/Gui.h"
#include "platform/LocaleFormats.h"
#include "platform/Messages.h"
#include "platform/Units.h"
#include "platform/testsupport/TestSupport.h"

using namespace platform;

TEST(LocaleFormats, ShortDateKeepsFourDigitYearBothWays) {
    const QDate d(2026, 1, 15);
    // The month and day have no leading zero, while the year keeps all four digits.
    EXPECT_EQ(FormatShortDate(d), "1/15/2026");
    EXPECT_EQ(ParseShortDate(FormatShortDate(d)), d);
    EXPECT_EQ(ParseShortDate("12/31/2026"), QDate(2026, 12, 31));
    // The order is month/day/year, so a month of 31 makes the text invalid rather than being read
    // day first.
    EXPECT_FALSE(ParseShortDate("31/12/2026").isValid());
}

TEST(LocaleFormats, NamedForms) {
    const QDate d(2026, 12, 14);
    EXPECT_EQ(FormatLongDate(d), "Monday, December 14, 2026");
    // The medium form uses the month's three-letter abbreviation and a two-digit year.
    EXPECT_EQ(FormatMediumDate(d), "14-Dec-26");
    EXPECT_EQ(FormatMediumTime(QTime(9, 0)), "09:00 AM");
    EXPECT_EQ(FormatMediumTime(QTime(21, 5)), "09:05 PM");
    EXPECT_EQ(FormatMediumTime(QTime(0, 30)), "12:30 AM");
    // Weekdays count from Sunday as 1, so Monday is 2 and day 7 with the short flag is "Sat".
    EXPECT_EQ(Weekday(d), 2);  // Monday
    EXPECT_EQ(WeekdayName(1), "Sunday");
    EXPECT_EQ(WeekdayName(7, true), "Sat");
    EXPECT_EQ(MonthName(2), "February");
}

TEST(LocaleFormats, TimeTexts) {
    struct Case {
        const char* text;
        QTime expected;
    } cases[] = {
        {"9:00 AM", QTime(9, 0)},    {"09:00 AM", QTime(9, 0)},   {"12:00 AM", QTime(0, 0)},
        {"12:15 PM", QTime(12, 15)}, {"11:59 pm", QTime(23, 59)}, {"9:00:00 PM", QTime(21, 0)},
        {"17:45", QTime(17, 45)},    {"13:00 PM", QTime()},       {"", QTime()},
        {"noon", QTime()},
    };
    // 12 AM is midnight and 12 PM is noon; an hour above 12 with a marker, an empty text and a
    // word all give the null QTime.
    for (const Case& c : cases)
        EXPECT_EQ(ParseTimeText(c.text), c.expected) << c.text;
}

// Every locale's medium time form reads back in that locale, and so does the English form;
// the form the data files keep always fits their code page and reads back in English too.
TEST(LocaleFormats, TimesOfDayReadBackInEveryLocale) {
    // The times fall on both sides of midnight and noon, where an AM/PM slip would show.
    const QTime times[] = {QTime(0, 5), QTime(2, 0), QTime(11, 59), QTime(12, 30), QTime(14, 0),
                           QTime(23, 45)};
    for (const char* name : {"en_US", "es_ES", "ja_JP", "de_DE", "en_GB", "zh_CN", "el_GR",
                             "ar_EG", "fa_IR", "ko_KR"}) {
        SCOPED_TRACE(name);
        QString stored;
        {
            // ScopedLocale puts the previous default back when the block ends, so stored is read
            // back after the locale has changed.
            testsupport::ScopedLocale locale{QLocale(QString::fromLatin1(name))};
            for (const QTime& t : times) {
                EXPECT_EQ(ParseTimeText(FormatMediumTime(t)), t) << FormatMediumTime(t).toStdString();
                // QLocale::c() writes the English "h:mm AP" form whatever the default locale, so
                // an English text must read back under every locale.
                EXPECT_EQ(ParseTimeText(QLocale::c().toString(t, "h:mm AP")), t);
                const QString kept = FormatMediumTimeForFiles(t);
                // The files' form must fit cp1252 even when the locale's own markers, such as
                // Japanese or Arabic ones, do not.
                EXPECT_TRUE(FitsCp1252(kept)) << kept.toStdString();
                EXPECT_EQ(ParseTimeText(kept), t) << kept.toStdString();
            }
            stored = FormatMediumTimeForFiles(QTime(14, 0));
        }
        EXPECT_EQ(ParseTimeText(stored), QTime(14, 0)) << "in English: " << stored.toStdString();
    }
}

TEST(LocaleFormats, TimeTextsInTheLocalesWords) {
    const struct {
        const char* locale;
        const char* text;
        QTime expected;
    } cases[] = {
        {"es_ES", "02:00 p. m.", QTime(14, 0)},
        {"es_ES", "02:00 P. M.", QTime(14, 0)},
        {"es_ES", "2:00 p.m.", QTime(14, 0)},
        {"es_ES", "12:10 a. m.", QTime(0, 10)},
        {"es_ES", "09:00 AM", QTime(9, 0)},
        {"es_ES", "13:00 p. m.", QTime()},
        {"es_ES", "02:00 x. m.", QTime()},
        {"ja_JP", "02:00 \u5348\u5f8c", QTime(14, 0)},
        {"ja_JP", "\u5348\u524d10:30", QTime(10, 30)},
        {"ja_JP", "02:00 PM", QTime(14, 0)},
        {"ja_JP", "\u5348\u5f8c02:00 \u5348\u5f8c", QTime()},
        {"de_DE", "02:00 PM", QTime(14, 0)},
        {"de_DE", "14:00", QTime(14, 0)},
        {"en_GB", "02:00 pm", QTime(14, 0)},
        {"en_GB", "2:00 p.m.", QTime(14, 0)},
        {"ar_EG", "\u0660\u0662:\u0660\u0660 \u0645", QTime(14, 0)},
        // A Spanish folder read in English.
        {"en_US", "02:00 P. M.", QTime(14, 0)},
        {"en_US", "02:00 \u5348\u5f8c", QTime()},
    };
    // A new ScopedLocale for each pass reads each text under its own locale only. The cases show
    // that the locale's markers match whatever their case and spacing, that English AM/PM works in
    // any locale, and that a marker on both sides gives no time.
    for (const auto& c : cases) {
        testsupport::ScopedLocale locale{QLocale(QString::fromLatin1(c.locale))};
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(ParseTimeText(text), c.expected) << c.locale << " " << text.toStdString();
    }
    testsupport::ScopedLocale japanese{QLocale(QStringLiteral("ja_JP"))};
    // Under Japanese the screen form uses the locale's marker, but the files' form falls back to
    // the English PM, which cp1252 holds.
    EXPECT_EQ(FormatMediumTime(QTime(14, 0)), QString::fromUtf8("02:00 \u5348\u5f8c"));
    EXPECT_EQ(FormatMediumTimeForFiles(QTime(14, 0)), "02:00 PM");
    testsupport::ScopedLocale spanish{QLocale(QStringLiteral("es_ES"))};
    // Qt writes the Spanish words with a no-break space, which the files' code page holds.
    EXPECT_EQ(FormatMediumTimeForFiles(QTime(14, 0)), QString::fromUtf8("02:00 P.\u00a0M."));
}

TEST(Codepage, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = FromCp1252(all);
    // Each of the 256 bytes becomes exactly one character, so byte offsets equal character
    // offsets.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));  // euro sign
    // A byte with no cp1252 character maps to the same code point, which lets ToCp1252 give back
    // all 256 bytes.
    EXPECT_EQ(text.at(0x81), QChar(0x81));    // undefined byte passes through
    EXPECT_EQ(text.at(0xE9), QChar(0xE9));
    EXPECT_EQ(ToCp1252(text), all);
}

TEST(Codepage, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // A character outside the code page becomes a single "?", and so does one outside the Basic
    // Multilingual Plane, although it takes two UTF-16 units.
    EXPECT_EQ(ToCp1252(QString::fromUtf8("a\u4e2db")), QByteArray("a?b"));
    EXPECT_EQ(ToCp1252(QString::fromUtf8("x\U0001F600y")), QByteArray("x?y"));
    EXPECT_TRUE(FitsCp1252(QString::fromUtf8("caf\u00e9 \u20ac")));
    EXPECT_FALSE(FitsCp1252(QString::fromUtf8("\u4e2d")));
}

TEST(Units, TwipsAndColours) {
    // 11700 / 15 is exactly 780 and 255 / 15 is 17; going back, 24 pixels times 15 is 360 twips.
    EXPECT_EQ(TwipsToPixels(11700), 780);
    EXPECT_EQ(TwipsToPixels(255), 17);
    EXPECT_EQ(PixelsToTwips(24), 360);
    long long v = 0;
    EXPECT_TRUE(ParseColorText("&HE5E5FF", v));
    EXPECT_EQ(v, 0xE5E5FF);
    EXPECT_TRUE(ParseColorText("16777215", v));
    EXPECT_EQ(v, 16777215);
    EXPECT_FALSE(ParseColorText("red", v));
    // The blue byte is written first: 0x8B6C5A is blue 8B, green 6C and red 5A, as the QColor
    // check below confirms.
    EXPECT_EQ(ColorText(0x8B6C5A), "&H8B6C5A");
    EXPECT_EQ(ColorText(255), "&H0000FF");
    // The number 255 sets only the low byte, which is red, while the text "&HFF0000" sets only the
    // high byte, which is blue.
    const QColor red = ColorFromNumber(255);
    EXPECT_EQ(red, QColor(255, 0, 0));
    EXPECT_EQ(NumberFromColor(QColor(0x5A, 0x6C, 0x8B)), 0x8B6C5A);
    EXPECT_EQ(ColorFromText("&HFF0000"), QColor(0, 0, 255));
}

TEST(Files, TrimAtNull) {
    EXPECT_EQ(TrimAtNull("abc"), "abc");
    // Everything from the first null character on is dropped, so a leading null gives the empty
    // text.
    EXPECT_EQ(TrimAtNull(QString(QChar(0)) + "abc"), "");
    EXPECT_EQ(TrimAtNull(QString("ab") + QChar(0) + "cd"), "ab");
}

// A whole file is read once into bytes of its own: what another program does to the file
// afterwards (rewriting it in place, as cp or an editor does, or cutting it short) leaves
// them as they were read. The read failures a test injects come through with their errno.
TEST(Files, ReadWholeFileKeepsBytesOfItsOwn) {
    QTemporaryDir dir;
    QByteArray large;
    for (int i = 0; large.size() < 600 * 1024; ++i)
        large += "<line>" + QByteArray::number(i) + "</line>\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"large.xml", large}, {"small.xml", "<a>1</a>\r\n"}, {"empty.xml", ""}};
    for (const auto& c : cases) {
        const QString path = dir.path() + "/" + c.name;
        ASSERT_TRUE(testsupport::WriteBytes(path, c.bytes));
        QByteArray bytes;
        ASSERT_TRUE(ReadWholeFile(path, bytes)) << c.name;
        EXPECT_EQ(bytes, c.bytes) << c.name;
        // The file is rewritten with longer, changed content and then cut to three bytes; the
        // bytes read earlier must stay as they were through both changes.
        const QByteArray rewritten = QByteArray(c.bytes).replace("line", "LINE") + "more";
        ASSERT_TRUE(testsupport::WriteBytes(path, rewritten));
        EXPECT_EQ(bytes, c.bytes) << c.name;
        ASSERT_TRUE(QFile::resize(path, 3));
        EXPECT_EQ(bytes, c.bytes) << c.name;
        // Read again, the three bytes come from the rewritten content.
        ASSERT_TRUE(ReadWholeFile(path, bytes)) << c.name;
        EXPECT_EQ(bytes, rewritten.left(3)) << c.name;
    }

    int error = 0;
    QByteArray bytes = "left over";
    // A failed read reports errno through the optional pointer and clears the output, so "left
    // over" cannot pass for the file's bytes.
    EXPECT_FALSE(ReadWholeFile(dir.path() + "/none.xml", bytes, &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_TRUE(bytes.isEmpty());

    // The hook fails only Read operations, with EIO; the previous hook is kept and put back
    // afterwards, so later tests see the file layer as before.
    const FileFaultHook previous = SetFileFaultHook(
        [](FileOp op, const QString&) { return op == FileOp::Read ? EIO : 0; });
    EXPECT_FALSE(ReadWholeFile(dir.path() + "/large.xml", bytes, &error));
    EXPECT_EQ(error, EIO);
    SetFileFaultHook(previous);
}

// Only a regular file is read: a folder, a pipe nobody writes to and a link to an endless
// device are refused at once, neither waited on nor read until memory runs out.
TEST(Files, ReadWholeFileRefusesWhatIsNoRegularFile) {
    QTemporaryDir dir;
    const QString fifo = dir.path() + "/fifo.xml", zero = dir.path() + "/zero.xml",
                  folder = dir.path() + "/folder.xml";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Read through the link, /dev/zero would give bytes without end; the fifo has no writer, so an
    // open or read on it could wait.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    ASSERT_TRUE(QDir().mkdir(folder));
    // A pipe and an endless device give EINVAL, and a folder gives EISDIR.
    const struct {
        QString path;
        int error;
    } cases[] = {{fifo, EINVAL}, {zero, EINVAL}, {folder, EISDIR}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The check runs through testsupport::PassesInGuardedChild and passes only when the read
        // fails with the expected errno and leaves no bytes; a mismatch is printed to stderr
        // first.
        EXPECT_TRUE(testsupport::PassesInGuardedChild([&] {
            int error = 0;
            QByteArray bytes;
            const bool read = ReadWholeFile(c.path, bytes, &error);
            if (read || error != c.error || !bytes.isEmpty())
                std::fprintf(stderr, "read %d, errno %d, %lld bytes\n", int(read), error,
                             static_cast<long long>(bytes.size()));
            return !read && error == c.error && bytes.isEmpty();
        }));
    }
}

TEST(Files, SpecialFolderAnswersForTheCurrentUserOrNothing) {
    QTemporaryDir home;
    // The old XDG values are saved for the end, and the two folders are pointed into the temporary
    // home.
    const QByteArray oldData = qgetenv("XDG_DATA_HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    // Only an existing folder is answered, so before the data folder is made the answer is the
    // empty text.
    EXPECT_EQ(GetSpecialFolderPath(kFolderAppData, 0), "");  // does not exist yet
    QDir().mkpath(home.path() + "/data");
    // A missing autostart folder is made on request.
    EXPECT_EQ(GetSpecialFolderPath(kFolderAltStartup, 0), "");
    EXPECT_EQ(MakeSpecialFolder(kFolderAltStartup), home.path() + "/config/autostart");
    // For folder number 5, making and looking up both give the empty text.
    EXPECT_EQ(MakeSpecialFolder(5), "");
    EXPECT_EQ(GetSpecialFolderPath(kFolderAppData, 0), home.path() + "/data");
    EXPECT_EQ(GetSpecialFolderPath(kFolderAltStartup, 0), home.path() + "/config/autostart");
    EXPECT_EQ(GetSpecialFolderPath(5, 0), "");
    qputenv("XDG_DATA_HOME", oldData);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST(Messages, RecorderAnswersFromItsScript) {
    testsupport::MessageRecorder rec;
    // There is one scripted answer: the first message gets No, and after the script runs out the
    // second message gets Yes.
    rec.Answer(Answer::No);
    EXPECT_EQ(MsgBox("first", Buttons::YesNo, Icon::Question, "T"), Answer::No);
    EXPECT_EQ(MsgBox("second", Buttons::YesNoCancel, Icon::Question, "T"), Answer::Yes);
    ASSERT_EQ(rec.count(), 2);
    EXPECT_EQ(rec.messages()[0].text, "first");
    EXPECT_EQ(rec.last().icon, Icon::Question);
}

TEST(Clock, FixedClockPinsNow) {
    // From 23:59:30, advancing 60 seconds crosses midnight and, since that February has 28 days,
    // moves Today() into March.
    testsupport::FixedClock clock(QDateTime(QDate(2030, 2, 28), QTime(23, 59, 30)));
    EXPECT_EQ(Today(), QDate(2030, 2, 28));
    clock.Advance(60);
    EXPECT_EQ(Today(), QDate(2030, 3, 1));
}

TEST(Gui, WorkAreaIsThePrimaryScreensAvailableGeometry) {
    int left = -1, top = -1, width = -1, height = -1;
    // Each output starts at -1, so a value the call leaves unset fails the comparison.
    GetWorkArea(left, top, width, height);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(QRect(left, top, width, height), area);
    EXPECT_GT(width, 0);
}

TEST(Gui, LettingPendingEventsRunRunsNoEventLoop) {
    // A timer that is due must not fire inside the routine: only a repaint is asked for.
    QWidget widget;
    bool fired = false;
    QTimer::singleShot(0, &widget, [&] { fired = true; });
    // The call is made with a widget and with null; the zero-delay timer must still be pending
    // after both and fire only when processEvents runs the loop.
    LetPendingEventsRun(&widget);
    LetPendingEventsRun(nullptr);
    EXPECT_FALSE(fired);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fired);
}

// The program's style is the desktop's own: the same style, palette and pictures, apart from
// the menu bar's overflow arrows, which it draws itself in the toolkit's sizes.
TEST(Gui, TheProgramsStyleIsTheDesktopsOwnWithItsOwnOverflowArrows) {
    QStyle* const desktop = QApplication::style();
    const QString desktopName = desktop->name();
    // The desktop style's name, warning picture and palette are taken before the install, so they
    // can be compared afterwards.
    const QImage warning =
        desktop->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage();
    const QPalette palette = QApplication::palette();
    InstallProgramStyle();
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name(), desktopName);
    EXPECT_EQ(QApplication::palette(), palette);
    EXPECT_EQ(style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage(), warning);
    for (const auto arrows :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon icon = style->standardIcon(arrows);
        // The arrows come in 16- and 32-pixel sizes; the corner pixel stays transparent while the
        // chevron pixel is drawn.
        EXPECT_EQ(icon.availableSizes(), QList<QSize>({QSize(16, 16), QSize(32, 32)}));
        const QImage picture = icon.pixmap(16).toImage();
        EXPECT_GT(picture.pixelColor(5, 8).alpha(), 0);  // the first chevron's point
        EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
    }
    QMenuBar bar;
    bar.addMenu(QStringLiteral("File"));
    // A menu bar made after the install picks up the program's style, so its overflow arrows are
    // the program's own.
    EXPECT_EQ(bar.style(), style);
}

TEST(Gui, MessageBoxesShowTheirTextAsTyped) {
    // The test's handler is swapped out for the widget one and set back once the box is answered,
    // so later tests record messages again.
    const MessageHandler tests = SetMessageHandler(nullptr);
    InstallWidgetMessageHandler();
    Qt::TextFormat format = Qt::RichText;
    QString shown;
    // The zero-delay timer fires inside the message box's own loop, reads the box's settings and
    // clicks Yes to end it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        shown = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    const Answer answer = MsgBox("Rename <b>Fall</b> to\r\nFall & <i>Spring</i>?", Buttons::YesNo,
                                 Icon::Information, "Tarrowquill");
    SetMessageHandler(tests);
    EXPECT_EQ(answer, Answer::Yes);
    EXPECT_EQ(format, Qt::PlainText);
    // As plain text, the tags and the ampersand show as typed, and the CRLF becomes a single line
    // feed.
    EXPECT_EQ(shown, "Rename <b>Fall</b> to\nFall & <i>Spring</i>?");
}
