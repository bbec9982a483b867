#pragma once
// The HTML list exports: the rows of one of the main window's lists written into a copy of
// the list's template, one table row per list row, for printing from a web browser.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "export/ExportContext.h"

namespace exports {

enum class ListExport { Homework, Study, Task, Reminder, Event };

// The table row written for each list row: the opening line, one line per cell with the
// marker "INSERT" where the cell's value goes, and the closing line.
struct RowTemplate {
    QString open;
    QStringList cells;
    QString close;
};

struct ListExportSpec {
    QString fileTitle;    // the default file name
    QString dialogTitle;  // the save dialog's title
    QString templateName;
    RowTemplate row;
};
const ListExportSpec& ListExportSpecOf(ListExport which);

// The cell values of every row of the export's row list, in list order, as they stand
// (FillListTemplate escapes them as it puts them in the page).
QList<QStringList> ListExportCells(ListExport which, const Store& store, const ViewRows& rows,
                                   const TypeTable& types);

// The page from the template's lines: every "~" becomes "Created on " and today's long date;
// after each line holding "INSERT" (in any letter case) come all the rows, each cell's value
// escaped for HTML (HtmlEncodeText) so record text shows as typed. The template's own lines
// are copied as they are.
QStringList FillListTemplate(const QStringList& templateLines, const RowTemplate& row,
                             const QList<QStringList>& cells, const QDate& today);

// The whole command: asks for the file, writes the page and opens it.
void ExportListHtml(ListExport which, const ExportContext& context);
void ExportHomeworkListHtml(const ExportContext& context);
void ExportStudyListHtml(const ExportContext& context);
void ExportTaskListHtml(const ExportContext& context);
void ExportReminderListHtml(const ExportContext& context);
void ExportEventListHtml(const ExportContext& context);

// Escapes a text for HTML in place: "&", ">", "<", the double quote, and CR as "<br>".
void HtmlEncodeText(QString& text);
// A text escaped for an HTML attribute in double quotes: "&", ">", "<" and the double
// quote; line breaks stay.
QString HtmlAttributeText(QString text);

}  // namespace exports
