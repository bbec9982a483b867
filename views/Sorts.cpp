#include "views/Sorts.h"

#include <QCollator>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

#include "platform/LocaleFormats.h"
#include "schedule/RowCommon.h"
#include "schedule/StoredAmounts.h"
#include "store/Store.h"
#include "store/StoredDates.h"

namespace views {

namespace {

enum class Compare { TextNoCase, TextCode, Number };

// The keys of every row of a list, in build order.
struct Keys {
    Compare how = Compare::Number;
    std::vector<QString> text;
    std::vector<double> number;

    int size() const { return int(how == Compare::Number ? number.size() : text.size()); }
    bool operator==(const Keys&) const = default;
};

// Whether the collator's sort keys order texts as its comparison does: true where it
// collates by the locale (and so without regard to case), false for the "C" locale or a
// collator that cannot make keys, which then compares text by text.
bool SortKeysCollate(const QCollator& collator) {
    if (collator.locale().language() == QLocale::C) return false;
    const QCollatorSortKey a = collator.sortKey(QStringLiteral("a"));
    return a.compare(collator.sortKey(QStringLiteral("B"))) < 0 &&
           a.compare(collator.sortKey(QStringLiteral("A"))) == 0;
}

// The order the exchange sort leaves the rows in, as build positions from 0. Its passes
// exchange neighbours only when they are strictly out of order, so rows with equal keys
// keep their build order in both directions and the result is the one order a stable sort
// by the same keys gives: ascending by `before`, descending by its reverse (a row goes
// first when its key is greater), never the ascending order turned round.
template <class Before>
void StableSortBy(std::vector<int>& order, int direction, Before before) {
    if (direction == 1)
        std::stable_sort(order.begin(), order.end(), before);
    else
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return before(b, a); });
}

std::vector<int> StableOrder(const Keys& keys, int direction) {
    std::vector<int> order(std::size_t(keys.size()));
    std::iota(order.begin(), order.end(), 0);
    switch (keys.how) {
        case Compare::Number:
            StableSortBy(order, direction,
                         [&](int a, int b) { return keys.number[a] < keys.number[b]; });
            break;
        case Compare::TextCode:
            StableSortBy(order, direction, [&](int a, int b) {
                return QString::compare(keys.text[a], keys.text[b], Qt::CaseSensitive) < 0;
            });
            break;
        case Compare::TextNoCase: {
            QCollator collator;
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            if (!SortKeysCollate(collator)) {
                StableSortBy(order, direction, [&](int a, int b) {
                    return collator.compare(keys.text[a], keys.text[b]) < 0;
                });
                break;
            }
            // One collation key per row, made once. The collator puts the empty text before
            // every other text without collating it, so the keys do the same.
            std::vector<QCollatorSortKey> sortKeys;
            sortKeys.reserve(keys.text.size());
            for (const QString& text : keys.text)
                sortKeys.push_back(collator.sortKey(text));
            StableSortBy(order, direction, [&](int a, int b) {
                const bool emptyA = keys.text[a].isEmpty();
                const bool emptyB = keys.text[b].isEmpty();
                if (emptyA || emptyB) return emptyA && !emptyB;
                return sortKeys[a].compare(sortKeys[b]) < 0;
            });
            break;
        }
    }
    return order;
}

// The last sort of one routine. A sort of the same keys in the same direction (a scroll
// step, a wheel notch or a repaint of an unchanged list) takes its order again instead of
// collating and sorting anew; any change of the rows, their keys, the column or the
// direction sorts afresh.
struct SortMemo {
    Keys keys;
    int direction = 0;
    QString locale;
    std::vector<int> order;
};

// The rows' new order for the keys and direction; empty when they stay as built.
const std::vector<int>& RowOrder(SortMemo& memo, Keys&& keys, int direction) {
    static const std::vector<int> none;
    if (keys.size() < 2 || (direction != 1 && direction != 2)) return none;
    const QString locale = keys.how == Compare::TextNoCase ? QLocale().name() : QString();
    if (direction != memo.direction || locale != memo.locale || !(keys == memo.keys)) {
        memo.order = StableOrder(keys, direction);
        memo.keys = std::move(keys);
        memo.direction = direction;
        memo.locale = locale;
    }
    return memo.order;
}

// Puts each list of a set into the new order. A list whose length is not the row count
// does not belong to the rows and is left as it is.
template <class... Lists>
void Reorder(const std::vector<int>& order, Lists&... lists) {
    if (order.empty()) return;
    bool identity = true;
    for (std::size_t i = 0; i < order.size() && identity; ++i)
        identity = order[i] == int(i);
    if (identity) return;
    const auto one = [&order](auto& list) {
        if (list.size() != qsizetype(order.size())) return;
        std::remove_reference_t<decltype(list)> out;
        out.reserve(list.size());
        for (int i : order)
            out.append(list.at(i));
        list = std::move(out);
    };
    (one(lists), ...);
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
    keys.text.reserve(std::size_t(std::max(n, 0)));
    for (int r = 0; r < n; ++r)
        keys.text.push_back(key(r));
    return keys;
}

Keys NumberKeys(int n, const std::function<double(int)>& key) {
    Keys keys;
    keys.number.reserve(std::size_t(std::max(n, 0)));
    for (int r = 0; r < n; ++r) {
        // A number that is no number would compare as neither smaller nor greater than
        // any other; it sorts as 0.
        const double value = key(r);
        keys.number.push_back(std::isnan(value) ? 0 : value);
    }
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
    return NumberKeys(
        n, [&](int r) { return double(ClockAmountMinutes(column[positions.value(r)])); });
}

// A grade without blanks and "%" signs as a number; an empty grade, and one that is none
// (unreadable, negative, out of range: ReadGradeAmount), is -1.
double GradeKey(const QString& grade) {
    return ReadGradeAmount(grade).value_or(-1);
}

}  // namespace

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
    static SortMemo memo;
    Reorder(RowOrder(memo, std::move(keys), direction), rows.HomeworkList, rows.HomeworkListTime,
            rows.HomeworkListForeColor, rows.HomeworkListBackColor, rows.HomeworkListClass);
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
    static SortMemo memo;
    Reorder(RowOrder(memo, std::move(keys), direction), rows.HomeworkList, rows.StudyListTimeIndex,
            rows.StudyListDateIndex, rows.HomeworkListForeColor, rows.HomeworkListBackColor,
            rows.HomeworkListClass);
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
    static SortMemo memo;
    Reorder(RowOrder(memo, std::move(keys), direction), rows.TaskList, rows.TaskListForeColor,
            rows.TaskListBackColor, rows.TaskListTypeName);
}

void SortDayEventsByDuration(const Store& s, EventRows& rows) {
    Keys keys = NumberKeys(int(rows.EventList.size()), [&](int r) {
        return double(UnitAmountMinutes(s.EventDuration[rows.EventList.at(r)]));
    });
    static SortMemo memo;
    Reorder(RowOrder(memo, std::move(keys), 2), rows.EventList, rows.EventListDate,
            rows.EventListForeColor, rows.EventListBackColor, rows.EventListTypeName);
}

void SortDayEventsByBlockOrder(EventRows& rows) {
    Keys keys = NumberKeys(int(rows.EventList.size()),
                           [&](int r) { return double(rows.EventBlockOrder.value(r)); });
    static SortMemo memo;
    Reorder(RowOrder(memo, std::move(keys), 1), rows.EventList, rows.EventListDate,
            rows.EventListForeColor, rows.EventListBackColor, rows.EventListTypeName,
            rows.EventBlockLeft, rows.EventBlockTop, rows.EventBlockRight, rows.EventBlockBottom,
            rows.EventBlockOrder);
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
    static SortMemo memo;
    Reorder(RowOrder(memo, std::move(keys), direction), rows.EventList, rows.EventListDate,
            rows.EventListForeColor, rows.EventListBackColor, rows.EventListTypeName);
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
    static SortMemo memo;
    Reorder(RowOrder(memo, std::move(keys), direction), rows.ReminderListIndex,
            rows.ReminderListKind, rows.ReminderListForeColor, rows.ReminderListBackColor,
            rows.ReminderListClass, rows.ReminderListType, rows.ReminderListDesc,
            rows.ReminderListDays, rows.ReminderListDate);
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
    static SortMemo memo;
    Reorder(RowOrder(memo, std::move(keys), direction), rows.ReminderListID, rows.ReminderListDesc,
            rows.ReminderListType, rows.ReminderListMode, rows.ReminderListTime,
            rows.ReminderListTimeValue, rows.ReminderListForeColor, rows.ReminderListBackColor);
}

}  // namespace views
