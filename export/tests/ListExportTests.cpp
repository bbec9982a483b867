// The list exports' page: the template copied with its creation line and the rows after
// each marker line, the cell values of the five lists, and the page's bytes.
#include <gtest/gtest.h>

#include "export/ExportFiles.h"
#include "export/ListExports.h"
#include "export/tests/ExportTestHelpers.h"
#include "platform/testsupport/TestSupport.h"

using namespace exports;
using namespace fixtures;

namespace {

// Every fill call gets this date, so the creation line reads "Created on Tuesday, March 10, 2026"
// whatever the clock says.
const QDate kToday(2026, 3, 10);
// Each cell line takes one value in place of its capital INSERT. The lower-case "insert" in the
// second line stays, which the cases use to show that only the capital word is replaced.
const RowTemplate kRow{
    QStringLiteral("<tr>"),
    {QStringLiteral("<td>INSERT</td>"), QStringLiteral("<td>insert INSERT</td>")},
    QStringLiteral("</tr>")};

// Traced from the cases: each "~" becomes the creation text. A line holding "insert" in any case
// stays where it is and is followed, for each row, by the open line, one line per cell and the
// close line. Without such a line the rows are dropped. Values are HTML-escaped, so "<b>b</b>"
// arrives as "&lt;b&gt;b&lt;/b&gt;", and an empty value leaves "<td>insert </td>".
TEST(ListTemplate, CopiesTheTemplateWithRowsAfterEachMarkerLine) {
    struct Case {
        const char* name;
        QStringList lines;
        QList<QStringList> cells;
        QStringList expected;
    };
    // Two values per row, one for each cell line of kRow.
    const QList<QStringList> two = {{"a", "<b>b</b>"}, {"c", ""}};
    const Case cases[] = {
        {"no rows: the creation line and the marker line only",
         {"<p>~</p>", "<!-- INSERT -->", "</table>"},
         {},
         {"<p>Created on Tuesday, March 10, 2026</p>", "<!-- INSERT -->", "</table>"}},
        {"a marker in lower case; values escaped; only capital INSERT replaced",
         {"x ~ ~", "<!-- insert rows -->", "end"},
         two,
         {"x Created on Tuesday, March 10, 2026 Created on Tuesday, March 10, 2026",
          "<!-- insert rows -->", "<tr>", "<td>a</td>", "<td>insert &lt;b&gt;b&lt;/b&gt;</td>",
          "</tr>", "<tr>", "<td>c</td>", "<td>insert </td>", "</tr>", "end"}},
        {"no marker: a plain copy",
         {"<p>one</p>", "<p>two</p>"},
         two,
         {"<p>one</p>", "<p>two</p>"}},
        {"two marker lines give the rows twice",
         {"Insert", "INSERT"},
         {{"v", "w"}},
         {"Insert", "<tr>", "<td>v</td>", "<td>insert w</td>", "</tr>", "INSERT", "<tr>",
          "<td>v</td>", "<td>insert w</td>", "</tr>"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Vec(FillListTemplate(c.lines, kRow, c.cells, kToday)), Vec(c.expected)) << c.name;
}

// Homework and study rows have six cells and the event row five. The event row's open and close
// lines are indented one more space. The first task cell differs from the first reminder cell only
// by border-top:none.
TEST(ListTemplate, RowLinesOfTheExports) {
    const QString open = "<tr height=21 style='mso-height-source:userset;height:15.95pt'>";
    const RowTemplate& homework = ListExportSpecOf(ListExport::Homework).row;
    EXPECT_EQ(homework.open, open);
    EXPECT_EQ(homework.close, "</tr>");
    ASSERT_EQ(homework.cells.size(), 6);
    EXPECT_EQ(homework.cells.first(),
              "  <td height=21 class=xl30 style='height:15.95pt'>INSERT</td>");
    EXPECT_EQ(homework.cells.last(), "  <td class=xl30>INSERT</td>");
    EXPECT_EQ(ListExportSpecOf(ListExport::Study).row.cells.size(), 6);
    EXPECT_EQ(ListExportSpecOf(ListExport::Task).row.cells.first(),
              "  <td height=21 class=xl29 style='height:15.95pt;border-top:none'>INSERT</td>");
    EXPECT_EQ(ListExportSpecOf(ListExport::Reminder).row.cells.first(),
              "  <td height=21 class=xl29 style='height:15.95pt'>INSERT</td>");
    const RowTemplate& event = ListExportSpecOf(ListExport::Event).row;
    EXPECT_EQ(event.open, ' ' + open);
    EXPECT_EQ(event.close, " </tr>");
    EXPECT_EQ(event.cells.size(), 5);
    EXPECT_EQ(ListExportSpecOf(ListExport::Study).fileTitle, "Study Time List.html");
    EXPECT_EQ(ListExportSpecOf(ListExport::Reminder).dialogTitle,
              "Export Reminder List to HTML File");
}

// Cells come from the store records whose indexes the row lists hold, in the lists' order. Task
// types are named from the view's types.
class ListCells : public ::testing::Test {
protected:
    ExportWindow w;
    Store& s = w.store;
    ViewRows& rows = w.rows;
    QList<QStringList> Cells(ListExport which) {
        return ListExportCells(which, s, rows, w.view.types);
    }
};

// The list order (done, open, odd), not the store order, sets the row order, and each class comes
// from HomeworkListClass at the same position. Cells are raw: the description keeps its tags,
// since escaping happens when the template is filled. A blank type reads "Homework" and " Report "
// is trimmed. "2026/03/12" becomes "12-Mar-26", while an unreadable date is copied as written.
// Done "True" gives "Yes".
TEST_F(ListCells, HomeworkRowsInListOrder) {
    const int open = AddAssignment(s, {.date = "2026/03/12",
                                       .desc = "Lab <i>report</i>",
                                       .timeLeft = " 01 : 30 ",
                                       .type = " Report "});
    const int done = AddAssignment(s, {.date = "not a date", .desc = "", .done = "True"});
    const int odd = AddAssignment(s, {.date = "2026/03/12", .desc = "Odd", .timeLeft = "-0 : 30"});
    rows.HomeworkList = {done, open, odd};
    rows.HomeworkListClass = {"Biology", "Chemistry", "Art"};
    const QList<QStringList> cells = Cells(ListExport::Homework);
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(Vec(cells.at(0)),
              Vec(QStringList{"Biology", "Homework", "", "00 : 30", "not a date", "Yes"}));
    EXPECT_EQ(Vec(cells.at(1)), Vec(QStringList{"Chemistry", "Report", "Lab <i>report</i>",
                                                "01 : 30", "12-Mar-26", ""}));
    // A time left that does not read shows as none.
    EXPECT_EQ(Vec(cells.at(2)),
              Vec(QStringList{"Art", "Homework", "Odd", "00 : 00", "12-Mar-26", ""}));
}

// " School" is trimmed and matched to the task type "School", so the cell shows "Classes".
// "Personal" is only an event type here, so the second row's type cell is blank. An empty
// description shows "New Task", and dated "False" puts a single space in the date cell.
TEST_F(ListCells, TaskRowsShowTheTypesNameAndNoDateAsABlank) {
    AddType(w.view.types, "Task", "School", "Classes", 0, 0);
    AddType(w.view.types, "Event", "Personal", "Mine", 0, 0);
    const int t1 =
        AddTask(s, {.date = "2026/03/11", .type = " School", .done = "True", .desc = ""});
    const int t2 = AddTask(s, {.date = "2026/03/11", .dated = "False", .type = "Personal"});
    s.TaskPriority.replace(t1, " High ");
    rows.TaskList = {t1, t2};
    const QList<QStringList> cells = Cells(ListExport::Task);
    EXPECT_EQ(Vec(cells.at(0)),
              Vec(QStringList{"New Task", "Classes", "High", "11-Mar-26", "Yes"}));
    EXPECT_EQ(Vec(cells.at(1)), Vec(QStringList{"Task", "", "", " ", ""}));
}

// Each day's offset from kToday picks the text: 1 is "Tomorrow", 0 "Today" and -1 "Yesterday".
// Other counts give "N Days", or "N Days Ago" when negative, so -5 gives "5 Days Ago".
TEST_F(ListCells, ReminderRowsTellTheDays) {
    const struct {
        int days;
        const char* text;
    } cases[] = {{3, "3 Days"}, {2, "2 Days"},     {1, "Tomorrow"},
                 {0, "Today"},  {-1, "Yesterday"}, {-5, "5 Days Ago"}};
    ReminderRow row;
    row.index = 1;
    row.kind = QStringLiteral("Task");
    row.type = QStringLiteral("School");
    row.desc = QStringLiteral("d");
    for (const auto& c : cases) {
        row.date = kToday.addDays(c.days);
        AppendReminderRow(rows, row, kToday);
    }
    // Set only for the second row. That row shows "Biology" in its first cell, while the first row
    // keeps its kind, "Task".
    rows.ReminderListClass[1] = QStringLiteral("Biology");
    const QList<QStringList> cells = Cells(ListExport::Reminder);
    ASSERT_EQ(cells.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(cells.at(i).at(3), cases[i].text);
    EXPECT_EQ(Vec(cells.at(0)), Vec(QStringList{"Task", "School", "d", "3 Days", ""}));
    EXPECT_EQ(cells.at(1).at(0), "Biology");
}

// The date cell comes from EventListDate at the same position, so e1, stored for March 1, shows
// "09-Mar-26". The type shows as stored and "7:00 PM" gains a leading zero. A time of "None", a
// missing recurrence and an empty description all show blank.
TEST_F(ListCells, EventRowsWithTheOccurrenceDay) {
    const int e1 = AddEvent(s, {.date = "2026/03/01",
                                .recurrence = "Day",
                                .desc = "Run",
                                .type = "TermID1-ClassID2",
                                .time = "7:00 PM"});
    const int e2 = AddEvent(s, {.date = "2026/03/02", .desc = "", .time = "None"});
    rows.EventList = {e1, e2};
    rows.EventListDate = {QDate(2026, 3, 9), QDate(2026, 3, 2)};
    const QList<QStringList> cells = Cells(ListExport::Event);
    EXPECT_EQ(Vec(cells.at(0)),
              Vec(QStringList{"Run", "TermID1-ClassID2", "09-Mar-26", "07:00 PM", "Day"}));
    EXPECT_EQ(Vec(cells.at(1)), Vec(QStringList{"", "None", "02-Mar-26", "", ""}));
}

// With no session rows there are no cells. The listed session borrows the class "Art" from the
// homework list. It shows "0 1 : 3 0" without inner spaces, its own date, and the assignment's due
// date "20-Mar-26".
TEST_F(ListCells, StudyRowsAreEmptyWithoutSessions) {
    EXPECT_TRUE(Cells(ListExport::Study).isEmpty());
    const int a = AddAssignment(s, {.date = "2026/03/20"});
    const int session = AddSession(s, "1", "0 1 : 3 0", "2026/03/11");
    rows.StudyList = {session};
    rows.StudyListTimeIndex = {session};
    rows.StudyListDateIndex = {session};
    rows.HomeworkList = {a};
    rows.HomeworkListClass = {"Art"};
    EXPECT_EQ(Vec(Cells(ListExport::Study).at(0)),
              Vec(QStringList{"Art", "Homework", "Assignment", "01:30", "11-Mar-26", "20-Mar-26"}));
}

// The ampersand is escaped first, so the entities added for < > and quotes are not escaped again.
// An entity already in the text is, giving "&amp;amp;". A carriage return becomes "<br>".
TEST(HtmlEncode, EscapesInOrder) {
    QString text = QStringLiteral("a & <b> \"q\"\rnext &amp;");
    HtmlEncodeText(text);
    EXPECT_EQ(text, "a &amp; &lt;b&gt; &quot;q&quot;<br>next &amp;amp;");
}

// Lines may end in CRLF, LF or CR, and a final ending adds no empty line; no bytes give no lines.
// Each byte reads as one character through the code page. When writing, every line, the last
// included, ends in CRLF. A character outside the code page becomes a decimal reference to its
// code point: one reference for the four-byte character.
TEST(PageBytes, LinesInTheCodePageEndedByCrLf) {
    EXPECT_TRUE(SplitLines(QByteArray()).isEmpty());
    EXPECT_EQ(Vec(SplitLines("a\r\nb\nc\rd\r\n")), Vec(QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(Vec(SplitLines("a\r\n\r\nb")), Vec(QStringList{"a", "", "b"}));
    EXPECT_EQ(Vec(SplitLines("\xe9t\xe9")),
              Vec(QStringList{QString::fromUtf8("\xc3\xa9t\xc3\xa9")}));
    // The euro sign has a byte of its own; a character the code page lacks is a reference.
    EXPECT_EQ(EncodePage({QString::fromUtf8("5 \xe2\x82\xac caf\xc3\xa9"),
                          QString::fromUtf8("\xe2\x86\x92 \xf0\x9f\x93\x9a")}),
              QByteArray("5 \x80 caf\xe9\r\n&#8594; &#128218;\r\n"));
}

}  // namespace
