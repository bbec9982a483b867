// The calendar template language over small templates, with week data made up by the test:
// the sections and their markers, the header texts, the day cells of a week row and the
// item lines kept, re-classed or dropped.
#include <gtest/gtest.h>

#include "export/CalendarExports.h"
#include "export/tests/ExportTestHelpers.h"

using namespace exports;

namespace {

// Steps whose week data come from the test: day numbers 1 to 7 plus ten times the row, the
// given top texts, grey flags and item count (each item "r<row>c<col>n<line>").
struct FakeWeek {
    CalendarExport kind = CalendarExport::Homework;
    std::array<QString, 7> top{"&nbsp;", "x", "&nbsp;", "x", "&nbsp;", "x", "&nbsp;"};
    std::array<bool, 7> gray{true, false, false, false, false, false, false};
    int maxLines = 5;
    QStringList calls;

    CalendarSteps Steps() {
        CalendarSteps s;
        s.kind = kind;
        s.buildHeader = [this](CalendarExportState& st) {
            calls << QStringLiteral("header from %1").arg(st.CalendarHeaderIndex);
            for (int i = 0; i < 9; ++i)
                st.CalendarHeaderText.at(std::size_t(i)) = QStringLiteral("H%1").arg(i);
        };
        s.fillDayNumbers = [this](CalendarExportState& st, int first, int last) {
            calls << QStringLiteral("days %1-%2").arg(first).arg(last);
            for (int c = 0; c < 7; ++c)
                st.CalendarDayNumber.at(std::size_t(c)) = QString::number(first / 7 * 10 + c + 1);
        };
        s.fillWeek = [this](CalendarExportState& st, int first, int last) {
            calls << QStringLiteral("week %1-%2").arg(first).arg(last);
            st.CalendarMaxLines = maxLines;
            for (std::size_t c = 0; c < 7; ++c) {
                st.CalendarDayTopText.at(c) = top.at(c);
                for (std::size_t n = 0; n < 20; ++n) {
                    st.CalendarLineText.at(c).at(n) =
                        QStringLiteral("r%1c%2n%3").arg(first / 7).arg(c).arg(n);
                    st.CalendarLineGray.at(c).at(n) = gray.at(c) ? QStringLiteral("gray") : "";
                }
            }
        };
        return s;
    }

    QStringList Fill(const QStringList& lines) {
        CalendarExportState state;
        return FillCalendarTemplate(lines, Steps(), state);
    }
};

QStringList Repeat(const QString& line, int times) {
    QStringList out;
    for (int i = 0; i < times; ++i)
        out << line;
    return out;
}

TEST(CalendarTemplate, HeaderAndFooterSections) {
    FakeWeek week;
    const QStringList out =
        week.Fill({"<html>~", "<!--`header`-->", "<title>~</title><h1>~</h1>", "<p>~</p>",
                   "<p>no placeholder</p>", "<th>~</th>", "<!--`footer`-->", "<p>~ stays</p>"});
    EXPECT_EQ(Vec(out), Vec(QStringList{"<html>~", "<title>H0</title><h1>H0</h1>", "<p>H1</p>",
                                        "<p>no placeholder</p>", "<th>H2</th>", "<p>~ stays</p>"}));
    EXPECT_EQ(Vec(week.calls), Vec(QStringList{"header from 0"}));

    // A second header marker starts the texts again; lines past the ten texts stay as they are.
    QStringList lines{"`header`"};
    lines << Repeat("~", 11) << "`header`"
          << "~";
    const QStringList again = week.Fill(lines);
    ASSERT_EQ(again.size(), 12);
    EXPECT_EQ(again.at(8), "H8");
    EXPECT_EQ(again.at(9), "");  // the tenth text, which no header fills
    EXPECT_EQ(again.at(10), "~");
    EXPECT_EQ(again.at(11), "H0");
}

TEST(CalendarTemplate, MarkerKeys) {
    FakeWeek week;
    week.kind = CalendarExport::Task;
    const QStringList out = week.Fill({"`rows 2`", "<td>~</td>", "`Row 1`", "`row 6`", "`row`",
                                       "`line -1`", "<i>`footer` is the key</i>", "<td>~</td>"});
    // "rows 2" is row 2 (only "row" is compared); a capital R, row 6, a row without a number
    // and a negative line are ordinary lines of the row section.
    EXPECT_EQ(Vec(week.calls), Vec(QStringList{"days 14-20", "week 14-20"}));
    EXPECT_EQ(Vec(out), Vec(QStringList{"<td>21</td>", "`Row 1`", "`row 6`", "`row`", "`line -1`",
                                        "<td>~</td>"}));
}

TEST(CalendarTemplate, HomeworkDayCells) {
    FakeWeek week;
    const QString cell =
        "<td class=xwhite1><span class=xredbg>~`</span> <b class=xwhite2>`~</b></td>";
    QStringList lines{"`row 0`"};
    lines << Repeat(cell, 7) << "<td class=xwhite1>`~ extra</td>";
    const QStringList out = week.Fill(lines);
    ASSERT_EQ(out.size(), 8);
    // Day 0: no study left (black), outside the month (grey).
    EXPECT_EQ(out.at(0),
              "<td class=xgray1><span class=xblackbg>&nbsp;</span> <b class=xgray2>1</b></td>");
    EXPECT_EQ(out.at(1),
              "<td class=xwhite1><span class=xredbg>x</span> <b class=xwhite2>2</b></td>");
    EXPECT_EQ(out.at(6),
              "<td class=xwhite1><span class=xblackbg>&nbsp;</span> <b class=xwhite2>7</b></td>");
    EXPECT_EQ(out.at(7), "<td class=xwhite1>`~ extra</td>");  // the week's seven days are done

    // A cell line whose text between the placeholders is a key is a marker line.
    EXPECT_EQ(Vec(week.Fill({"`row 0`", "<td>~`footer`~</td>", "<td>~`~</td>"})),
              Vec(QStringList{"<td>~`~</td>"}));
}

TEST(CalendarTemplate, TaskAndEventDayCells) {
    FakeWeek week;
    week.kind = CalendarExport::Task;
    week.top = {"black", "red", "red", "red", "red", "red", "black"};
    const QString cell = "<td class=xwhite1><div class=xredbg>~</div></td>";
    QStringList lines{"`row 1`"};
    lines << "<tr class=xredbg>" << cell << cell;
    QStringList out = week.Fill(lines);
    EXPECT_EQ(Vec(out), Vec(QStringList{"<tr class=xblackbg>",
                                        "<td class=xgray1><div class=xblackbg>11</div></td>",
                                        "<td class=xwhite1><div class=xredbg>12</div></td>"}));
    week.kind = CalendarExport::Event;
    out = week.Fill(lines);
    EXPECT_EQ(out.at(2), "<td class=xwhite1><div class=xblackbg>12</div></td>");
}

TEST(CalendarTemplate, ItemLinesUpToTheWeeksBusiestDay) {
    FakeWeek week;
    week.kind = CalendarExport::Task;
    QStringList lines{"`row 0`"};
    for (int n = 0; n < 7; ++n)
        lines << QStringLiteral("`line %1`").arg(n) << "<tr>"
              << Repeat("<td class=xwhite2>~</td>", 7) << "</tr>";
    lines << "`footer`"
          << "end";
    const QStringList out = week.Fill(lines);
    // Lines 0 to 4 (the least kept) with 9 lines each, then the footer.
    ASSERT_EQ(out.size(), 5 * 9 + 1);
    EXPECT_EQ(out.at(1), "<td class=xgray2>r0c0n0</td>");
    EXPECT_EQ(out.at(2), "<td class=xwhite2>r0c1n0</td>");
    EXPECT_EQ(out.at(4 * 9 + 1), "<td class=xgray3>r0c0n4</td>");  // the last kept line
    EXPECT_EQ(out.at(4 * 9 + 2), "<td class=xwhite3>r0c1n4</td>");
    EXPECT_EQ(out.last(), "end");

    week.kind = CalendarExport::Homework;
    week.maxLines = 6;
    const QStringList homework =
        week.Fill({"`row 0`", "`line 5`", "<td class=xwhite3>~</td>", "<td class=xwhite1>~</td>",
                   "`line 6`", "<td class=xwhite3>~</td>"});
    EXPECT_EQ(Vec(homework),
              Vec(QStringList{"<td class=xgray4>r0c0n5</td>", "<td class=xwhite1>r0c1n5</td>"}));
}

TEST(CalendarTemplate, SafeFileTitles) {
    EXPECT_EQ(SafeFileTitle("a*b|c\\d:e\"f<g>h?i/j"), "a b c d e'f g h i j");
    EXPECT_EQ(SafeFileTitle("March Task Calendar.html"), "March Task Calendar.html");
}

TEST(CalendarTemplate, HeaderTextsAndDayNumbers) {
    ExportWindow w;
    CalendarExportState st;
    st.CalendarHeaderIndex = 0;
    BuildCalendarHeader(st, " Event Calendar", QDate(2026, 3, 10), QDate(2026, 2, 1),
                        w.Context().weekdayTags);
    EXPECT_EQ(st.CalendarHeaderIndex, 9);
    EXPECT_EQ(st.CalendarHeaderText.at(0), "March 2026 Event Calendar");
    EXPECT_EQ(st.CalendarHeaderText.at(1), "Created on Sunday, February 1, 2026");
    EXPECT_EQ(st.CalendarHeaderText.at(2), "Sunday");
    EXPECT_EQ(st.CalendarHeaderText.at(8), "Saturday");

    FillCalendarDayNumbers(st, w.month, 35, 41);  // the last week row: March 29 to April 4
    EXPECT_EQ(Vec(QStringList(st.CalendarDayNumber.begin(), st.CalendarDayNumber.end())),
              Vec(QStringList{"29", "30", "31", "1", "2", "3", "4"}));
}

}  // namespace
