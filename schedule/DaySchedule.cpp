#include "schedule/DaySchedule.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/LocaleFormats.h"
#include "platform/Units.h"
#include "schedule/MainViewPort.h"
#include "schedule/StoredAmounts.h"
#include "store/Store.h"

int EventStartSlot(const QString& eventTime) {
    // Every form the program reads as a time of day, in the locale that wrote it or in
    // English, by the one shared reader.
    const QTime t = platform::ParseTimeText(eventTime);
    if (t.isValid()) return (t.hour() * 60 + t.minute()) / 5;
    const qsizetype blank = eventTime.indexOf(QLatin1Char(' '));
    if (blank < 0) return 0;
    const QStringView clock = QStringView(eventTime).left(blank);
    const qsizetype colon = clock.indexOf(QLatin1Char(':'));
    if (colon < 0) return 0;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = clock.left(colon).toInt(&hourOk);
    const int minute = clock.mid(colon + 1).toInt(&minuteOk);
    if (!hourOk || !minuteOk || hour < 0 || hour > 12 || minute < 0 || minute > 59) return 0;
    int slot = (hour == 12 ? 0 : hour * 12) + minute / 5;
    if (QStringView(eventTime).mid(blank + 1) == QLatin1String("PM")) slot += kDaySlots / 2;
    return slot;
}

int EventEndSlot(int start, const QString& eventDuration) {
    // A length that does not read counts as none, and so takes the shortest block.
    const qint64 minutes = UnitAmountMinutes(eventDuration);
    const qint64 extra = std::max<qint64>(5, minutes > 0 ? (minutes - 1) / 5 : 0);
    const qint64 end = start + extra;
    return end >= kDaySlots ? kDaySlots : int(end);
}

void LayoutDaySchedule(const Store& store, const MainViewPort& view, EventRows& rows) {
    rows.EventBlockLeft.clear();
    rows.EventBlockTop.clear();
    rows.EventBlockRight.clear();
    rows.EventBlockBottom.clear();
    rows.EventBlockOrder.clear();

    // First pass: each row takes the first column free over its slots, or a new one. A
    // cell holds the number of the row that occupies it (row + 1), 0 when free.
    using Column = std::array<int, kDaySlots + 1>;
    std::vector<Column> columns(1, Column{});
    const int count = int(rows.EventList.size());
    std::vector<int> starts(count), ends(count);
    for (int r = 0; r < count; ++r) {
        const int k = rows.EventList.at(r);
        const int start = EventStartSlot(store.EventTime.value(k));
        const int end = EventEndSlot(start, store.EventDuration.value(k));
        starts[r] = start;
        ends[r] = end;

        auto isFree = [&](const Column& c) {
            for (int s = start; s <= end; ++s)
                if (c[s] != 0) return false;
            return true;
        };
        int taken = 0;
        while (taken < int(columns.size()) && !isFree(columns[taken]))
            ++taken;
        if (taken == int(columns.size())) columns.push_back(Column{});
        for (int s = start; s <= end; ++s)
            columns[taken][s] = r + 1;
        rows.EventBlockOrder.append(taken);
    }

    // Second pass: the geometry, once the day's number of columns is known.
    const int gridWidth = view.gridScaleWidth();
    const int scrollWidth = view.gridScrollBarWidth();
    const int timeColumn = view.timeColumnWidth();
    const double columnWidth = double(gridWidth - timeColumn - scrollWidth) / columns.size();
    const float right = float(gridWidth - scrollWidth) / platform::kTwipsPerPixel;
    for (int r = 0; r < count; ++r) {
        rows.EventBlockTop.append(starts[r] * kSlotPixels);
        rows.EventBlockBottom.append(ends[r] >= kDaySlots ? kDaySlots * kSlotPixels
                                                          : (ends[r] + 1) * kSlotPixels);
        rows.EventBlockLeft.append((rows.EventBlockOrder.at(r) * columnWidth + timeColumn) /
                                   platform::kTwipsPerPixel);
        rows.EventBlockRight.append(right);
    }
}
