#include "views/Sorts.h"

#include <QCollator>
#include <QTime>
#include <functional>
#include <vector>

#include "platform/LocaleFormats.h"
#include "schedule/ReminderForms.h"
#include "schedule/RowCommon.h"
#include "store/Store.h"
#include "store/StoredDates.h"

namespace views {

namespace {

enum class Compare { TextNoCase, TextCode, Number };

// The keys of every row of a list, in row order; moved along with the rows.
struct Keys {
    Compare how = Compare::Number;
    std::vector<QString> text;
    std::vector<double> number;

    int size() const { return int(how == Compare::Number ? number.size() : text.size()); }
    void swap(int a, int b) {
        if (how == Compare::Number)
            std::swap(number[a], number[b]);
        else
            std::swap(text[a], text[b]);
    }
};

int CompareKeys(const Keys& keys, const QCollator& collator, int a, int b) {
    switch (keys.how) {
        case Compare::TextNoCase:
            return collator.compare(keys.text[a], keys.text[b]);
        case Compare::TextCode:
            return QString::compare(keys.text[a], keys.text[b], Qt::CaseSensitive);
        case Compare::Number:
            break;
    }
    return keys.number[a] < keys.number[b] ? -1 : (keys.number[a] > keys.number[b] ? 1 : 0);
}

// Passes over the whole list until one exchanges nothing; a pair is exchanged when it is
// strictly out of order for the direction. swapRows takes the upper row's position from 1.
void ExchangeSort(Keys& keys, int direction, const std::function<void(int)>& swapRows) {
    const int n = keys.size();
    if (n < 2 || (direction != 1 && direction != 2)) return;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 0; i + 1 < n; ++i) {
            const int order = CompareKeys(keys, collator, i, i + 1);
            if (direction == 1 ? order > 0 : order < 0) {
                swapRows(i + 1);
                keys.swap(i, i + 1);
                exchanged = true;
            }
        }
    }
}

// Exchanges rows i and i + 1 (from 1) of each list, in the order given.
template <class... Lists>
void SwapAt(int i, Lists&... lists) {
    const auto one = [i](auto& list) {
        if (i >= 1 && i < list.size()) list.swapItemsAt(i - 1, i);
    };
    (one(lists), ...);
}

Keys TextKeys(Compare how, int n, const std::function<QString(int)>& key) {
    Keys keys;
    keys.how = how;
    for (int r = 0; r < n; ++r)
        keys.text.push_back(key(r));
    return keys;
}

Keys NumberKeys(int n, const std::function<double(int)>& key) {
    Keys keys;
    for (int r = 0; r < n; ++r)
        keys.number.push_back(key(r));
    return keys;
}

// Keys read from a store column at each row's record.
Keys RecordText(Compare how, const QList<int>& records, const StoreColumn& column) {
    return TextKeys(how, int(records.size()), [&](int r) { return column[records.at(r)]; });
}

// Keys that are a row list's own texts.
Keys ListText(const QStringList& list, int n) {
    return TextKeys(Compare::TextNoCase, n, [&](int r) { return list.value(r); });
}

// Case-insensitive text keys where a row without a value takes a stand-in chosen by the
// direction, one that puts such rows after the others whichever way the list is sorted.
Keys TextKeysWithoutLast(int n, bool ascending, const QString& ascendingStandIn,
                         const QString& descendingStandIn, const std::function<QString(int)>& key,
                         const std::function<bool(const QString&)>& isWithout) {
    return TextKeys(Compare::TextNoCase, n, [&](int r) {
        const QString text = key(r);
        if (!isWithout(text)) return text;
        return ascending ? ascendingStandIn : descendingStandIn;
    });
}

// A row without a type: no display name, or the name "None".
bool IsWithoutType(const QString& name) {
    return name.isEmpty() || name == QLatin1String("None");
}

bool IsNone(const QString& text) {
    return text == QLatin1String("None");
}

// A stored date as a day number; a text that is no date sorts before every date.
double DateKey(const QString& text) {
    const QDate d = ParseStoredDate(text);
    return d.isValid() ? double(d.toJulianDay()) : -1e18;
}

double DateKey(const QDate& d) {
    return d.isValid() ? double(d.toJulianDay()) : -1e18;
}

// Keys of stored dates at the rows' positions of another list (records or sessions).
Keys RecordDate(const QList<int>& positions, int n, const StoreColumn& column) {
    return NumberKeys(n, [&](int r) { return DateKey(column[positions.value(r)]); });
}

// Keys of "hh : mm" texts in minutes at the rows' positions of another list.
Keys RecordMinutes(const QList<int>& positions, int n, const StoreColumn& column) {
    return NumberKeys(n,
                      [&](int r) { return double(HoursMinutesText(column[positions.value(r)])); });
}

// A grade without blanks and "%" signs as a number; an empty or unreadable grade is -1.
double GradeKey(const QString& grade) {
    QString text = grade.trimmed();
    text.remove(QLatin1Char('%'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : -1;
}

}  // namespace

double DurationMinutes(const QString& eventDuration) {
    return AmountUnitMinutes(eventDuration, Qt::CaseSensitive);
}

void SwapHomeworkRows(HomeworkRows& rows, int i) {
    SwapAt(i, rows.HomeworkList, rows.HomeworkListTime, rows.HomeworkListForeColor,
           rows.HomeworkListBackColor, rows.HomeworkListClass);
}

void SwapStudyRows(ViewRows& rows, int i) {
    SwapAt(i, rows.HomeworkList, rows.StudyListTimeIndex, rows.StudyListDateIndex,
           rows.HomeworkListForeColor, rows.HomeworkListBackColor, rows.HomeworkListClass);
}

void SwapTaskRows(TaskRows& rows, int i) {
    SwapAt(i, rows.TaskList, rows.TaskListForeColor, rows.TaskListBackColor, rows.TaskListTypeName);
}

void SwapEventRows(EventRows& rows, int i) {
    SwapAt(i, rows.EventList, rows.EventListDate, rows.EventListForeColor, rows.EventListBackColor,
           rows.EventListTypeName);
}

void SwapEventBlocks(EventRows& rows, int i) {
    SwapAt(i, rows.EventBlockLeft, rows.EventBlockTop, rows.EventBlockRight, rows.EventBlockBottom,
           rows.EventBlockOrder);
}

void SwapReminderRows(ReminderRows& rows, int i) {
    SwapAt(i, rows.ReminderListIndex, rows.ReminderListKind, rows.ReminderListForeColor,
           rows.ReminderListBackColor, rows.ReminderListClass, rows.ReminderListType,
           rows.ReminderListDesc, rows.ReminderListDays, rows.ReminderListDate);
}

void SortHomeworkList(const Store& s, HomeworkRows& rows, int column, int direction) {
    const QList<int>& records = rows.HomeworkList;
    const int n = int(records.size());
    using C = Compare;
    Keys keys;
    switch (column) {
        case 1:
            keys = RecordText(C::TextNoCase, records, s.AssignmentReminder);
            break;
        case 2:
            keys = RecordText(C::TextCode, records, s.AssignmentPriority);
            break;
        case 3:
            keys = ListText(rows.HomeworkListClass, n);
            break;
        case 4:
            keys = RecordText(C::TextNoCase, records, s.AssignmentType);
            break;
        case 5:
            keys = TextKeys(C::TextNoCase, n, [&](int r) {
                const QString desc = s.AssignmentDesc[records.at(r)];
                return desc.isEmpty() ? QStringLiteral("New Assignment") : desc;
            });
            break;
        case 6:
            keys = RecordMinutes(records, n, s.AssignmentTimeLeft);
            break;
        case 7:
            keys = RecordDate(records, n, s.AssignmentDate);
            break;
        case 8:
            keys = RecordText(C::TextCode, records, s.AssignmentDone);
            break;
        case 9:
            keys = NumberKeys(n, [&](int r) { return GradeKey(s.AssignmentGrade[records.at(r)]); });
            break;
        default:
            return;
    }
    ExchangeSort(keys, direction, [&](int i) { SwapHomeworkRows(rows, i); });
}

void SortStudyList(const Store& s, ViewRows& rows, int column, int direction) {
    const QList<int>& records = rows.HomeworkList;
    const int n = int(records.size());
    using C = Compare;
    Keys keys;
    switch (column) {
        case 1:
            keys = ListText(rows.HomeworkListClass, n);
            break;
        case 2:
            keys = RecordText(C::TextNoCase, records, s.AssignmentType);
            break;
        case 3:
            keys = RecordText(C::TextNoCase, records, s.AssignmentDesc);
            break;
        case 4:
            keys = RecordText(C::TextNoCase, records, s.AssignmentPriority);
            break;
        case 5:
            keys = RecordMinutes(rows.StudyListTimeIndex, n, s.StudySessionTime);
            break;
        case 6:
            keys = RecordDate(rows.StudyListDateIndex, n, s.StudySessionDate);
            break;
        case 7:
            keys = RecordDate(records, n, s.AssignmentDate);
            break;
        default:
            return;
    }
    ExchangeSort(keys, direction, [&](int i) { SwapStudyRows(rows, i); });
}

void SortTaskList(const Store& s, TaskRows& rows, int column, int direction) {
    const int n = int(rows.TaskList.size());
    const bool up = direction == 1;
    auto record = [&](int r) { return rows.TaskList.at(r); };
    using C = Compare;
    Keys keys;
    switch (column) {
        case 1:
            keys = RecordText(C::TextNoCase, rows.TaskList, s.TaskReminder);
            break;
        case 2:
            keys = TextKeys(C::TextNoCase, n, [&](int r) {
                const QString desc = s.TaskDesc[record(r)];
                return desc.isEmpty() ? QStringLiteral("New Task") : desc;
            });
            break;
        case 3:
            keys = TextKeysWithoutLast(
                n, up, QStringLiteral("zzzzzz"), QStringLiteral("aaaaa"),
                [&](int r) { return rows.TaskListTypeName.value(r); }, IsWithoutType);
            break;
        case 4:
            keys = TextKeysWithoutLast(
                n, up, QStringLiteral("z"), QStringLiteral("a"),
                [&](int r) { return s.TaskPriority[record(r)]; }, IsNone);
            break;
        case 5:
            keys = NumberKeys(n, [&](int r) {
                // A task without a date, or with a date that does not read, goes last.
                const int k = record(r);
                const QDate date = s.TaskDateExists[k] == QLatin1String("True")
                                       ? ParseStoredDate(s.TaskDate[k])
                                       : QDate();
                if (date.isValid()) return DateKey(date);
                return DateKey(up ? QDate(3100, 12, 31) : QDate(1600, 1, 1));
            });
            break;
        case 6:
            keys = RecordText(C::TextCode, rows.TaskList, s.TaskDone);
            break;
        default:
            return;
    }
    ExchangeSort(keys, direction, [&](int i) { SwapTaskRows(rows, i); });
}

void SortDayEventsByDuration(const Store& s, EventRows& rows) {
    Keys keys = NumberKeys(int(rows.EventList.size()), [&](int r) {
        return DurationMinutes(s.EventDuration[rows.EventList.at(r)]);
    });
    ExchangeSort(keys, 2, [&](int i) { SwapEventRows(rows, i); });
}

void SortDayEventsByBlockOrder(EventRows& rows) {
    Keys keys = NumberKeys(int(rows.EventList.size()),
                           [&](int r) { return double(rows.EventBlockOrder.value(r)); });
    ExchangeSort(keys, 1, [&](int i) {
        SwapEventRows(rows, i);
        SwapEventBlocks(rows, i);
    });
}

void SortEventList(const Store& s, EventRows& rows, int column, int direction) {
    const int n = int(rows.EventList.size());
    const bool up = direction == 1;
    auto record = [&](int r) { return rows.EventList.at(r); };
    using C = Compare;
    Keys keys;
    switch (column) {
        case 1:
            keys = RecordText(C::TextNoCase, rows.EventList, s.EventDesc);
            break;
        case 2:
            keys = TextKeysWithoutLast(
                n, up, QStringLiteral("zzzzz"), QStringLiteral("aaaaa"),
                [&](int r) { return rows.EventListTypeName.value(r); }, IsWithoutType);
            break;
        case 3:
            keys = NumberKeys(n, [&](int r) { return DateKey(rows.EventListDate.value(r)); });
            break;
        case 4:
            keys = NumberKeys(n, [&](int r) {
                // The time of day to the minute; a date alone is midnight; no time at all
                // comes last.
                const QString text = s.EventTime[record(r)];
                const QTime time = platform::ParseTimeText(text);
                if (time.isValid()) return double(time.hour() * 60 + time.minute());
                if (ReadDateText(text).isValid()) return 0.0;
                return up ? 23.0 * 60 + 59 : 0.0;
            });
            break;
        case 5:
            keys = TextKeysWithoutLast(
                n, up, QStringLiteral("z"), QStringLiteral("a"),
                [&](int r) { return s.EventRecurrence[record(r)]; }, IsNone);
            break;
        default:
            return;
    }
    ExchangeSort(keys, direction, [&](int i) { SwapEventRows(rows, i); });
}

void SortReminderList(ReminderRows& rows, int column, int direction) {
    const int n = int(rows.ReminderListIndex.size());
    const bool up = direction == 1;
    Keys keys;
    switch (column) {
        case 1:
            keys = ListText(rows.ReminderListKind, n);
            break;
        case 2:
            keys = TextKeysWithoutLast(
                n, up, QString(10, QLatin1Char('z')), QString(10, QLatin1Char(' ')),
                [&](int r) { return rows.ReminderListClass.value(r); },
                [](const QString& name) { return name.isEmpty(); });
            break;
        case 3:
            keys = ListText(rows.ReminderListType, n);
            break;
        case 4:
            keys = ListText(rows.ReminderListDesc, n);
            break;
        case 5:
            keys = NumberKeys(n, [&](int r) { return double(rows.ReminderListDays.value(r)); });
            break;
        case 6:
            keys = NumberKeys(n, [&](int r) { return DateKey(rows.ReminderListDate.value(r)); });
            break;
        default:
            return;
    }
    ExchangeSort(keys, direction, [&](int i) { SwapReminderRows(rows, i); });
}

void SwapPopupReminderRows(PopupReminderRows& rows, int i) {
    SwapAt(i, rows.ReminderListID, rows.ReminderListDesc, rows.ReminderListType,
           rows.ReminderListMode, rows.ReminderListTime, rows.ReminderListTimeValue,
           rows.ReminderListForeColor, rows.ReminderListBackColor);
}

void SortPopupReminders(PopupReminderRows& rows, int column, int direction) {
    const int n = rows.count();
    Keys keys;
    switch (column) {
        case 1:
            keys = ListText(rows.ReminderListMode, n);
            break;
        case 2:
            keys = ListText(rows.ReminderListType, n);
            break;
        case 3:
            keys = ListText(rows.ReminderListDesc, n);
            break;
        case 4:
            keys =
                NumberKeys(n, [&](int r) { return double(rows.ReminderListTimeValue.value(r)); });
            break;
        default:
            return;
    }
    ExchangeSort(keys, direction, [&](int i) { SwapPopupReminderRows(rows, i); });
}

}  // namespace views
