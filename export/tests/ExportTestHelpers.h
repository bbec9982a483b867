#pragma once
// The main window as the exports read it, made of plain parts: a store, the schedule tests'
// stand-in for the window, the row lists, the grid's sort state and a month model laid out
// for March 2026 with weeks from Sunday (cell 0 is February 22, cell 7 March 1, cell 41
// April 4).
#include <QDir>
#include <QFileDialog>

#include "calendar/MonthModel.h"
#include "export/ExportContext.h"
#include "grid/GridState.h"
#include "schedule/tests/FakeMainView.h"
#include "schedule/tests/QtTestHelpers.h"
#include "schedule/tests/StoreFixtures.h"
#include "store/Store.h"

struct ExportWindow {
    Store store;
    FakeMainView view;
    ViewRows rows;
    GridState grid;
    MonthModel month;

    ExportWindow() { ShowMonth(QDate(2026, 3, 10)); }

    void ShowMonth(const QDate& day) {
        month.SelectedDate = day;
        month.StartDayofWeek = QStringLiteral("Sunday");
        month.ShownMonth = 0;
        LayOutCalendarMonth(month, day, false, [](const QDate&) {});
        view.selected = day;
    }

    exports::ExportContext Context() {
        return {store,
                view,
                rows,
                grid,
                month,
                {QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                 QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                 QStringLiteral("Saturday")},
                nullptr};
    }
};

// A save-dialog step that chooses the path and confirms.
inline std::function<int(QDialog&)> ChooseFile(const QString& path) {
    return [path](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(path);
        return int(QDialog::Accepted);
    };
}

inline int Cancel(QDialog&) {
    return int(QDialog::Rejected);
}
