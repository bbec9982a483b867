#pragma once
// The fixed items of the main window's context popup menus and the tags that tell the
// dispatcher what an item does: a context word ("tray", "calendar", "homework", "task",
// "event"), one blank and an action ("new", "view", "GPA", "custom", "reminders",
// "shutdown", or the number of a row of the list the popup was built from). A separator
// ("-") has no tag.
#include <QList>
#include <QString>

namespace grid {

struct PopupItem {
    QString caption;
    QString tag;
};
using PopupItems = QList<PopupItem>;

PopupItems CalendarDayPopupItems();
PopupItems HomeworkViewPopupItems();
PopupItems TasksViewPopupItems();
PopupItems EventsViewPopupItems();
// The items that follow a calendar day's homework, task or event lines.
PopupItems CalendarHomeworkPopupTail();
PopupItems CalendarTasksPopupTail();
PopupItems CalendarEventsPopupTail();
// The notification-area icon's menu; "Open Tarrowquill..." only while the main window is
// hidden or minimized.
PopupItems TrayPopupItems(bool windowHiddenOrMinimized);

// A tag split at its first blank.
struct PopupTag {
    QString context;
    QString action;
    // The row number of an action that is one (decimal digits, no sign), else 0.
    int row() const;
};
PopupTag ParsePopupTag(const QString& tag);

// A day line's caption: its first 75 characters and " ...".
QString PopupLineCaption(const QString& text);

}  // namespace grid
