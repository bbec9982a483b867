/*
 * Maps File menu entries to export functions and runs them for the main window. Entries with a
 * fixed target are looked up in one table. The generic list and calendar entries go through a
 * per-mode table keyed by the checked mode entry, and Print Screen is handled on its own. Each
 * recognised export entry is recorded, run with an ExportContext built from the window's store,
 * rows, grid, month and weekday tags, and then followed by a refresh.
 */
#include "mainwindow/ExportCommands.h"

#include <QHash>
#include <QWidget>
#include <array>
#include <functional>

#include "export/CalendarExports.h"
#include "export/ListExports.h"
#include "export/PrintScreen.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/MainGrid.h"

namespace {

using Export = std::function<void(const exports::ExportContext&)>;

// The exports of the hidden entries by the current mode (none in Calendar mode): the mode's
// list, and its calendar (the homework calendar for the modes without one of their own).
struct ModeExports {
    Export list;
    Export calendar;
};
ModeExports ExportsOfMode(const QString& mode) {
    static const QHash<QString, ModeExports> byMode = {
        {QStringLiteral("MenuHomework"),
         {exports::ExportHomeworkListHtml, exports::ExportHomeworkCalendarHtml}},
        {QStringLiteral("MenuTasks"),
         {exports::ExportTaskListHtml, exports::ExportTaskCalendarHtml}},
        {QStringLiteral("MenuEvents"),
         {exports::ExportEventListHtml, exports::ExportEventCalendarHtml}},
        {QStringLiteral("MenuStudySessions"),
         {exports::ExportStudyListHtml, exports::ExportHomeworkCalendarHtml}},
        {QStringLiteral("MenuReminders"),
         {exports::ExportReminderListHtml, exports::ExportHomeworkCalendarHtml}},
    };
    // A mode that is not in the table, such as Calendar, gives a ModeExports whose two functions
    // are both empty.
    return byMode.value(mode);
}

Export EntryExport(const QString& entry, const QString& mode, bool& isExport) {
    static const QHash<QString, Export> fixed = {
        {QStringLiteral("MenuExportListAS"), exports::ExportHomeworkListHtml},
        {QStringLiteral("MenuExportListTA"), exports::ExportTaskListHtml},
        {QStringLiteral("MenuExportCalendarAS"), exports::ExportHomeworkCalendarHtml},
        {QStringLiteral("MenuExportCalendarTA"), exports::ExportTaskCalendarHtml},
        {QStringLiteral("MenuExportCalendarEV"), exports::ExportEventCalendarHtml},
    };
    // Set before the lookups, so every recognised entry counts as an export even when its function
    // is empty.
    isExport = true;
    if (fixed.contains(entry)) return fixed.value(entry);
    if (entry == QLatin1String("MenuExportList")) return ExportsOfMode(mode).list;
    if (entry == QLatin1String("MenuExportCalendar")) return ExportsOfMode(mode).calendar;
    isExport = false;
    return {};
}

}  // namespace

bool ExportMenuCommand(frmMain& w, const QString& entry) {
    if (entry == QLatin1String("MenuPrintScreen")) {
        w.Record(QStringLiteral("MenuPrintScreen_Click"));
        exports::MenuPrintScreen_Click(w);
        return true;
    }
    bool isExport = false;
    const Export run = EntryExport(entry, w.CurrentModeEntry(), isExport);
    // An entry found in neither table is neither recorded nor refreshed.
    if (!isExport) return false;
    w.Record(entry + QStringLiteral("_Click"));
    // An empty function, which is a generic entry in a mode without exports, skips the export but
    // still reaches the refresh below.
    if (run) {
        const std::array<QString, 7> tags = w.WeekdayTags();
        run(exports::ExportContext{w.store, w, w.Rows, w.Grid(), w.Month, tags, &w});
    }
    w.RefreshFor(QStringLiteral("NewRecord"));
    return true;
}
