#pragma once
// The HTML list exports: the rows of one of the main window's lists written into a copy of
// the list's template, one table row per list row, for printing from a web browser.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "export/ExportContext.h"
#include "export/PageTemplates.h"

namespace exports {

enum class ListExport { Homework, Study, Task, Reminder, Event };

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

// The whole command: asks for the file, writes the page and opens it.
void ExportListHtml(ListExport which, const ExportContext& context);
void ExportHomeworkListHtml(const ExportContext& context);
void ExportStudyListHtml(const ExportContext& context);
void ExportTaskListHtml(const ExportContext& context);
void ExportReminderListHtml(const ExportContext& context);
void ExportEventListHtml(const ExportContext& context);

}  // namespace exports
