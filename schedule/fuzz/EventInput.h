#pragma once
// The stored events a fuzz input stands for: up to four events parted by a form feed, each
// its field values in the events file's order (id, date, time, duration, desc, type,
// recurrence, exceptions, parent_id, same_date, repeat_number, repeat_day, repeat_daily,
// end, end_date, reminder, reminder_time, reminder_alarm, reminder_list,
// reminder_currentday, reminder_nextday, reminder_nextalarm, notes), one per line, in
// Windows-1252 as the file holds them. Fields the input does not reach keep the values of
// an armed weekly series, so a short input still makes a complete event.
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <vector>

#include "platform/Codepage.h"
#include "store/Store.h"

namespace fuzzinput {

inline const QStringList& BaseEvent() {
    static const QStringList values = {"12",
                                       "2026/03/02",
                                       "9:00 AM",
                                       "1 Hour",
                                       "Biology",
                                       "TermID1-ClassID4",
                                       "Day",
                                       "",
                                       "",
                                       "False",
                                       "First",
                                       "Day",
                                       "TFTFTFF",
                                       "True",
                                       "2026/06/19",
                                       "True",
                                       "30 Minutes",
                                       "2026/03/02 08:30:00",
                                       "False",
                                       "2026/03/02",
                                       "2026/03/04",
                                       "2026/03/04 08:30:00",
                                       ""};
    return values;
}

constexpr int kMaxEvents = 4;

// Appends the events of the input to the event columns.
inline void AppendEvents(Store& s, const QByteArray& input) {
    const QList<QByteArray> events = input.split('\f');
    for (qsizetype e = 0; e < events.size() && e < kMaxEvents; ++e) {
        QStringList values = BaseEvent();
        const QList<QByteArray> lines = events.at(e).split('\n');
        for (qsizetype i = 0; i < lines.size() && i < values.size(); ++i)
            values[i] = platform::FromCp1252(lines.at(i));
        const std::vector<StoreColumn*> columns = s.columns(Kind::Event);
        for (size_t c = 0; c < columns.size(); ++c)
            columns[c]->append(values.at(qsizetype(c)));
    }
}

}  // namespace fuzzinput
