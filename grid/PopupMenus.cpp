/*
 * Builds the fixed caption and tag lists for each context popup and for the tray menu, and turns a
 * chosen item's tag back into a context and an action. Every list is assembled from Item, which
 * pairs a caption with a tag, and Separator, whose "-" caption and empty tag mark a divider. Each
 * Calendar...PopupTail list starts with a separator, dividing it from the day lines it follows.
 * The dispatcher reads a picked tag through ParsePopupTag and, for a numeric action,
 * PopupTag::row.
 */
#include "grid/PopupMenus.h"

namespace grid {

namespace {

PopupItem Separator() {
    return {QStringLiteral("-"), QString()};
}

PopupItem Item(const char* caption, const char* tag) {
    return {QString::fromLatin1(caption), QString::fromLatin1(tag)};
}

}  // namespace

PopupItems CalendarDayPopupItems() {
    return {Item("Add new assignment...", "homework new"),
            Item("Add new event...", "event new"),
            Item("Add new task...", "task new"),
            Separator(),
            Item("See all assignments...", "homework view"),
            Item("See this day's events...", "event view"),
            Item("See all tasks...", "task view")};
}

PopupItems HomeworkViewPopupItems() {
    return {Item("Add new assignment...", "homework new"),
            Item("Customize colors...", "homework custom"),
            Item("See GPA...", "homework GPA"),
            Separator(),
            Item("See this day's events...", "event view"),
            Item("See all tasks...", "task view"),
            Item("See the Calendar...", "calendar view")};
}

PopupItems TasksViewPopupItems() {
    return {Item("Add new task...", "task new"),
            Item("Customize colors...", "task custom"),
            Separator(),
            Item("See all assignments...", "homework view"),
            Item("See this day's events...", "event view"),
            Item("See the Calendar...", "calendar view")};
}

PopupItems EventsViewPopupItems() {
    return {Item("Add new event...", "event new"),
            Item("Customize colors...", "event custom"),
            Separator(),
            Item("See all assignments...", "homework view"),
            Item("See all tasks...", "task view"),
            Item("See the Calendar...", "calendar view")};
}

PopupItems CalendarHomeworkPopupTail() {
    return {Separator(), Item("Add new assignment...", "homework new"),
            Item("See all assignments...", "homework view"), Item("See GPA...", "homework GPA")};
}

PopupItems CalendarTasksPopupTail() {
    return {Separator(), Item("Add new task...", "task new"),
            Item("See all tasks...", "task view")};
}

PopupItems CalendarEventsPopupTail() {
    return {Separator(), Item("Add new event...", "event new"),
            Item("See this day's events...", "event view")};
}

PopupItems TrayPopupItems(bool windowHiddenOrMinimized) {
    PopupItems items = {Item("Show Popup Reminders...", "tray reminders"), Separator()};
    // The open entry goes between the separator and shutdown, so with true it is item 2 of four;
    // with false the menu has three items.
    if (windowHiddenOrMinimized) items << Item("Open Tarrowquill...", "tray view");
    items << Item("Shutdown Tarrowquill", "tray shutdown");
    return items;
}

int PopupTag::row() const {
    // An empty action, as for a bare "tray" tag, gives 0. Five digits is the most allowed, so
    // toInt below cannot overflow.
    if (action.isEmpty() || action.size() > 5) return 0;
    // A sign or a blank fails here: "-2" and "2 3" both give 0.
    for (const QChar c : action)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
    const int n = action.toInt();
    // A row must fit in 16 bits: "99999" passes the digit check but gives 0 here, as does "32768".
    return n <= 32767 ? n : 0;
}

PopupTag ParsePopupTag(const QString& tag) {
    // Only the first blank splits; later blanks stay in the action, so "task 2 3" gives context
    // "task" and action "2 3".
    const qsizetype blank = tag.indexOf(QLatin1Char(' '));
    // With no blank the whole tag is the context and the action is empty.
    if (blank < 0) return {tag, QString()};
    return {tag.left(blank), tag.mid(blank + 1)};
}

QString PopupLineCaption(const QString& text) {
    // The dots are added to every caption, even a short one: "Short" becomes "Short ...".
    return text.left(75) + QStringLiteral(" ...");
}

}  // namespace grid
