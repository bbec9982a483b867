#pragma once
// The template side of the HTML exports, free of widgets: a template file's bytes as lines,
// a page's lines as bytes, the list template's rows and the calendar template language.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace exports {

// The lines of a text in the single-byte code page; CR LF, LF and CR each end a line, and
// a line end at the very end adds no empty line.
QStringList SplitLines(const QByteArray& bytes);

// The page as it is written: each line in the code page followed by CR LF. A character the
// code page cannot hold is written as an HTML character reference ("&#8364;" style), so it
// shows as it was typed.
QByteArray EncodePage(const QStringList& lines);

// The table row a list export writes for each list row: the opening line, one line per cell
// with the marker "INSERT" where the cell's value goes, and the closing line.
struct RowTemplate {
    QString open;
    QStringList cells;
    QString close;
};

// Escapes a text for HTML in place: "&", ">", "<", the double quote, and CR as "<br>".
void HtmlEncodeText(QString& text);
// A text escaped for an HTML attribute in double quotes: "&", ">", "<" and the double
// quote; line breaks stay.
QString HtmlAttributeText(QString text);

// The list page from the template's lines: every "~" becomes "Created on " and today's long
// date; after each line holding "INSERT" (in any letter case) come all the rows, each cell's
// value escaped for HTML (HtmlEncodeText) so record text shows as typed. The template's own
// lines are copied as they are.
QStringList FillListTemplate(const QStringList& templateLines, const RowTemplate& row,
                             const QList<QStringList>& cells, const QDate& today);

// The calendar template language.
//
// A template is copied line by line. A line holding the marker character "`" whose text
// between the first two markers is "header", "footer", "row N" or "line N" is a marker line:
// it starts that section and is not written. Header lines with "~" take the header texts
// (title, creation date, seven weekday names), one per line. Each "row N" runs the week
// filler for week row N (0 to 5) of the month model; its lines take the seven day cells in
// turn, and each "line N" section the item line N of the seven days. The homework template
// marks a day's top text with "~`" and its day number with "`~"; the others use "~" alone.

enum class CalendarExport { Homework, Task, Event };

constexpr int kCalendarColumns = 7;
constexpr int kCalendarLines = 21;  // item lines 0 to 20 of each day; the fillers fill 0 to 19

// The values the template language, the header builder, the day numbers and the week
// fillers share during one export.
struct CalendarExportState {
    std::array<QString, 10> CalendarHeaderText;
    int CalendarHeaderIndex = 0;
    std::array<QString, kCalendarColumns> CalendarDayNumber;
    std::array<QString, kCalendarColumns> CalendarDayTopText;
    std::array<std::array<QString, kCalendarLines>, kCalendarColumns> CalendarLineText;
    std::array<std::array<QString, kCalendarLines>, kCalendarColumns> CalendarLineGray;
    int CalendarRowNumber = 0;
    int CalendarLineNumber = 0;
    int CalendarLineColumn = 0;
    int CalendarMaxLines = 0;
};

// What the template language runs at its marker lines.
struct CalendarSteps {
    CalendarExport kind = CalendarExport::Homework;
    std::function<void(CalendarExportState&)> buildHeader;
    // Both take the first and last cell of the week row: N x 7 and N x 7 + 6.
    std::function<void(CalendarExportState&, int, int)> fillDayNumbers;
    std::function<void(CalendarExportState&, int, int)> fillWeek;
};

// The page from the template's lines.
QStringList FillCalendarTemplate(const QStringList& templateLines, const CalendarSteps& steps,
                                 CalendarExportState& state);

// The header texts from CalendarHeaderIndex on: the month and year of the selected day with
// the title ending, "Created on " and today's long date, then the seven weekday tags.
void BuildCalendarHeader(CalendarExportState& state, const QString& titleEnding,
                         const QDate& selectedDate, const QDate& today,
                         const std::array<QString, 7>& weekdayTags);

}  // namespace exports
