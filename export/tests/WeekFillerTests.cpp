// The week fillers over a small store, in the month model of March 2026 (weeks from Sunday):
// week row 0 is February 22 to 28, row 2 March 8 to 14 with March 10 in column 2.
#include <gtest/gtest.h>

#include "export/WeekFillers.h"
#include "platform/LocaleFormats.h"
#include "platform/testsupport/TestSupport.h"
#include "export/tests/ExportTestHelpers.h"

using namespace exports;
using namespace fixtures;

namespace {

// Cells run row by row from cell 0, seven to a week, so row 2 starts at 2 × 7.
constexpr int kRow2 = 14;  // the first cell of week row 2
// Columns count from Sunday, so column 2 is Tuesday, March 10, and column 3 is Wednesday, March
// 11.
constexpr std::size_t kTue = 2;
constexpr std::size_t kWed = 3;

// One CalendarExportState is reused by every fill call in a test, so a later call's lines replace
// an earlier one's. Line(col, n) is line n of day column col. Assignments given no class id show
// "Biology" here.
class WeekFillers : public ::testing::Test {
protected:
    ExportWindow w;
    Store& s = w.store;
    CalendarExportState st;

    void SetUp() override {
        AddClass(s, {.id = "1", .name = "Biology"});
        AddClass(s, {.id = "2", .name = "English Literature"});
    }
    // Each fill covers the seven cells first to first + 6 of one week row.
    void Homework(int first) { FillHomeworkCalendarWeek(st, w.Context(), first, first + 6); }
    void Tasks(int first) { FillTaskCalendarWeek(st, w.Context(), first, first + 6); }
    void Events(int first) { FillEventCalendarWeek(st, w.Context(), first, first + 6); }
    const QString& Line(std::size_t col, std::size_t n) const {
        return st.CalendarLineText.at(col).at(n);
    }
};

// Hours are neither padded nor wrapped at 24: 6060 minutes is 101 hours exactly.
TEST(StudyTime, TextOfMinutes) {
    const std::pair<int, const char*> cases[] = {
        {90, "1:30"}, {30, "0:30"}, {600, "10:00"}, {0, "0:00"}, {6060, "101:00"}};
    for (const auto& [minutes, text] : cases)
        EXPECT_EQ(StudyTimeText(minutes), text) << minutes;
}

TEST_F(WeekFillers, HomeworkLinesAndStudyLeft) {
    AddAssignment(s, {.date = "2026/03/11", .desc = "Essay", .done = "True", .classId = "2"});
    AddAssignment(s,
                  {.date = "2026/03/10", .desc = "Cells", .timeLeft = "01 : 30", .type = "Quiz"});
    AddAssignment(s, {.date = "2026/03/10", .desc = "DELETED RECORD"});
    AddAssignment(s, {.date = "2026/03/10", .desc = "Old", .done = "True", .classId = "9"});
    Homework(kRow2);
    EXPECT_EQ(Line(kTue, 0),
              "&nbsp;1:30&nbsp;<a title=\"Quiz: Cells (1:30 Study Time Left)\" "
              "href=\"#top\">Biology</a>");
    EXPECT_EQ(Line(kTue, 1),
              "&nbsp;<font color=\"Silver\">0:00</font>&nbsp;<a title=\"Homework: Old (Done)\" "
              "href=\"#top\"></a>");
    EXPECT_EQ(Line(kTue, 2), "&nbsp;");
    EXPECT_EQ(Line(kTue, 19), "&nbsp;");
    EXPECT_EQ(st.CalendarDayTopText.at(kTue), "&nbsp;1:30&nbsp;Study Left");
    EXPECT_EQ(Line(kWed, 0),
              "&nbsp;<font color=\"Silver\">0:00</font>&nbsp;<a title=\"Homework: Essay (Done)\" "
              "href=\"#top\">English Litera</a>");
    EXPECT_EQ(st.CalendarDayTopText.at(kWed), "&nbsp;");  // only done work: no study left
    EXPECT_EQ(st.CalendarMaxLines, 5);
    EXPECT_EQ(st.CalendarLineGray.at(kTue).at(1), "");
}

// Lines stop at 20 per day, but the top text sums all 25 items: 12:30 is 750 minutes, 30 from
// each.
TEST_F(WeekFillers, ABusyDayKeepsTwentyLinesButCountsAllItsStudyTime) {
    for (int i = 0; i < 25; ++i)
        AddAssignment(s, {.date = "2026/03/10", .desc = QStringLiteral("Part %1").arg(i)});
    Homework(kRow2);
    EXPECT_EQ(st.CalendarMaxLines, 20);
    EXPECT_TRUE(Line(kTue, 19).contains("Part 19"));
    EXPECT_EQ(st.CalendarDayTopText.at(kTue), "&nbsp;12:30&nbsp;Study Left");
}

// Study left adds 99:45 and 2:45 into 102:30, past two hour digits. The task title leaves out
// priority "None" and escapes the type's name; its link text is the description's first 20
// characters. The Thursday event (column 4) has no start time, so its line and title carry only
// spaces around the escaped description.
TEST_F(WeekFillers, RecordTextIsCutThenEscapedAndStudyLeftKeepsEveryHourDigit) {
    AddClass(s, {.id = "3", .name = "English & <Lit> \"A\""});
    AddAssignment(s, {.date = "2026/03/10",
                      .desc = "<script>alert(1)</script> \"x\" & y",
                      .classId = "3",
                      .timeLeft = "99 : 45",
                      .type = "Quiz"});
    AddAssignment(s, {.date = "2026/03/10", .desc = "More", .timeLeft = "02 : 45"});
    Homework(kRow2);
    // The class name's first 14 characters and the title, each escaped after the cut.
    EXPECT_EQ(Line(kTue, 0),
              "&nbsp;99:45&nbsp;<a title=\"Quiz: &lt;script&gt;alert(1)&lt;/script&gt; "
              "&quot;x&quot; &amp; y (99:45 Study Time Left)\" href=\"#top\">English &amp; "
              "&lt;Lit</a>");
    EXPECT_EQ(st.CalendarDayTopText.at(kTue), "&nbsp;102:30&nbsp;Study Left");

    AddType(w.view.types, "Task", "School", "<Lessons>", 0, 0);
    const int task =
        AddTask(s, {.date = "2026/03/11", .type = "School", .desc = "Buy \"paper\" & <ink> today"});
    s.TaskPriority.replace(task, "None");
    s.TaskPercentComplete.replace(task, "0%");
    Tasks(kRow2);
    EXPECT_EQ(Line(kWed, 0),
              "&nbsp;<a title=\"&lt;Lessons&gt;: Buy &quot;paper&quot; &amp; &lt;ink&gt; today - "
              "0% Complete\" href=\"#top\">Buy &quot;paper&quot; &amp; &lt;ink&gt; </a>");

    AddEvent(s, {.date = "2026/03/12", .desc = "A<b>&\"c", .time = "None"});
    Events(kRow2);
    EXPECT_EQ(
        Line(4, 0),
        "&nbsp; <a title=\" A&lt;b&gt;&amp;&quot;c \" href=\"#top\">A&lt;b&gt;&amp;&quot;c</a>");
}

// A time left or a percentage that does not read (negative, from a hand-edited file)
// counts and shows as none, as in the main window.
TEST_F(WeekFillers, OddTimesLeftAndPercentagesShowAsNone) {
    // "-01 : 30" shows as 0:00 and adds nothing, so the study left is Even's 0:30 alone. The odd
    // item is not silvered the way done work is.
    AddAssignment(s, {.date = "2026/03/10", .desc = "Odd", .timeLeft = "-01 : 30"});
    AddAssignment(s, {.date = "2026/03/10", .desc = "Even", .timeLeft = "00 : 30"});
    Homework(kRow2);
    EXPECT_EQ(Line(kTue, 0),
              "&nbsp;0:00&nbsp;<a title=\"Homework: Odd (0:00 Study Time Left)\" "
              "href=\"#top\">Biology</a>");
    EXPECT_EQ(st.CalendarDayTopText.at(kTue), "&nbsp;0:30&nbsp;Study Left");

    const int task = AddTask(s, {.date = "2026/03/11", .desc = "Errand"});
    s.TaskPriority.replace(task, "None");
    s.TaskPercentComplete.replace(task, "-50%");
    Tasks(kRow2);
    EXPECT_EQ(Line(kWed, 0), "&nbsp;<a title=\"Errand - 0% Complete\" href=\"#top\">Errand</a>");
}

// Week row 0 holds February 22 to 28, so February 24 is column 2. Every line of a day outside
// March is marked "gray", empty ones too, including Sunday's column with no items. Refilling row 2
// clears the mark for March 10.
TEST_F(WeekFillers, DaysOfTheNeighbouringMonthAreListedGrey) {
    AddAssignment(s, {.date = "2026/02/24", .desc = "Early"});
    AddTask(s, {.date = "2026/02/24", .desc = "Errand"});
    Homework(0);
    EXPECT_TRUE(Line(kTue, 0).contains("Early"));
    for (std::size_t n : {0, 1, 19})
        EXPECT_EQ(st.CalendarLineGray.at(kTue).at(n), "gray");
    Tasks(0);
    EXPECT_TRUE(Line(kTue, 0).contains("Errand"));
    EXPECT_EQ(st.CalendarLineGray.at(0).at(0), "gray");
    Tasks(kRow2);
    EXPECT_EQ(st.CalendarLineGray.at(kTue).at(0), "");
}

// An open task's title joins the type name, description, "High Priority" and the percentage, and
// its day's top text is "red". A day with only a done task gets "black". The done task's empty
// description shows "New Task" and its title ends "- Done". The undated task and the deleted
// record add no lines.
TEST_F(WeekFillers, TaskLinesAndTheOpenMarker) {
    AddType(w.view.types, "Task", "School", "Classes", 0, 0);
    const int open = AddTask(s, {.date = "2026/03/10", .type = "School", .desc = "Buy goggles"});
    s.TaskPriority.replace(open, "High");
    s.TaskPercentComplete.replace(open, "50%");
    const int done = AddTask(s, {.date = "2026/03/11", .done = "True", .desc = ""});
    s.TaskPriority.replace(done, "None");
    AddTask(s, {.date = "2026/03/11", .dated = "False", .desc = "No deadline"});
    AddTask(s, {.date = "2026/03/11", .desc = "DELETED RECORD"});
    Tasks(kRow2);
    EXPECT_EQ(Line(kTue, 0),
              "&nbsp;<a title=\"Classes: Buy goggles - High Priority - 50% Complete\" "
              "href=\"#top\">Buy goggles</a>");
    EXPECT_EQ(st.CalendarDayTopText.at(kTue), "red");
    EXPECT_EQ(Line(kWed, 0), "&nbsp;<a title=\"New Task - Done\" href=\"#top\">New Task</a>");
    EXPECT_EQ(Line(kWed, 1), "&nbsp;");
    EXPECT_EQ(st.CalendarDayTopText.at(kWed), "black");
}

// Times show as "09:00am", lower case with no space. The untimed event with type "None" and no
// description sorts after the timed ones as "New Event". The 1:15 PM event has no description, so
// its link shows "Personal". The dentist link keeps nine characters. Tuesday runs from E1 at 7:00
// PM down to E7 at 1:00 PM.
TEST_F(WeekFillers, EventsByStartTimeAtMostSix) {
    AddType(w.view.types, "Event", "Personal", "", 0, 0);
    AddEvent(s, {.date = "2026/03/11", .desc = "", .type = "None", .time = "None"});
    AddEvent(s, {.date = "2026/03/11",
                 .desc = "Dentist appointment",
                 .type = "Personal",
                 .time = "9:00 AM"});
    AddEvent(s, {.date = "2026/03/11", .desc = "", .type = "Personal", .time = "1:15 PM"});
    for (int h = 1; h <= 7; ++h)
        AddEvent(s, {.date = "2026/03/10",
                     .desc = QStringLiteral("E%1").arg(h),
                     .time = QStringLiteral("%1:00 PM").arg(8 - h)});
    Events(kRow2);
    EXPECT_EQ(Line(kWed, 0),
              "&nbsp;09:00am <a title=\"09:00am Personal - Dentist appointment \" "
              "href=\"#top\">Dentist a</a>");
    EXPECT_EQ(Line(kWed, 1),
              "&nbsp;01:15pm <a title=\"01:15pm Personal \" href=\"#top\">Personal</a>");
    EXPECT_EQ(Line(kWed, 2), "&nbsp; <a title=\" New Event\" href=\"#top\">New Event</a>");
    // Seven on Tuesday: the six earliest, the latest left out.
    EXPECT_TRUE(Line(kTue, 0).contains(">E7<"));
    EXPECT_TRUE(Line(kTue, 5).contains(">E2<"));
    EXPECT_EQ(Line(kTue, 6), "&nbsp;");
    EXPECT_EQ(st.CalendarMaxLines, 6);
    // The window's rows hold the week's last day, sorted by start time ascending.
    EXPECT_EQ(w.grid.SortColumn, 4);
    EXPECT_EQ(w.grid.SortDirection, 1);
    EXPECT_TRUE(w.rows.EventList.isEmpty());
}

}  // namespace

// Start times in the words of the locale that wrote them show, and order the day, as the
// times they name.
TEST_F(WeekFillers, StartTimesInTheLocalesWords) {
    // The two stored times are in Spanish words, one with a no-break space, and are read as 21:00
    // and 8:15. The lines show them in the locale's medium time, lower case and without spaces.
    // "Early", though added second, comes first.
    testsupport::ScopedLocale spanish{QLocale(QStringLiteral("es_ES"))};
    AddEvent(s, {.date = "2026/03/11", .desc = "Late", .time = QString::fromUtf8("09:00 p. m.")});
    AddEvent(s, {.date = "2026/03/11", .desc = "Early", .time = QString::fromUtf8("08:15 A.\u00a0M.")});
    Events(kRow2);
    const QString morning = platform::FormatMediumTime(QTime(8, 15)).remove(' ').toLower();
    const QString evening = platform::FormatMediumTime(QTime(21, 0)).remove(' ').toLower();
    EXPECT_TRUE(Line(kWed, 0).startsWith("&nbsp;" + morning + " ")) << Line(kWed, 0).toStdString();
    EXPECT_TRUE(Line(kWed, 1).startsWith("&nbsp;" + evening + " ")) << Line(kWed, 1).toStdString();
}
