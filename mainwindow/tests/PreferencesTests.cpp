/*
 * Tests for reading and writing the preferences file, which holds the main window's position and
 * state, the options, and each built-in type's custom name and colours. Each test builds the state
 * the main window's load has before it reads the file (LoadState), runs ReadPreferences or
 * WritePreferences on a file in a fresh temporary folder, and compares the result as text through
 * Dump. ReadPreferences is also given the screen size, and the expected results show that window
 * values beyond that screen are not applied. Every test gets its own fixture, so each one starts
 * with no preferences file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "mainwindow/Preferences.h"
#include "schedule/TypeTableInit.h"
#include "platform/testsupport/TestSupport.h"

namespace {

// The screen size used for the load's start frame and for the reader's bounds; the first-run
// file's X of 570 matches (1920 - 780) / 2 for a centred 780-wide window.
const QSize kScreen(1920, 1080);

// Everything the reader can change, as one text, so a failing comparison shows the
// difference line by line.
std::string Dump(const Preferences& p, const TypeTable& t) {
    // One line per row of the type table, in table order, so two tables with the same rows in a
    // different order also compare unequal.
    QStringList out;
    out << QString("state %1 frame %2 %3 %4 %5")
               .arg(p.FormMainState)
               .arg(p.FrameTwips.x())
               .arg(p.FrameTwips.y())
               .arg(p.FrameTwips.width())
               .arg(p.FrameTwips.height());
    // The options are strings, compared as written, while CurrentTip is a number; the term is
    // bracketed so leading or trailing blanks show in a diff.
    out << "term [" + p.ActiveTerm + "] day " + p.StartDayofWeek + " tips " + p.ShowTipsAtStartup +
               " auto " + p.AutoStart + " tip " + QString::number(p.CurrentTip);
    for (int i = 0; i < t.count(); ++i)
        out << QString("%1/%2 [%3] %4 %5")
                   .arg(t.TypeCategory.at(i), t.TypeName.at(i), t.TypeCustomName.at(i))
                   .arg(t.TypeForeColor.at(i))
                   .arg(t.TypeBackColor.at(i));
    return out.join('\n').toStdString();
}

// The state of the main window's load just before the preferences are read.
struct LoadState {
    // Default-constructed, so a test compares against these defaults whenever the reader resets
    // the options.
    Preferences prefs;
    // The built-in rows in their built-in order, which is the order the reader fills and the
    // writer's file follows.
    TypeTable types = BuiltInTypeTable();
    // The frame the load computes for kScreen; ReaderRules replaces it with the frame for its own
    // larger screen.
    LoadState() { prefs.FrameTwips = StartFrameTwips(kScreen); }
};

class PreferencesFile : public ::testing::Test {
protected:
    // Removed with the fixture, so no test sees another test's file.
    QTemporaryDir dir;
    QString path() const { return PreferencesPath(dir.path()); }
    // A failed ASSERT here only leaves this helper; the calling test goes on to its own checks.
    void write(const QByteArray& bytes) { ASSERT_TRUE(testsupport::WriteBytes(path(), bytes)); }
};

// The file a first run leaves: no term, every default, the window centred on a
// 1920 x 1080 screen (its top edge is not a whole number of pixels).
const char kFirstRunFile[] =
    "[Window Position]\r\n"
    "FormMainState=0\r\n"
    "FormMainLocationX=570\r\n"
    "FormMainLocationY=252.4667\r\n"
    "FormMainSizeX=780\r\n"
    "FormMainSizeY=575\r\n"
    "\r\n"
    "[Options]\r\n"
    "ActiveTerm=\r\n"
    "StartDayofWeek=Sunday\r\n"
    "ShowTipsAtStartup=Yes\r\n"
    "AutoStart=Tray\r\n"
    "CurrentTip=0\r\n"
    "\r\n"
    "[Task Custom Names]\r\n"
    "TaskCN_School=\r\nTaskCN_Class=\r\nTaskCN_Home=\r\nTaskCN_Personal=\r\n"
    "TaskCN_Friends=\r\nTaskCN_Family=\r\nTaskCN_Recreation=\r\nTaskCN_Work=\r\n"
    "TaskCN_Project=\r\nTaskCN_Idea=\r\nTaskCN_Custom1=\r\nTaskCN_Custom2=\r\n"
    "TaskCN_Custom3=\r\n"
    "\r\n"
    "[Task Backcolors]\r\n"
    "TaskBC_School=10732766\r\nTaskBC_Class=9934841\r\nTaskBC_Home=13035519\r\n"
    "TaskBC_Personal=11399151\r\nTaskBC_Friends=16580310\r\nTaskBC_Family=12582847\r\n"
    "TaskBC_Recreation=16770995\r\nTaskBC_Work=11075583\r\nTaskBC_Project=15262207\r\n"
    "TaskBC_Idea=13687085\r\nTaskBC_Custom1=16777215\r\nTaskBC_Custom2=16777215\r\n"
    "TaskBC_Custom3=16777215\r\n"
    "\r\n"
    "[Task Forecolors]\r\n"
    "TaskFC_School=0\r\nTaskFC_Class=0\r\nTaskFC_Home=0\r\nTaskFC_Personal=0\r\n"
    "TaskFC_Friends=0\r\nTaskFC_Family=0\r\nTaskFC_Recreation=0\r\nTaskFC_Work=0\r\n"
    "TaskFC_Project=0\r\nTaskFC_Idea=0\r\nTaskFC_Custom1=0\r\nTaskFC_Custom2=0\r\n"
    "TaskFC_Custom3=0\r\n"
    "\r\n"
    "[Event Custom Names]\r\n"
    "EventCN_Study Time=Study Time\r\nEventCN_Class=\r\nEventCN_Birthday=\r\n"
    "EventCN_Holiday=\r\nEventCN_School=\r\nEventCN_Home=\r\nEventCN_Personal=\r\n"
    "EventCN_Friends=\r\nEventCN_Family=\r\nEventCN_Recreation=\r\nEventCN_Work=\r\n"
    "EventCN_Custom1=\r\nEventCN_Custom2=\r\nEventCN_Custom3=\r\n"
    "\r\n"
    "[Event Backcolors]\r\n"
    "EventBC_Study Time=4868863\r\nEventBC_Class=9934841\r\nEventBC_Birthday=15120870\r\n"
    "EventBC_Holiday=55807\r\nEventBC_School=10732766\r\nEventBC_Home=13035519\r\n"
    "EventBC_Personal=11399151\r\nEventBC_Friends=16580310\r\nEventBC_Family=12582847\r\n"
    "EventBC_Recreation=16770995\r\nEventBC_Work=11075583\r\nEventBC_Custom1=16777215\r\n"
    "EventBC_Custom2=16777215\r\nEventBC_Custom3=16777215\r\n"
    "\r\n"
    "[Event Forecolors]\r\n"
    "EventFC_Study Time=0\r\nEventFC_Class=0\r\nEventFC_Birthday=0\r\nEventFC_Holiday=0\r\n"
    "EventFC_School=0\r\nEventFC_Home=0\r\nEventFC_Personal=0\r\nEventFC_Friends=0\r\n"
    "EventFC_Family=0\r\nEventFC_Recreation=0\r\nEventFC_Work=0\r\nEventFC_Custom1=0\r\n"
    "EventFC_Custom2=0\r\nEventFC_Custom3=0\r\n";

}  // namespace

// A first run reads no file, so the reader reports false, and the state it leaves must equal a
// fresh load's before the writer turns it into the exact default bytes.
TEST_F(PreferencesFile, FirstRunWritesTheDefaultFileByteForByte) {
    LoadState s;
    const LoadState before;
    EXPECT_FALSE(ReadPreferences(path(), s.prefs, s.types, kScreen));
    EXPECT_EQ(Dump(s.prefs, s.types), Dump(before.prefs, before.types));
    EXPECT_FALSE(QFile::exists(path()));  // nothing is created until the writer runs

    ASSERT_TRUE(WritePreferences(path(), s.prefs, s.types));
    EXPECT_EQ(testsupport::ReadBytes(path()), QByteArray(kFirstRunFile));
    // The writer must leave no temporary or backup file next to Prefs.ini.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Prefs.ini"});
}

// A missing file puts every option back to its default but leaves the window frame the load had
// already computed.
TEST_F(PreferencesFile, MissingFileResetsTheOptionsOnly) {
    LoadState s;
    s.prefs.StartDayofWeek = "Monday";
    s.prefs.ShowTipsAtStartup = "No";
    s.prefs.AutoStart = "Full";
    s.prefs.CurrentTip = 9;
    s.prefs.ActiveTerm = "Fall";
    s.prefs.FrameTwips = QRect(15, 30, 9000, 6000);
    EXPECT_FALSE(ReadPreferences(path(), s.prefs, s.types, kScreen));
    LoadState expected;
    expected.prefs.FrameTwips = QRect(15, 30, 9000, 6000);
    EXPECT_EQ(Dump(s.prefs, s.types), Dump(expected.prefs, expected.types));
}

// Writes a table with every name, colour and option changed, then reads it into a fresh table and
// checks that each value comes back on its own row.
TEST_F(PreferencesFile, RoundTripKeepsEveryOptionNameAndColour) {
    LoadState out;
    out.prefs.FrameTwips = QRect(1230, 450, 13500, 9000);
    out.prefs.ActiveTerm = "Spring 2026 = hard";
    out.prefs.StartDayofWeek = "Saturday";
    out.prefs.ShowTipsAtStartup = "No";
    out.prefs.AutoStart = "Min";
    out.prefs.CurrentTip = 17;
    TypeTable& t = out.types;
    for (int i = 0; i < t.count(); ++i) {
        // Each name carries its category, its row and an e-acute after a blank and an '=', to test
        // both the encoding and an '=' inside a value.
        t.TypeCustomName[i] = QString("%1 %2 \u00e9=x").arg(t.TypeCategory.at(i)).arg(i);
        t.TypeForeColor[i] = i * 1000;
        // A distinct back colour per row, so a value read into the wrong row shows in the dump.
        t.TypeBackColor[i] = 16777215 - i;
    }
    // One empty name, to show that an empty value reads back as empty and not as the default.
    t.TypeCustomName[FindTypeRow(t, "Task", "Home")] = "";
    // The order the colours window left, and a "Class" row kept after a Cancel.
    t.TypeCategory.move(0, 20);
    t.TypeName.move(0, 20);
    t.TypeCustomName.move(0, 20);
    t.TypeForeColor.move(0, 20);
    t.TypeBackColor.move(0, 20);
    // A row with a category the file has no section for; the checks below expect it to be left out
    // of the file.
    t.TypeCategory << "Class";
    t.TypeName << "Biology";
    t.TypeCustomName << "Biology";
    t.TypeForeColor << 255;
    t.TypeBackColor << 65280;
    ASSERT_TRUE(WritePreferences(path(), out.prefs, out.types));

    const QByteArray bytes = testsupport::ReadBytes(path());
    EXPECT_FALSE(bytes.contains("Biology"));
    EXPECT_TRUE(bytes.contains("ActiveTerm=Spring 2026 = hard\r\n"));
    // The frame's x of 1230 twips is written in 15-twip units: 1230 / 15 = 82.
    EXPECT_TRUE(bytes.contains("FormMainLocationX=82\r\n"));
    // The e-acute is written as the single byte 0xE9, not as UTF-8.
    EXPECT_TRUE(bytes.contains("TaskCN_Class=Task 1 \xe9=x\r\n"));  // Windows-1252 bytes

    // Read into the table as a new run builds it: built-in order, no "Class" rows.
    LoadState in;
    ASSERT_TRUE(ReadPreferences(path(), in.prefs, in.types, kScreen));
    LoadState expected;
    expected.prefs = out.prefs;
    // Expected values are found by category and name in the written table, so the moved rows are
    // expected back in built-in order.
    for (int i = 0; i < expected.types.count(); ++i) {
        const int from = FindTypeRow(out.types, expected.types.TypeCategory.at(i),
                                     expected.types.TypeName.at(i));
        expected.types.TypeCustomName[i] = out.types.TypeCustomName.at(from);
        expected.types.TypeForeColor[i] = out.types.TypeForeColor.at(from);
        expected.types.TypeBackColor[i] = out.types.TypeBackColor.at(from);
    }
    EXPECT_EQ(Dump(in.prefs, in.types), Dump(expected.prefs, expected.types));
}

// A maximized window writes zeros for its position and size, and the frame read back is the load's
// start frame, not the one written.
TEST_F(PreferencesFile, MaximizedWindowWritesZerosAndKeepsTheNormalFrame) {
    LoadState out;
    out.prefs.FormMainState = kFormStateMaximized;
    out.prefs.FrameTwips = QRect(1500, 1500, 12000, 9000);
    ASSERT_TRUE(WritePreferences(path(), out.prefs, out.types));
    EXPECT_TRUE(testsupport::ReadBytes(path()).startsWith(
        "[Window Position]\r\nFormMainState=2\r\nFormMainLocationX=0\r\nFormMainLocationY=0\r\n"
        "FormMainSizeX=0\r\nFormMainSizeY=0\r\n\r\n[Options]\r\n"));

    LoadState in;
    ASSERT_TRUE(ReadPreferences(path(), in.prefs, in.types, kScreen));
    EXPECT_EQ(in.prefs.FormMainState, kFormStateMaximized);
    EXPECT_EQ(in.prefs.FrameTwips, StartFrameTwips(kScreen));

    // A window minimized at exit opens normal, at the load's frame.
    out.prefs.FormMainState = kFormStateMinimized;
    ASSERT_TRUE(WritePreferences(path(), out.prefs, out.types));
    LoadState again;
    ASSERT_TRUE(ReadPreferences(path(), again.prefs, again.types, kScreen));
    EXPECT_EQ(again.prefs.FormMainState, kFormStateNormal);
    EXPECT_EQ(again.prefs.FrameTwips, StartFrameTwips(kScreen));
}

// CR+LF becomes two blanks and a lone LF one, so text holding a line break cannot start a new key
// line in the file.
TEST_F(PreferencesFile, LineBreaksInsideTextsAreWrittenAsBlanks) {
    LoadState out;
    out.prefs.ActiveTerm = "Fall\r\nCurrentTip=99";
    out.types.TypeCustomName[FindTypeRow(out.types, "Task", "Idea")] = "Ideas\nTaskBC_School=255";
    ASSERT_TRUE(WritePreferences(path(), out.prefs, out.types));
    const QByteArray bytes = testsupport::ReadBytes(path());
    EXPECT_TRUE(bytes.contains("\r\nActiveTerm=Fall  CurrentTip=99\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nTaskCN_Idea=Ideas TaskBC_School=255\r\n"));

    LoadState in;
    ASSERT_TRUE(ReadPreferences(path(), in.prefs, in.types, kScreen));
    EXPECT_EQ(in.prefs.ActiveTerm, "Fall  CurrentTip=99");
    // The key hidden in the term stays text: CurrentTip keeps its default and School keeps the
    // first-run back colour 10732766.
    EXPECT_EQ(in.prefs.CurrentTip, 0);
    EXPECT_EQ(in.types.TypeBackColor.at(FindTypeRow(in.types, "Task", "School")), 10732766);
}

// Each case reads a small file into the load's state and states what it changes.
TEST_F(PreferencesFile, ReaderRules) {
    using Change = std::function<void(LoadState&)>;
    // Row lookup by category and name, so cases stay right whatever the built-in order is.
    auto row = [](LoadState& s, const char* category, const char* name) {
        return FindTypeRow(s.types, category, name);
    };
    struct Case {
        const char* name;
        QByteArray file;
        Change change;
    };
    // Larger than kScreen, so the bounds cases check against the screen passed to the reader and
    // not against kScreen.
    const QSize screen(2560, 1440);
    const QRect start = StartFrameTwips(screen);
    // Each case lists only what its file changes from the load's state; an empty change means the
    // file must leave that state untouched.
    const Case cases[] = {
        {"options are taken",
         "StartDayofWeek=Saturday\r\nShowTipsAtStartup=No\r\n"
         "AutoStart=No\r\nCurrentTip=30\r\nActiveTerm=  Fall =1\r\n",
         [](LoadState& s) {
             s.prefs.StartDayofWeek = "Saturday";
             s.prefs.ShowTipsAtStartup = "No";
             s.prefs.AutoStart = "No";
             s.prefs.CurrentTip = 30;
             // Leading blanks and the '=' after the first one are kept in the term.
             s.prefs.ActiveTerm = "  Fall =1";
         }},
        {"unknown day gives Monday", "StartDayofWeek=Tuesday\r\n",
         [](LoadState& s) { s.prefs.StartDayofWeek = "Monday"; }},
        {"day compared case-sensitively", "StartDayofWeek=sunday\r\n",
         [](LoadState& s) { s.prefs.StartDayofWeek = "Monday"; }},
        {"unknown tips answer gives Yes", "ShowTipsAtStartup=No\r\nShowTipsAtStartup=no\r\n",
         [](LoadState&) {}},
        {"unknown start mode is ignored", "AutoStart=Full\r\nAutoStart=Normal\r\n",
         [](LoadState& s) { s.prefs.AutoStart = "Full"; }},
        {"keys are case-sensitive and begin the line",
         "autostart=Min\r\n CurrentTip=5\r\ntaskcn_School=x\r\n", [](LoadState&) {}},
        {"sections do not matter, the last occurrence wins",
         "[Task Forecolors]\r\nCurrentTip=3\r\n[Anything]\r\nCurrentTip=4\r\n",
         [](LoadState& s) { s.prefs.CurrentTip = 4; }},
        {"halves round to even", "CurrentTip=80.5\r\n",
         [](LoadState& s) { s.prefs.CurrentTip = 80; }},
        {"halves round to even (up)", "CurrentTip=81.5\r\n",
         [](LoadState& s) { s.prefs.CurrentTip = 82; }},
        {"negative tip is kept", "CurrentTip=-2\r\n",
         [](LoadState& s) { s.prefs.CurrentTip = -2; }},
        {"state 2 maximizes, any other number is normal",
         "FormMainState=2\r\nFormMainState=1\r\nFormMainState=2\r\n",
         [](LoadState& s) { s.prefs.FormMainState = 2; }},
        {"window values in 15-twip units",
         "FormMainLocationX=2300\r\nFormMainLocationY=40\r\nFormMainSizeX=900\r\n"
         "FormMainSizeY=600\r\n",
         [](LoadState& s) { s.prefs.FrameTwips = QRect(34500, 600, 13500, 9000); }},
        {"window values accept a comma or a point", "FormMainSizeX=900,4\r\nFormMainSizeY=82.5\r\n",
         [](LoadState& s) {
             // 900,4 gives 900 and 82.5 rounds to even 82; times 15 that is 13500 and 1230 twips.
             s.prefs.FrameTwips.setWidth(13500);
             s.prefs.FrameTwips.setHeight(1230);
         }},
        {"window values outside the screen are not applied",
         "FormMainLocationX=0\r\nFormMainLocationY=-8\r\nFormMainSizeX=2560\r\n"
         "FormMainSizeY=1440\r\nFormMainLocationX=0.4\r\n",
         [](LoadState&) {}},
        {"window value just inside the screen",
         "FormMainSizeX=2559\r\nFormMainLocationY=1439.4\r\n",
         [](LoadState& s) {
             // 2559 is one less than the screen width, and 1439.4 rounds to 1439, one less than
             // its height.
             s.prefs.FrameTwips.setWidth(2559 * 15);
             s.prefs.FrameTwips.moveTop(1439 * 15);
         }},
        {"type line without '=' clears the custom name", "EventCN_Study Time\r\n",
         [&](LoadState& s) { s.types.TypeCustomName[row(s, "Event", "Study Time")] = ""; }},
        {"custom name keeps its '=' and blanks", "TaskCN_Idea= a=b \r\n",
         [&](LoadState& s) { s.types.TypeCustomName[row(s, "Task", "Idea")] = " a=b "; }},
        {"event Class is not task Class", "EventCN_Class=Lectures\r\nTaskBC_Class=255\r\n",
         [&](LoadState& s) {
             // Names and colours are found by category as well as name, so the two Class rows stay
             // apart.
             s.types.TypeCustomName[row(s, "Event", "Class")] = "Lectures";
             s.types.TypeBackColor[row(s, "Task", "Class")] = 255;
         }},
        {"a name that is no type changes nothing",
         "TaskCN_Holiday=x\r\nEventFC_Idea=5\r\nTaskCN_school=x\r\n", [](LoadState&) {}},
        {"colours from 0 to 16777215 are taken", "TaskFC_Work=16777215\r\nEventBC_Work=0\r\n",
         [&](LoadState& s) {
             // Both ends of the colour range are accepted.
             s.types.TypeForeColor[row(s, "Task", "Work")] = 16777215;
             s.types.TypeBackColor[row(s, "Event", "Work")] = 0;
         }},
        {"other colour values are skipped",
         "TaskBC_Work=16777216\r\nTaskBC_Work=-1\r\nTaskBC_Work=&HFF\r\nTaskBC_Work=12.5\r\n"
         "TaskBC_Work=\r\nTaskBC_Work\r\nTaskFC_Work=1e3\r\nTaskFC_Work=99999999999999999999\r\n",
         [](LoadState&) {}},
        {"a bad line is skipped and reading goes on",
         "CurrentTip=abc\r\nTaskCN_School=Uni\r\nFormMainState=x\r\nCurrentTip=40000\r\n"
         "FormMainSizeX=\r\nTaskBC_School=red\r\nEventCN_Home=House\r\n",
         [&](LoadState& s) {
             s.types.TypeCustomName[row(s, "Task", "School")] = "Uni";
             s.types.TypeCustomName[row(s, "Event", "Home")] = "House";
         }},
        {"lone LF and CR end lines too", "CurrentTip=6\nAutoStart=Min\rShowTipsAtStartup=No",
         [](LoadState& s) {
             s.prefs.CurrentTip = 6;
             s.prefs.AutoStart = "Min";
             s.prefs.ShowTipsAtStartup = "No";
         }},
        {"Windows-1252 text", "TaskCN_Home=Caf\xe9\r\n",
         [&](LoadState& s) { s.types.TypeCustomName[row(s, "Task", "Home")] = "Caf\u00e9"; }},
    };
    // Each case overwrites the one file; SCOPED_TRACE names the case in any failure message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.file);
        LoadState got;
        // Both sides start from the 2560 x 1440 frame, because LoadState's own default is computed
        // for kScreen.
        got.prefs.FrameTwips = start;
        ASSERT_TRUE(ReadPreferences(path(), got.prefs, got.types, screen));
        LoadState expected;
        expected.prefs.FrameTwips = start;
        c.change(expected);
        EXPECT_EQ(Dump(got.prefs, got.types), Dump(expected.prefs, expected.types));
    }
}

// An old file far longer than the new content must be replaced whole, with none of its bytes left
// at the end.
TEST_F(PreferencesFile, WriteReplacesTheWholeOldFile) {
    write(QByteArray(5000, 'x'));
    LoadState s;
    ASSERT_TRUE(WritePreferences(path(), s.prefs, s.types));
    EXPECT_EQ(testsupport::ReadBytes(path()), PreferencesFileBytes(s.prefs, s.types));
}

// Neither a write into a missing folder nor a write cut off part way may change or remove the file
// already there.
TEST_F(PreferencesFile, FailedWriteKeepsThePreviousFile) {
    write("CurrentTip=5\r\n");
    LoadState s;
    // No data folder: nothing is written.
    EXPECT_FALSE(WritePreferences(dir.filePath("missing/Prefs.ini"), s.prefs, s.types));

    // A write that fails part of the way (the file-size limit stands in for a full disk).
    struct rlimit old {};
    // The current limit is saved so it can be put back after the write.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    // Limits files this process writes to 100 bytes, so the preferences write fails part of the
    // way.
    small.rlim_cur = 100;
    // Ignoring SIGXFSZ makes a write over the limit fail with an error instead of ending the test
    // process.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WritePreferences(path(), s.prefs, s.types);
    // Limit and handler are restored before any check, so a failed check cannot leave later tests
    // under the 100-byte limit.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(testsupport::ReadBytes(path()), QByteArray("CurrentTip=5\r\n"));
    // A failed write leaves no partial or temporary file next to Prefs.ini.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Prefs.ini"});
}
