#include "mainwindow/ExportCommands.h"

#include <QHash>
#include <QWidget>
#include <functional>

#include "export/CalendarExports.h"
#include "export/ListExports.h"
#include "export/PrintScreen.h"
#include "mainwindow/FrmMain.h"

namespace {

using Export = std::function<void(const exports::ExportContext&)>;

// The exports of the hidden entries by the current mode; none in Calendar mode.
Export CurrentListExport(const QString& mode) {
    static const QHash<QString, Export> byMode = {
        {QStringLiteral("MenuHomework"), exports::ExportHomeworkListHtml},
        {QStringLiteral("MenuTasks"), exports::ExportTaskListHtml},
        {QStringLiteral("MenuEvents"), exports::ExportEventListHtml},
        {QStringLiteral("MenuStudySessions"), exports::ExportStudyListHtml},
        {QStringLiteral("MenuReminders"), exports::ExportReminderListHtml},
    };
    return byMode.value(mode);
}

Export CurrentCalendarExport(const QString& mode) {
    static const QHash<QString, Export> byMode = {
        {QStringLiteral("MenuHomework"), exports::ExportHomeworkCalendarHtml},
        {QStringLiteral("MenuStudySessions"), exports::ExportHomeworkCalendarHtml},
        {QStringLiteral("MenuReminders"), exports::ExportHomeworkCalendarHtml},
        {QStringLiteral("MenuTasks"), exports::ExportTaskCalendarHtml},
        {QStringLiteral("MenuEvents"), exports::ExportEventCalendarHtml},
    };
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
    isExport = true;
    if (fixed.contains(entry)) return fixed.value(entry);
    if (entry == QLatin1String("MenuExportList")) return CurrentListExport(mode);
    if (entry == QLatin1String("MenuExportCalendar")) return CurrentCalendarExport(mode);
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
    if (!isExport) return false;
    w.Record(entry + QStringLiteral("_Click"));
    if (run) {
        std::array<QString, 7> tags;
        for (int i = 0; i < 7; ++i)
            if (QWidget* label = w.Control(QStringLiteral("LabelCalDay"), i))
                tags.at(std::size_t(i)) = label->property("Tag").toString();
        run(exports::ExportContext{w.store, w, w.Rows, w, w.Month, tags, &w});
    }
    w.RefreshFor(QStringLiteral("NewRecord"));
    return true;
}
