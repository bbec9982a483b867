/*
 * Tests how the data files of every kind are saved and read: the exact bytes a save writes, values
 * read back, the reader's line rules, where a value ends, fields of other tags, which texts a file
 * keeps, read and write errors, and the date and line-break helpers. Most reader tests build a
 * file's text with KindFile from body lines and parse it with ParseDataText into a Store, with an
 * id counter passed by reference. File tests go through a TempDrive with the Load and Save
 * functions, and a MessageRecorder catches the messages shown to the user. A read error stops
 * reading, keeps what was read, and blocks that kind's saves.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <random>

#include "platform/Codepage.h"
#include "platform/testsupport/TestSupport.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"
#include "store/KindTable.h"
#include "store/Store.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"
#include "store/tests/StoreTestHelpers.h"

using storetest::AddRecord;
using storetest::Column;
using storetest::DataFile;
using storetest::ExpectFileError;
using storetest::KindFile;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

// Three CR LF lines: the header, the root start tag and the root end tag. A missing tasks.xml is
// created with exactly these bytes, and the write-failure test starts from them.
const QByteArray kEmptyTasks =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<task_data>\r\n</task_data>\r\n";

// One record of every kind, with the values a user could have entered; dates partly in
// forms other than the file's.
void FillAllKinds(Store& s) {
    // The term dates are not in the file's form: "2025/9/2" lacks leading zeros and "12/19/2025"
    // is month first. The golden file expects them saved as 2025/09/02 and 2025/12/19.
    AddRecord(s, Kind::Term, {"1", "Fall 2025", "2025/9/2", "12/19/2025"});
    // A term named DELETED RECORD is saved like any other term, as the golden terms file shows.
    // Its "2026-05-29" end date is saved with "/" as 2026/05/29.
    AddRecord(s, Kind::Term, {"2", "DELETED RECORD", "2026/01/05", "2026-05-29"});
    // The class notes hold a CR LF, so the golden classes file shows them as two lines: "
    // <notes>Room 12" and "Bring goggles</notes>".
    AddRecord(s, Kind::Class,
              {"4", "1", "Biology", "3", "0", "16777215", "Room 12\r\nBring goggles"});
    // The values follow the assignment field order of the golden file. The date "2025/10/3" saves
    // as 2025/10/03. "2025/10/02 09:00:00" carries a time, so it is no date and is saved as given.
    // The empty score, total, grade and notes are written as empty elements.
    AddRecord(
        s, Kind::Assignment,
        {"1", "4", "2025/10/3", "Lab report", "Report", "True", "01 : 30", "00 : 45", "50%",
         "False", "", "", "", "True", "2025/10/02", "09:00 AM", "2025/10/02 09:00:00", "True", ""});
    // The description holds "<", ">", "&" and quotes, and the golden file expects them raw, with
    // no escaping. The notes keep their CR LF and the blanks that start the second line, and end
    // in two characters beyond ASCII.
    AddRecord(s, Kind::Task,
              {"3", "2024/5/7", "Buy <paper> & \"ink\"", "True", "None", "High", "50%", "False",
               "True", "2024-05-06", "09:00 AM", "2024/5/6 09:00:00", "False",
               QString("first line\r\n  second line ") + QChar(0xE9) + QChar(0x20AC)});
    // The dots in "2025.09.08" stay both in the saved file and in the values read back. Fields the
    // kind treats as dates have "." turned into "/".
    AddRecord(s, Kind::Event,
              {"12",
               "2025/9/8",
               "9:00 AM",
               "1 Hour",
               "Biology",
               "TermID1-ClassID4",
               "Day",
               "",
               "",
               "False",
               "First",
               "Day",
               "TFTFTFF",
               "True",
               "2025/12/19",
               "True",
               "30 Minutes",
               "2025/09/08 08:30:00",
               "True",
               "2025.09.08",
               "2025/09/10",
               "2025/09/10 08:30:00",
               ""});
}

}  // namespace

// Saves one or two records of every kind and compares the whole file bytes. It then loads
// everything into a new Store and compares every column and next id.
TEST(DataFiles, GoldenFilesOfEveryKindAndReadBack) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    // Assignments are saved to the file named after the current term, assignments_1.xml, which is
    // the file checked below.
    s.CurrentTermID = 1;
    FillAllKinds(s);
    SaveTermsAndClasses(s);
    SaveAssignments(s);
    SaveTasks(s);
    SaveEvents(s);
    // Each Save function sets its kind's flag only on success, so all five being set shows that
    // every save went through.
    EXPECT_TRUE(s.TermsSaved && s.ClassesSaved && s.AssignmentsSaved && s.TasksSaved &&
                s.EventsSaved);

    // The expected tasks file: values are written as they were entered, and date fields are in
    // yyyy/MM/dd. The notes' CR LF splits them over two file lines, and each of their last two
    // characters becomes a single byte.
    const QByteArray tasks = QByteArray(
                                 "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                                 "<task_data>\r\n"
                                 "<task>\r\n"
                                 "  <id>3</id>\r\n"
                                 "  <date>2024/05/07</date>\r\n"
                                 "  <desc>Buy <paper> & \"ink\"</desc>\r\n"
                                 "  <date_exists>True</date_exists>\r\n"
                                 "  <type>None</type>\r\n"
                                 "  <priority>High</priority>\r\n"
                                 "  <percent_complete>50%</percent_complete>\r\n"
                                 "  <done>False</done>\r\n"
                                 "  <reminder>True</reminder>\r\n"
                                 "  <reminder_date>2024/05/06</reminder_date>\r\n"
                                 "  <reminder_time>09:00 AM</reminder_time>\r\n"
                                 "  <reminder_alarm>2024/5/6 09:00:00</reminder_alarm>\r\n"
                                 "  <reminder_list>False</reminder_list>\r\n"
                                 "  <notes>first line\r\n"
                                 "  second line ") +
                             "\xE9\x80" + "</notes>\r\n</task>\r\n</task_data>\r\n";
    EXPECT_EQ(ReadBytes(DataFile(s, "tasks.xml")), tasks);
    EXPECT_EQ(ReadBytes(DataFile(s, "terms.xml")),
              KindFile(Kind::Term,
                       {"<term>", "  <id>1</id>", "  <name>Fall 2025</name>",
                        "  <start>2025/09/02</start>", "  <end>2025/12/19</end>", "</term>",
                        "<term>", "  <id>2</id>", "  <name>DELETED RECORD</name>",
                        "  <start>2026/01/05</start>", "  <end>2026/05/29</end>", "</term>"}));
    // The second line of the notes starts at column zero: the writer adds no indent to
    // continuation lines, because the reader keeps their leading blanks.
    EXPECT_EQ(
        ReadBytes(DataFile(s, "classes.xml")),
        KindFile(Kind::Class, {"<class>", "  <id>4</id>", "  <term>1</term>",
                               "  <name>Biology</name>", "  <credits>3</credits>",
                               "  <forecolor>0</forecolor>", "  <backcolor>16777215</backcolor>",
                               "  <notes>Room 12", "Bring goggles</notes>", "</class>"}));
    EXPECT_EQ(ReadBytes(DataFile(s, "assignments_1.xml")),
              KindFile(Kind::Assignment, {"<assignment>",
                                          "  <id>1</id>",
                                          "  <class>4</class>",
                                          "  <date>2025/10/03</date>",
                                          "  <desc>Lab report</desc>",
                                          "  <type>Report</type>",
                                          "  <priority>True</priority>",
                                          "  <est_time>01 : 30</est_time>",
                                          "  <time_left>00 : 45</time_left>",
                                          "  <percent_complete>50%</percent_complete>",
                                          "  <done>False</done>",
                                          "  <score></score>",
                                          "  <total></total>",
                                          "  <grade></grade>",
                                          "  <reminder>True</reminder>",
                                          "  <reminderdate>2025/10/02</reminderdate>",
                                          "  <remindertime>09:00 AM</remindertime>",
                                          "  <reminderalarm>2025/10/02 09:00:00</reminderalarm>",
                                          "  <reminderlist>True</reminderlist>",
                                          "  <notes></notes>",
                                          "</assignment>"}));
    EXPECT_EQ(
        ReadBytes(DataFile(s, "events.xml")),
        KindFile(Kind::Event, {"<event>",
                               "  <id>12</id>",
                               "  <date>2025/09/08</date>",
                               "  <time>9:00 AM</time>",
                               "  <duration>1 Hour</duration>",
                               "  <desc>Biology</desc>",
                               "  <type>TermID1-ClassID4</type>",
                               "  <recurrence>Day</recurrence>",
                               "  <exceptions></exceptions>",
                               "  <parent_id></parent_id>",
                               "  <same_date>False</same_date>",
                               "  <repeat_number>First</repeat_number>",
                               "  <repeat_day>Day</repeat_day>",
                               "  <repeat_daily>TFTFTFF</repeat_daily>",
                               "  <end>True</end>",
                               "  <end_date>2025/12/19</end_date>",
                               "  <reminder>True</reminder>",
                               "  <reminder_time>30 Minutes</reminder_time>",
                               "  <reminder_alarm>2025/09/08 08:30:00</reminder_alarm>",
                               "  <reminder_list>True</reminder_list>",
                               "  <reminder_currentday>2025.09.08</reminder_currentday>",
                               "  <reminder_nextday>2025/09/10</reminder_nextday>",
                               "  <reminder_nextalarm>2025/09/10 08:30:00</reminder_nextalarm>",
                               "  <notes></notes>",
                               "</event>"}));

    // Read back: every value as stored, the dates in the file's form.
    Store r = storetest::StoreOn(drive);
    LoadTermsAndClasses(r);
    LoadTasks(r);
    LoadEvents(r);
    // LoadAssignments reads only the file of CurrentTermID, so the term is set before it runs.
    // Reading terms and classes first does not choose the term.
    r.CurrentTermID = 1;
    LoadAssignments(r);
    // Columns are 1-based, so replace(1, ...) and replace(2, ...) address the first and second
    // record. Only the values a save changes are replaced; the rest are expected exactly as
    // FillAllKinds added them.
    Store expected;
    FillAllKinds(expected);
    expected.TermStart.replace(1, "2025/09/02");
    expected.TermEnd.replace(1, "2025/12/19");
    expected.TermEnd.replace(2, "2026/05/29");
    expected.AssignmentDate.replace(1, "2025/10/03");
    expected.TaskDate.replace(1, "2024/05/07");
    expected.TaskReminderDate.replace(1, "2024/05/06");
    expected.EventDate.replace(1, "2025/09/08");
    for (Kind k : AllKinds())
        for (const FieldDef& f : KindTableFor(k).fields)
            EXPECT_EQ((r.*f.column).values(), (expected.*f.column).values()) << f.tag;
    // Each counter is one above the highest id read: terms 1 and 2 give 3, assignment 1 gives 2,
    // task 3 gives 4, and event 12 gives 13.
    EXPECT_EQ(r.NextTermID, 3);
    EXPECT_EQ(r.NextAssignmentID, 2);
    EXPECT_EQ(r.NextTaskID, 4);
    EXPECT_EQ(r.NextEventID, 13);
    // A save writes through tasks.xml.tmp, and that file must be gone once the save has finished.
    EXPECT_FALSE(QFileInfo::exists(DataFile(s, "tasks.xml.tmp")));
}

TEST(DataFiles, EmptyKindsAndMissingFiles) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    // The counter is set high so the test can show that reading an empty kind resets it to 1
    // rather than leaving it as it was.
    s.NextTaskID = 40;
    LoadTasks(s);  // missing: created as the three-line file, then read
    EXPECT_EQ(ReadBytes(DataFile(s, "tasks.xml")), kEmptyTasks);
    EXPECT_EQ(s.count(Kind::Task), 0);
    EXPECT_EQ(s.NextTaskID, 1);
    // Creating the missing file is part of reading, so it does not count as a save and leaves
    // TasksSaved unset.
    EXPECT_FALSE(s.TasksSaved);  // only read

    LoadTermsAndClasses(s);
    s.CurrentTermID = 7;
    LoadAssignments(s);
    // A missing classes.xml and the missing file of the current term, assignments_7.xml, are
    // created as the same three lines, just like tasks.xml.
    EXPECT_EQ(ReadBytes(DataFile(s, "classes.xml")), EmptyDataText(Kind::Class));
    EXPECT_EQ(ReadBytes(DataFile(s, "assignments_7.xml")), KindFile(Kind::Assignment, {}));

    // Saving a kind without records writes the same three lines.
    WriteBytes(DataFile(s, "events.xml"), "old");
    SaveEvents(s);
    EXPECT_EQ(ReadBytes(DataFile(s, "events.xml")), KindFile(Kind::Event, {}));
}

// After a read, the counter is one above the highest id, at least 1. Ids are compared as numbers,
// while the id column keeps each id's text as written.
TEST(DataFiles, ReaderKeepsTheIdCounters) {
    struct Case {
        QStringList ids;
        int counter;
    } cases[] = {
        {{"3", "9", "4"}, 10}, {{"0", "-5"}, 1}, {{"32766"}, 32767},
        {{"007"}, 8},          {{"2.5"}, 4},  // 3.5 rounds to the even 4
        {{"3.5"}, 4},                         // 4.5 rounds to the even 4
        {{" 1,200 "}, 1201},
    };
    for (const Case& c : cases) {
        Store s;
        QStringList body;
        for (const QString& id : c.ids)
            body << "<task>"
                 << "  <id>" + id + "</id>"
                 << "  <date>2024/01/01</date>"
                 << "  <desc>x</desc>"
                 << "  <date_exists>True</date_exists>"
                 << "  <type>None</type>"
                 << "  <priority>None</priority>"
                 << "  <percent_complete>0%</percent_complete>"
                 << "  <done>False</done>"
                 << "  <reminder>False</reminder>"
                 << "  <reminder_date>2024/01/01</reminder_date>"
                 << "  <reminder_time>09:00 AM</reminder_time>"
                 << "  <reminder_alarm>x</reminder_alarm>"
                 << "  <reminder_list>False</reminder_list>"
                 << "  <notes></notes>"
                 << "</task>";
        // Any value passed in is overwritten, not combined: 99 becomes 10 for ids 3, 9 and 4.
        int counter = 99;
        EXPECT_TRUE(ParseDataText(s, Kind::Task, KindFile(Kind::Task, body), counter))
            << c.ids.join(",").toStdString();
        EXPECT_EQ(counter, c.counter) << c.ids.join(",").toStdString();
        EXPECT_EQ(s.TaskID.values(), c.ids);
    }
}

TEST(DataFiles, ReaderLineRules) {
    Store s;
    int counter = 0;
    // Lines end at CR; an LF right after it is skipped, a lone LF stays in the line. The
    // second line may be empty; blank lines and the root end tag are skipped anywhere;
    // date tags are trimmed and "." and "-" become "/"; continuation lines keep their
    // leading blanks.
    const QByteArray text =
        "header\r"
        "\r\n"
        "<term>\r\n"
        "   <id>5</id>\r\n"
        "\r\n"
        "  <name>A\nB</name>\r"
        "</term_data>\r\n"
        "  <start> 2006.09.05 </start>\r\n"
        "  <end>2006-12-05</end>\r\n"
        "</term>\r\n"
        "<term>\r\n"
        "  <id>6</id>\r\n"
        "  <name>line one\r\n"
        "   line two\r\n"
        "line three</name>\r\n"
        "  <start>\t2007/01/08</start>\r\n"
        "  <end>2007/05/30</end>\r\n"
        "</term>";  // the last line needs no CR
    ASSERT_TRUE(ParseDataText(s, Kind::Term, text, counter));
    EXPECT_EQ(s.TermID.values(), QStringList({"5", "6"}));
    EXPECT_EQ(s.TermName.values(), QStringList({"A\nB", "line one\r\n   line two\r\nline three"}));
    // Only blanks around a date are trimmed: the tab before 2007/01/08 stays, so that value is
    // kept as read.
    EXPECT_EQ(s.TermStart.values(), QStringList({"2006/09/05", "\t2007/01/08"}));
    EXPECT_EQ(s.TermEnd.values(), QStringList({"2006/12/05", "2007/05/30"}));
    // The highest id is 6, so the counter becomes 7.
    EXPECT_EQ(counter, 7);

    // A value's lines are joined with CR LF however the file parts them, also where a lone
    // CR follows lines parted by CR LF.
    Store joined;
    // In "three\r\r\nfour", the lone CR ends the line "three" and the CR LF that follows ends an
    // empty line. Inside a value an empty line is kept, so the value holds an empty line between
    // three and four.
    ASSERT_TRUE(ParseDataText(
        joined, Kind::Term,
        KindFile(Kind::Term, {"<term>", "  <id>1</id>", "  <name>one\r\ntwo\rthree\r\r\nfour</name>",
                              "  <start>x</start>", "  <end>y</end>", "</term>"}),
        counter));
    EXPECT_EQ(joined.TermName.values(), QStringList({"one\r\ntwo\r\nthree\r\n\r\nfour"}));
}

// The <colour> line is dropped whole. The <memo> field runs over three lines and is dropped with
// them, including "  <id>2</id>", so only one id is read. <End> differs from <end> only in case
// and is dropped, so tags match case-sensitively.
TEST(DataFiles, ReaderDropsFieldsOfOtherTags) {
    Store s;
    int counter = 0;
    const QByteArray text = KindFile(
        Kind::Term, {"<term>", "  <id>1</id>", "  <colour>red</colour>", "  <name>T</name>",
                     "  <memo>one", "  <id>2</id>", "three</memo>", "  <start>2024/01/01</start>",
                     "  <End>2024/02/02</End>", "  <end>2024/03/03</end>", "</term>"});
    ASSERT_TRUE(ParseDataText(s, Kind::Term, text, counter));
    EXPECT_EQ(s.TermID.values(), QStringList({"1"}));
    EXPECT_EQ(s.TermName.values(), QStringList({"T"}));
    EXPECT_EQ(s.TermEnd.values(), QStringList({"2024/03/03"}));
}

// A line that ends in the value's end tag ends the value only when what follows, after any blank
// lines, is the record's end tag, a field of the kind, or a run of other-tag fields that closes
// and reaches such an end. Otherwise the end tag and the following lines stay in the value, joined
// with CR LF.
TEST(DataFiles, WhereAValueLineEndingInItsEndTagEndsTheValue) {
    // Class records whose notes run from "  <notes>" on; `after` follows the notes' lines.
    const QStringList head = {"<class>",
                              "  <id>1</id>",
                              "  <term>1</term>",
                              "  <name>Art</name>",
                              "  <credits></credits>",
                              "  <forecolor>0</forecolor>",
                              "  <backcolor>0</backcolor>"};
    struct Case {
        const char* what;
        QStringList notesLines;  // as the file holds them, "  <notes>" first
        QString notes;           // the value read
    };
    const Case cases[] = {
        {"the next line is the record's end tag", {"  <notes>x</notes>", "</class>"}, "x"},
        {"empty lines, then the record's end tag",
         {"  <notes>x</notes>", "", "   ", "</class>"},
         "x"},
        {"a line of text goes on the value",
         {"  <notes>closing </notes>", "<b>bold</b> words", "end</notes>", "</class>"},
         "closing </notes>\r\n<b>bold</b> words\r\nend"},
        {"empty lines, then text",
         {"  <notes>Bring</notes>", "", "  ", "the <b>book</b></notes>", "</class>"},
         "Bring</notes>\r\n\r\n  \r\nthe <b>book</b>"},
        {"a field of another tag on one line, then the end tag",
         {"  <notes>x</notes>", "  <memo>kept apart</memo>", "</class>"},
         "x"},
        {"a field of another tag over lines, one of them like a field of the kind",
         {"  <notes>x</notes>", "  <memo>one", "  <id>2</id>", "three</memo>", "</class>"},
         "x"},
        {"a run that never reaches the end tag complete",
         {"  <notes>a</notes>", "<memo>b</memo>", "c</notes>", "</class>"},
         "a</notes>\r\n<memo>b</memo>\r\nc"},
        {"a field of another tag left open at the record's end",
         {"  <notes>a</notes>", "<memo>b", "c</notes>", "</class>"},
         "a</notes>\r\n<memo>b\r\nc"},
        {"an end tag of the kind's record further on does not close a run's field",
         {"  <notes>a</notes>", "<memo>b", "</class>", "c</memo>", "d</notes>", "</class>"},
         "a</notes>\r\n<memo>b\r\n</class>\r\nc</memo>\r\nd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store s;
        int counter = 0;
        ASSERT_TRUE(
            ParseDataText(s, Kind::Class, KindFile(Kind::Class, head + c.notesLines), counter));
        EXPECT_EQ(s.ClassNotes.values(), QStringList({c.notes}));
        // In every case there is still exactly one record: none of the lines taken into the notes
        // starts a new one.
        EXPECT_EQ(s.ClassID.values(), QStringList({"1"}));
    }

    // A field of the kind next ends a value (here a term's name); so does one of another
    // tag when the fields after it are complete up to the record's end tag.
    Store t;
    int counter = 0;
    // In the second term, "<my tag>" contains a blank, so it is a field of another tag. The
    // complete start and end fields follow it up to "</term>", so the name ends at "U".
    ASSERT_TRUE(ParseDataText(
        t, Kind::Term,
        KindFile(Kind::Term, {"<term>", "  <id>4</id>", "  <name>T</name>",
                              "  <start>2024/01/01</start>", "  <end>2024/02/01</end>", "</term>",
                              "<term>", "  <id>5</id>", "  <name>U</name>", "  <my tag>x</my tag>",
                              "  <start>2024/03/01</start>", "  <end>2024/04/01</end>", "</term>"}),
        counter));
    EXPECT_EQ(t.TermName.values(), QStringList({"T", "U"}));
    EXPECT_EQ(t.TermStart.values(), QStringList({"2024/01/01", "2024/03/01"}));
}

// Checks that DataFileKeepsText(kind, tag, text) is true exactly for the texts that survive a real
// save and read.
TEST(DataFiles, WhichTextsTheFilesKeep) {
    struct Case {
        Kind kind;
        const char* tag;
        QString text;
        bool kept;
    };
    // The writer puts the field's end tag at the end of the text's last line. So for
    // "a</notes>\r\n</class>" the file line becomes "</class></notes>", which is no record end,
    // and the text is kept.
    const Case cases[] = {
        // One line, whatever it holds, and lines that end in other tags.
        {Kind::Class, "notes", "x</notes>", true},
        {Kind::Class, "notes", "<notes>\r\n</class>\r\n<b>", true},
        {Kind::Class, "notes", "a\r\n\r\nb", true},
        {Kind::Task, "desc", "Buy <paper> & \"ink\"\n", true},
        // A line ending in the end tag followed by what does not end a value.
        {Kind::Class, "notes", "closing </notes>\r\n<b>bold</b> words\r\nend", true},
        {Kind::Class, "notes", "a</notes>\r\n", true},
        {Kind::Class, "notes", "a</notes>\r\n<memo>x</memo>", true},
        {Kind::Class, "notes", "a</notes>\r\n<memo>x</memo>\r\n", true},
        {Kind::Class, "notes", "a</notes>\r\n<b>x", true},
        {Kind::Class, "notes", "a</notes>\r\n\t</class>", true},
        // ... or what does: (a), (b), a complete run of (c).
        {Kind::Class, "notes", "a</notes>\r\n</class>", true},  // "</class></notes>"
        {Kind::Class, "notes", "a</notes>\r\n</class>\r\nb", false},
        {Kind::Class, "notes", "a</notes>\r\n\r\n  </class_data>  \r\nb", false},
        {Kind::Class, "notes", "a</notes>\r\n  <name>x", false},
        {Kind::Class, "notes", "a</notes>\r\n<notes>b", false},
        {Kind::Class, "notes", "a</notes>\r\n<memo>x</memo>\r\n</class>\r\nb", false},
        {Kind::Class, "notes", "a</notes>\r\n<memo>x\r\n</memo>\r\n\r\n</class_data>\r\nb",
         false},
        {Kind::Task, "desc", "a</desc>\r\n<memo>x</memo>\r\n</task>\r\nb", false},
        // A run of other fields stops where the value itself may end: at a line ending in
        // the end tag followed by what ends a value (here the record's end tag or the next
        // field, as the file has them after the text's last line). The fields written after
        // the text never decide.
        {Kind::Class, "notes", "a</notes>\r\n<memo>x</memo>\r\n<notes>y", true},
        {Kind::Class, "notes", "a</notes>\r\n<memo>x\r\n</memo>\r\n<notes>", true},
        {Kind::Task, "desc", "a</desc>\r\n<b>x", true},
        {Kind::Task, "desc", "a</desc>\r\n<b>x</desc>\r\n\r\n<type>y", false},
        {Kind::Task, "desc", "a</desc>\r\n<b>x</desc>\r\ny</b>\r\n</task>\r\nz", false},
        {Kind::Task, "desc", "a</desc>\r\n<b>x</desc>\r\ny</b>\r\nz", true},
        {Kind::Task, "desc", "a</desc>\r\nplain words", true},
        {Kind::Term, "name", "a</name>\r\n<start>", false},
        // A CR without an LF would end a line of the file.
        {Kind::Task, "desc", "a\rb", false},
        {Kind::Class, "notes", "a\r", false},
        {Kind::Class, "notes", "a\r\r\nb", false},
    };
    // A text is kept exactly when a record holding it reads back with it, wherever the
    // field stands in the record.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + ": " + c.text.toStdString());
        EXPECT_EQ(DataFileKeepsText(c.kind, c.tag, c.text), c.kept);
        const KindTable& table = KindTableFor(c.kind);
        QStringList values;
        // Every other field gets a value that reads back unchanged: a day in the file's form for
        // dates, "1" for the rest, so only the case's text can decide the result.
        for (const FieldDef& f : table.fields)
            values << (f.tag == std::string_view(c.tag) ? c.text
                       : f.isDate                       ? QString("2024/01/02")
                                                        : QString("1"));
        Store written;
        AddRecord(written, c.kind, values);
        Store read;
        int counter = 0;
        // The text counts as kept only if the saved file parses without error and the column holds
        // exactly one value, equal to the text. That rules out a file cut into extra records.
        const bool same = ParseDataText(read, c.kind, FormatDataText(written, c.kind), counter) &&
                          Column(read, c.kind, c.tag) == QStringList({c.text});
        EXPECT_EQ(same, c.kept);
    }
}

TEST(DataFiles, EveryTextTheFilesKeepIsReadBackByteForByte) {
    // Random texts of several lines, of every Windows-1252 character, "<", ">", tag-like
    // words and lines ending in end tags, in every text field of every kind; those that
    // DataFileKeepsText accepts are saved and read back.
    std::mt19937 random(20240517);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    QString characters;
    // Every byte value except CR, mapped through Windows-1252. A lone CR is never kept, while a
    // lone LF can be.
    for (int b = 0; b < 256; ++b)
        if (b != '\r') characters += platform::FromCp1252(QByteArray(1, char(b)));
    int keptWithEndTagInside = 0;
    for (Kind kind : AllKinds()) {
        const KindTable& table = KindTableFor(kind);
        SCOPED_TRACE(table.record);
        QStringList words = {
            "<",      ">",       "  ",    "</b>", "<b>", "<b>bold</b> words", "<memo>x</memo>",
            "<memo>", "</memo>", "&amp;", "\""};
        // Tags of the kind's own record, root and fields are mixed in, so lines come to look like
        // the file's structure.
        words << QString("<%1>").arg(table.record) << QString("</%1>").arg(table.record)
              << QString("</%1>").arg(table.root);
        for (const FieldDef& f : table.fields)
            words << QString("<%1>").arg(f.tag) << QString("</%1>").arg(f.tag);
        Store written;
        for (int record = 1; record <= 60; ++record) {
            QStringList values;
            for (const FieldDef& f : table.fields) {
                // A date in the file's form reads back unchanged, so the comparison of every
                // column holds for dates too.
                if (f.isDate) {
                    values << "2024/02/29";
                    continue;
                }
                // Ids 1 to 60 are unique within the kind, so reading cannot merge records.
                if (f.column == table.idColumn) {
                    values << QString::number(record);
                    continue;
                }
                const QString endTag = QString("</%1>").arg(f.tag);
                QString text;
                // Each text has 1 to 5 lines of 0 to 4 pieces, and half of the lines end in the
                // field's own end tag. Drawing repeats until DataFileKeepsText accepts the text,
                // so only texts the predicate accepts are written.
                do {
                    QStringList lines;
                    for (int n = 1 + pick(5); n > 0; --n) {
                        QString line;
                        for (int k = pick(5); k > 0; --k)
                            line += pick(2) ? words.at(pick(int(words.size())))
                                            : QString(characters.at(pick(int(characters.size()))));
                        if (pick(2)) line += endTag;
                        lines << line;
                    }
                    text = lines.join("\r\n");
                } while (!DataFileKeepsText(kind, f.tag, text));
                // Counts texts where a line other than the last ends in the end tag, which is the
                // case the reader finds hardest to tell from a value's end.
                if (text.indexOf(endTag + "\r\n") >= 0) ++keptWithEndTagInside;
                values << text;
            }
            storetest::AddRecord(written, kind, values);
        }
        Store read;
        int counter = 0;
        // All 60 records of a kind are saved and parsed as one file, so a text that ran past its
        // value would break the records after it.
        ASSERT_TRUE(ParseDataText(read, kind, FormatDataText(written, kind), counter));
        for (const FieldDef& f : table.fields)
            EXPECT_EQ((read.*f.column).values(), (written.*f.column).values()) << f.tag;
    }
    // The texts kept include many with a line, not their last, ending in their end tag.
    EXPECT_GT(keptWithEndTagInside, 500);
}

// A date field over several lines is no date: changing its "." and "-" to "/" could end
// one of its lines in the field's own end tag ("<.end>"), and the saved file would then be
// cut there and fail to read.
TEST(DataFiles, DateFieldOverSeveralLinesKeepsItsSeparators) {
    // The start date is on one line, so its blanks are trimmed and its dots become "/". The end
    // date runs over three lines and keeps "-" and "." as read.
    const QByteArray text = KindFile(
        Kind::Term, {"<term>", "  <id>1</id>", "  <name>T</name>", "  <start> 2024.01.02 </start>",
                     "  <end>2024-05-06<.end>", "<.term>", "x-y</end>", "</term>"});
    Store s;
    int counter = 0;
    ASSERT_TRUE(ParseDataText(s, Kind::Term, text, counter));
    EXPECT_EQ(s.TermStart.values(), QStringList({"2024/01/02"}));
    EXPECT_EQ(s.TermEnd.values(), QStringList({"2024-05-06<.end>\r\n<.term>\r\nx-y"}));

    // Saving and reading again gives the same three-line value and still a single record.
    Store r;
    ASSERT_TRUE(ParseDataText(r, Kind::Term, FormatDataText(s, Kind::Term), counter));
    EXPECT_EQ(r.TermEnd.values(), s.TermEnd.values());
    EXPECT_EQ(r.TermID.values(), QStringList({"1"}));
}

TEST(DataFiles, ReadErrorsStopReadingAndKeepWhatWasRead) {
    struct Case {
        const char* what;
        QByteArray text;
        // In these cases, empty text, a lone header and a wrong root line leave the counter at 50.
        // After that, the counter is one above the highest numeric id read so far, at least 1, as
        // in the field-twice case, where ids 1 and 2 give 3.
        QStringList ids;  // what TermID holds afterwards
        int counter;      // the counter afterwards (it starts at 50)
    } cases[] = {
        {"zero bytes", "", {}, 50},
        {"header only", "<?xml?>\r\n", {}, 50},
        {"hyphenated root",
         KindFile(Kind::Term, {}).replace("term_data>\r\n</", "term-data>\r\n</"),
         {},
         50},
        {"field without >", KindFile(Kind::Term, {"<term>", "  <id"}), {}, 1},
        {"field never closed",
         KindFile(Kind::Term, {"<term>", "  <id>1</id>", "  <name>x"}),
         {"1"},
         2},
        {"id not a number",
         KindFile(Kind::Term, {"<term>", "  <id>one</id>", "</term>"}),
         {"one"},
         1},
        {"id 32767",
         KindFile(Kind::Term, {"<term>", "  <id>32767</id>", "  <name>x</name>"}),
         {"32767"},
         1},
        {"field missing",
         KindFile(Kind::Term, {"<term>", "  <id>1</id>", "  <name>x</name>",
                               "  <start>2024/01/01</start>", "</term>"}),
         {"1"},
         2},
        {"field twice",
         KindFile(Kind::Term,
                  {"<term>", "  <id>1</id>", "  <id>2</id>", "  <name>x</name>",
                   "  <start>2024/01/01</start>", "  <end>2024/01/01</end>", "</term>"}),
         {"1", "2"},
         3},
        {"fields outside a record, unequal at the end",
         KindFile(Kind::Term, {"  <id>1</id>", "  <name>x</name>"}),
         {"1"},
         2},
        {"root start on line three", "<?xml?>\r\n\r\n<term_data>\r\n</term_data>\r\n", {}, 1},
        {"record start inside a record",
         KindFile(Kind::Term, {"<term>", "<term>", "  <id>1</id>", "</term>"}),
         {},
         1},
    };
    for (const Case& c : cases) {
        Store s;
        int counter = 50;
        EXPECT_FALSE(ParseDataText(s, Kind::Term, c.text, counter)) << c.what;
        EXPECT_EQ(s.TermID.values(), c.ids) << c.what;
        EXPECT_EQ(counter, c.counter) << c.what;
    }
}

TEST(DataFiles, ReadErrorShowsTheMessageAndLocksTheKindsSaves) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    const QByteArray damaged = KindFile(Kind::Task, {"<task>", "  <id>1</id>", "  <desc>x"});
    WriteBytes(DataFile(s, "tasks.xml"), damaged);
    // The flag is set first so the test can show that a failed read clears it.
    s.TasksSaved = true;  // as after an earlier save in the run
    {
        testsupport::MessageRecorder rec;
        LoadTasks(s);
        ExpectFileError(rec, "tasks.xml", "reading");
    }
    EXPECT_FALSE(s.TasksSaved);
    // The id read before the unclosed <desc> is kept in the Store.
    EXPECT_EQ(s.TaskID.values(), QStringList({"1"}));

    // A save of the partly read tasks would overwrite the file: it is refused, and the
    // user is told once.
    s.TaskDesc.append("x");
    // The first refused save shows the message and the second shows none. Both leave the damaged
    // file as it was and leave no temporary file.
    for (int i = 0; i < 2; ++i) {
        testsupport::MessageRecorder rec;
        SaveTasks(s);
        if (i == 0) {
            ASSERT_EQ(rec.count(), 1);
            EXPECT_EQ(rec.last().title, "Tarrowquill - File Read Error");
            EXPECT_EQ(rec.last().text,
                      "Changes cannot be saved to the file: tasks.xml\r\n\r\nThe file could not "
                      "be read, and saving now would overwrite what was not read. Exit "
                      "Tarrowquill, repair the file or restore it from a backup, and restart "
                      "Tarrowquill.");
            EXPECT_EQ(rec.last().icon, platform::Icon::Exclamation);
        } else {
            EXPECT_EQ(rec.count(), 0);
        }
        EXPECT_FALSE(s.TasksSaved);
        EXPECT_EQ(ReadBytes(DataFile(s, "tasks.xml")), damaged);
        EXPECT_FALSE(QFileInfo::exists(DataFile(s, "tasks.xml.tmp")));
    }
    // Other kinds save as usual.
    SaveEvents(s);
    EXPECT_TRUE(s.EventsSaved);
}

TEST(DataFiles, TermsAndClassesFailAndLockTogether) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    // A hyphenated root line makes terms.xml fail to read, just as in the read-error cases.
    const QByteArray terms =
        KindFile(Kind::Term, {}).replace("<term_data>\r\n</", "<term-data>\r\n</");
    WriteBytes(DataFile(s, "terms.xml"), terms);
    {
        testsupport::MessageRecorder rec;
        LoadTermsAndClasses(s);
        ExpectFileError(rec, "terms.xml", "reading");
    }
    // Classes are read only after terms read, and the missing classes.xml is then not created
    // either.
    EXPECT_FALSE(QFileInfo::exists(DataFile(s, "classes.xml")));  // not read, not created

    AddRecord(s, Kind::Term, {"1", "T", "2024/01/01", "2024/06/01"});
    testsupport::MessageRecorder rec;
    // Terms and classes are saved together, so one refusal naming terms.xml keeps both files
    // unchanged, and classes.xml is still absent.
    SaveTermsAndClasses(s);
    ASSERT_EQ(rec.count(), 1);
    EXPECT_TRUE(rec.last().text.startsWith("Changes cannot be saved to the file: terms.xml\r\n"));
    EXPECT_EQ(ReadBytes(DataFile(s, "terms.xml")), terms);
    EXPECT_FALSE(QFileInfo::exists(DataFile(s, "classes.xml")));

    // An error in classes.xml locks terms.xml as well.
    Store c = storetest::StoreOn(drive);
    WriteBytes(DataFile(c, "terms.xml"), KindFile(Kind::Term, {}));
    // A zero-byte classes.xml is a read error. The save that follows adds a second message, and
    // the empty file stays as it was, so the error in classes.xml blocks the terms as well.
    WriteBytes(DataFile(c, "classes.xml"), "");
    {
        testsupport::MessageRecorder r2;
        LoadTermsAndClasses(c);
        ExpectFileError(r2, "classes.xml", "reading");
        SaveTermsAndClasses(c);
        EXPECT_EQ(r2.count(), 2);
    }
    EXPECT_EQ(ReadBytes(DataFile(c, "classes.xml")), "");
}

TEST(DataFiles, WriteFailureLeavesTheOldFileAndClearsTheFlag) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    WriteBytes(DataFile(s, "tasks.xml"), kEmptyTasks);
    AddRecord(s, Kind::Task,
              {"1", "2024/01/01", "d", "True", "None", "None", "0%", "False", "False", "2024/01/01",
               "09:00 AM", "", "False", ""});
    SaveTasks(s);
    ASSERT_TRUE(s.TasksSaved);
    const QByteArray saved = ReadBytes(DataFile(s, "tasks.xml"));
    // Changes a value so that a save would write different bytes, showing that the failed save did
    // not touch the old file.
    s.TaskDesc.replace(1, "changed");

    // The temporary file cannot be created.
    QDir().mkdir(DataFile(s, "tasks.xml.tmp"));
    {
        testsupport::MessageRecorder rec;
        SaveTasks(s);
        ExpectFileError(rec, "tasks.xml.tmp", "writing");
    }
    EXPECT_FALSE(s.TasksSaved);
    EXPECT_EQ(ReadBytes(DataFile(s, "tasks.xml")), saved);
    QDir().rmdir(DataFile(s, "tasks.xml.tmp"));

    // The temporary file cannot be renamed over the data file (here a folder in its place).
    QDir().mkdir(DataFile(s, "events.xml"));
    WriteBytes(DataFile(s, "events.xml/keep"), "x");
    {
        testsupport::MessageRecorder rec;
        SaveEvents(s);
        ExpectFileError(rec, "events.xml.tmp", "writing");
    }
    EXPECT_FALSE(s.EventsSaved);
    EXPECT_EQ(ReadBytes(DataFile(s, "events.xml/keep")), "x");

    // A later save that succeeds sets the flag again.
    SaveTasks(s);
    EXPECT_TRUE(s.TasksSaved);
}

TEST(DataFiles, TermsAndClassesAreReplacedOnlyWhenBothTemporaryFilesAreComplete) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    // The first save of an empty Store writes the baseline files that must survive the failed
    // save.
    SaveTermsAndClasses(s);
    const QByteArray terms = ReadBytes(DataFile(s, "terms.xml"));
    const QByteArray classes = ReadBytes(DataFile(s, "classes.xml"));
    AddRecord(s, Kind::Term, {"1", "T", "2024/01/01", "2024/06/01"});
    AddRecord(s, Kind::Class, {"1", "1", "C", "", "0", "16777215", ""});
    // Only the classes temporary file is blocked. terms.xml is still unchanged, so neither data
    // file is replaced until both temporary files have been written.
    QDir().mkdir(DataFile(s, "classes.xml.tmp"));
    testsupport::MessageRecorder rec;
    SaveTermsAndClasses(s);
    ExpectFileError(rec, "classes.xml.tmp", "writing");
    EXPECT_EQ(ReadBytes(DataFile(s, "terms.xml")), terms);
    EXPECT_EQ(ReadBytes(DataFile(s, "classes.xml")), classes);
    EXPECT_FALSE(s.ClassesSaved);
}

TEST(DataFiles, DataFolderThatCannotBeEntered) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    const QString data = s.DataPath;
    // A data folder that does not exist: the save reports a folder error and does not create the
    // folder.
    s.DataPath = drive.root() + "/gone";
    AddRecord(s, Kind::Task,
              {"1", "2024/01/01", "d", "True", "None", "None", "0%", "False", "False", "2024/01/01",
               "09:00 AM", "", "False", ""});
    {
        testsupport::MessageRecorder rec;
        SaveTasks(s);
        storetest::ExpectDirectoryError(rec);
    }
    EXPECT_FALSE(s.TasksSaved);
    EXPECT_FALSE(QFileInfo::exists(s.DataPath));

    // A reader that cannot enter the folder reads nothing; its kind may not be saved over
    // the file it never read.
    Store r = storetest::StoreOn(drive);
    r.DataPath = drive.root() + "/gone";
    {
        testsupport::MessageRecorder rec;
        LoadEvents(r);
        storetest::ExpectDirectoryError(rec);
    }
    // Pointing the Store back at a folder that exists does not lift the lock set by the failed
    // read. The save is refused with one message, and the file keeps its trailing "precious".
    r.DataPath = data;
    WriteBytes(DataFile(r, "events.xml"), KindFile(Kind::Event, {}) + "precious");
    testsupport::MessageRecorder rec;
    SaveEvents(r);
    EXPECT_EQ(rec.count(), 1);
    EXPECT_TRUE(ReadBytes(DataFile(r, "events.xml")).endsWith("precious"));
}

TEST(DataFiles, MissingFileThatCannotBeCreatedIsAReadError) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    // A missing file is created through its temporary file. When a folder blocks that, the failure
    // is reported as an error reading tasks.xml, and no data file appears.
    QDir().mkdir(DataFile(s, "tasks.xml.tmp"));
    testsupport::MessageRecorder rec;
    LoadTasks(s);
    ExpectFileError(rec, "tasks.xml", "reading");
    EXPECT_FALSE(QFileInfo::exists(DataFile(s, "tasks.xml")));
    EXPECT_EQ(s.count(Kind::Task), 0);
}

TEST(DataFiles, DatesAndCharactersTheFileCannotHold) {
    Store s;
    // Each of the two characters outside the file's code page is written as one "?". "soon" is not
    // a date, and 2024/02/30 is no real day, so both are written unchanged.
    AddRecord(s, Kind::Term,
              {"1", QString("Term ") + QChar(0x0101) + QChar(0x4E00), "soon", "2024/02/30"});
    const QByteArray text = FormatDataText(s, Kind::Term);
    EXPECT_TRUE(
        text.contains("  <name>Term ?"
                      "?</name>\r\n"));
    EXPECT_TRUE(text.contains("  <start>soon</start>\r\n"));    // not a date: unchanged
    EXPECT_TRUE(text.contains("  <end>2024/02/30</end>\r\n"));  // no such day: unchanged
}

TEST(DataFiles, NewTermIdsStayAboveExistingAssignmentFiles) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    // The new term id stays above both the term ids in terms.xml and the numbers in the assignment
    // file names. With term 2 and assignments_9.xml it becomes 10. The "x" file, the 40000 file
    // and the name with a capital A do not raise it.
    WriteBytes(DataFile(s, "terms.xml"),
               KindFile(Kind::Term,
                        {"<term>", "  <id>2</id>", "  <name>T</name>",
                         "  <start>2024/01/01</start>", "  <end>2024/06/01</end>", "</term>"}));
    for (const char* name : {"assignments_2.xml", "assignments_9.xml", "assignments_x.xml",
                             "assignments_40000.xml", "Assignments_50.xml"})
        WriteBytes(DataFile(s, name), KindFile(Kind::Assignment, {}));
    LoadTermsAndClasses(s);
    EXPECT_EQ(s.NextTermID, 10);
}

// ParseStoredDate takes year, month and day with a four-digit year and "/", "-" or "." between the
// parts, with blanks around allowed. ReadDateText also accepts the locale's short form. Times,
// empty parts and extra digits give an invalid date.
TEST(StoredDates, ReadAndWrite) {
    struct Case {
        const char* text;
        QDate stored;  // ParseStoredDate
        QDate read;    // ReadDateText
    } cases[] = {
        {"2024/05/07", {2024, 5, 7}, {2024, 5, 7}},
        {" 2024-5-7 ", {2024, 5, 7}, {2024, 5, 7}},
        {"2024.12.31", {2024, 12, 31}, {2024, 12, 31}},
        {"2024/13/01", {}, {}},
        {"24/5/7", {}, {}},
        {"2024//5/7", {}, {}},
        {"2024/5/7 09:00:00", {}, {}},
        {"99999999999", {}, {}},  // long runs of digits are no date and never overflow
        {"2024/99999999999/1", {}, {}},
        {"20240/1/1", {}, {}},
        {"5/7/2024", {}, {2024, 5, 7}},  // the locale's short form (en_US: M/d/yyyy)
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseStoredDate(c.text), c.stored) << c.text;
        EXPECT_EQ(ReadDateText(c.text), c.read) << c.text;
    }
    // Always a literal "/", whatever the locale's separator.
    const QLocale before;
    // The default locale is changed to one with another date separator, then restored so later
    // tests see the earlier default.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatStoredDate(QDate(2026, 3, 1)), "2026/03/01");
    QLocale::setDefault(before);
}

TEST(StoredText, EditorLineBreaksBecomeTheFilesCrLf) {
    // An editor's "\n" is stored as CR LF; a CR LF already there stays a single break.
    EXPECT_EQ(StoredLineBreaks("one\ntwo\r\nthree\n"), "one\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(StoredLineBreaks("\n"), "\r\n");
    // CR LF becomes "\n", but a lone CR stays. Converting the stored text and back reproduces it,
    // empty line included.
    EXPECT_EQ(EditorLineBreaks("one\r\ntwo\rthree"), "one\ntwo\rthree");
    const QString stored = "Room 12\r\n\r\nBring goggles";
    EXPECT_EQ(StoredLineBreaks(EditorLineBreaks(stored)), stored);
}
