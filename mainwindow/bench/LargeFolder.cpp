/*
 * Builds a large, reproducible data folder for benchmarks: ten terms of six classes each, 500
 * assignments per term, 5000 tasks and 5000 events, plus a preferences file that names the last
 * term. Records are appended column by column into a Store through member pointers, and then
 * written out with the store's save functions. Assignments are emptied and saved once per term
 * with CurrentTermID set; terms, classes, tasks and events are saved once. One seeded Dice
 * supplies every random choice in a set call order, so the same folder comes out on each run as
 * long as that order is kept.
 */
#include "mainwindow/bench/LargeFolder.h"

#include <QDir>
#include <initializer_list>
#include <random>
#include <utility>

#include "mainwindow/Preferences.h"
#include "schedule/TypeTableInit.h"
#include "store/DataFiles.h"
#include "store/Store.h"
#include "store/StoredDates.h"

namespace bench {

namespace {

// kTerms also sets the current term: CurrentTermName, the events' current-term block and TermStart
// all count from it.
constexpr int kTerms = 10;
constexpr int kClassesPerTerm = 6;
constexpr int kAssignmentsPerTerm = 500;
constexpr int kTasks = 5000;
// This is a total. The last loop of AddEvents fills up to this id after the class, busy-day and
// study blocks, which give 60 + 560 + 300 = 920 events.
constexpr int kEvents = 5000;

// The folder's constant "today". The done chances, the task and event date spreads and BenchNow
// all hang on it.
const QDate kToday(2026, 3, 10);

using Field = std::pair<StoreColumn Store::*, QString>;

// Appends one record of the kind: the named fields get their values, every other column
// of the kind the empty text, so the columns stay aligned.
void Append(Store& s, Kind kind, std::initializer_list<Field> fields) {
    std::vector<StoreColumn*> columns = s.columns(kind);
    // Each column of the kind gets exactly one append, either the named value or empty text, so
    // all columns keep the same length. A field whose column is not of this kind matches no column
    // and is dropped.
    for (StoreColumn* c : columns) {
        QString value;
        for (const Field& f : fields)
            if (&(s.*f.first) == c) value = f.second;
        c->append(value);
    }
}

QString Date(const QDate& d) {
    return FormatStoredDate(d);
}

QString Flag(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

// 90 minutes gives "01 : 30", with both parts padded to two digits.
QString HoursMinutes(int minutes) {
    return QStringLiteral("%1 : %2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString Notes(int i) {
    return QStringLiteral(
               "Notes for record %1: bring the workbook and the calculator.\r\n"
               "Chapters 4 to 6, questions 1-20 odd.")
        .arg(i);
}

// Deterministic choices, so every run builds the same folder.
struct Dice {
    // The seed is a constant, and std::mt19937's sequence is set by the standard, so the same
    // calls give the same numbers on every run.
    std::mt19937 engine{20260310};
    // Takes the raw 32-bit output modulo n. n must be above 0.
    int below(int n) { return int(engine() % unsigned(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T, std::size_t N>
    const T& pick(const T (&items)[N]) {
        // N comes from the array's own type, so a pick always stays inside the array.
        return items[below(int(N))];
    }
};

// A name of a few words: varied first words and letter case, so that sorts by name see
// many different keys and many ties.
QString Phrase(Dice& dice) {
    static const char* const verbs[] = {"Read",  "write", "Finish", "call",   "Buy",   "plan",
                                        "Clean", "email", "Study",  "review", "Print", "fix"};
    static const char* const things[] = {"the report", "Chapter 4", "groceries", "Mom",
                                         "the essay",  "bike",      "notes",     "flashcards",
                                         "LAB sheet",  "slides",    "forms",     "room"};
    QString text = QString::fromLatin1(dice.pick(verbs)) + QLatin1Char(' ') +
                   QString::fromLatin1(dice.pick(things));
    // About 40 % of phrases get a number from 0 to 49 added. About 5 % are then upper-cased whole,
    // number included.
    if (dice.chance(40)) text += QStringLiteral(" %1").arg(dice.below(50));
    if (dice.chance(5)) text = text.toUpper();
    return text;
}

QString TimeOfDay(int halfHours) {
    // halfHours counts from midnight in half hours and wraps past a day: 27 gives "1:30 PM", and
    // 48 wraps to "12:00 AM".
    const int hour = halfHours / 2 % 24;
    const int h12 = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(h12)
        .arg(halfHours % 2 ? QStringLiteral("30") : QStringLiteral("00"))
        .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QDate TermStart(int term) {
    // Term kTerms starts on the constant date, and each earlier term starts 182 days before the
    // next, so term 1 lies 9 × 182 = 1638 days back.
    return QDate(2026, 1, 12).addDays(-182 * (kTerms - term));
}

QDate TermEnd(int term) {
    // A term ends 145 days after its start, which leaves a gap before the next term begins 182
    // days on.
    return TermStart(term).addDays(145);
}

void AddTermsAndClasses(Store& s) {
    static const char* const classes[] = {"Biology", "algebra II", "World History",
                                          "English", "Chemistry",  "Spanish"};
    for (int t = 1; t <= kTerms; ++t) {
        Append(s, Kind::Term,
               {{&Store::TermID, QString::number(t)},
                {&Store::TermName, QStringLiteral("Term %1").arg(t)},
                {&Store::TermStart, Date(TermStart(t))},
                {&Store::TermEnd, Date(TermEnd(t))}});
        for (int c = 1; c <= kClassesPerTerm; ++c)
            Append(s, Kind::Class,
                   {{&Store::ClassID, QString::number(t * 10 + c)},
                    {&Store::ClassTerm, QString::number(t)},
                    {&Store::ClassName, QString::fromLatin1(classes[c - 1])},
                    {&Store::ClassCredits, QStringLiteral("3")},
                    {&Store::ClassForeColor, QString::number(c * 40)},
                    {&Store::ClassBackColor, QString::number(0xE0E0FF - c * 0x101010)},
                    {&Store::ClassNotes, Notes(c)}});
    }
}

void AddAssignments(Store& s, int term, Dice& dice) {
    static const char* const types[] = {"Homework", "Reading", "Test", "Quiz", "Project", "Lab"};
    const QDate start = TermStart(term);
    const int days = int(start.daysTo(TermEnd(term)));
    for (int a = 1; a <= kAssignmentsPerTerm; ++a) {
        // below(days + 1) includes the last day, so due dates run from the term's start through
        // its end.
        const QDate due = start.addDays(dice.below(days + 1));
        // Work due before today is mostly done (85 %); later work is rarely done (10 %).
        const bool done = due < kToday ? dice.chance(85) : dice.chance(10);
        // Estimates run from 15 to 180 minutes in steps of 15. Unfinished work keeps half of its
        // estimate as time left.
        const int estimate = 15 * (1 + dice.below(12));
        const QString desc = dice.chance(3) ? QString() : Phrase(dice);
        const bool reminder = dice.chance(30);
        // The elements of a braced list are evaluated in order, so the dice calls inside it run in
        // the written order on each run.
        Append(
            s, Kind::Assignment,
            {{&Store::AssignmentID, QString::number(a)},
             {&Store::AssignmentClass, QString::number(term * 10 + 1 + dice.below(6))},
             {&Store::AssignmentDate, Date(due)},
             {&Store::AssignmentDesc, desc},
             {&Store::AssignmentType, QString::fromLatin1(dice.pick(types))},
             {&Store::AssignmentPriority, Flag(dice.chance(20))},
             {&Store::AssignmentEstTime, HoursMinutes(estimate)},
             {&Store::AssignmentTimeLeft, HoursMinutes(done ? 0 : estimate / 2)},
             {&Store::AssignmentPercentComplete, done ? "100%" : "50%"},
             {&Store::AssignmentDone, Flag(done)},
             {&Store::AssignmentScore, done ? QString::number(dice.below(21)) : QString()},
             {&Store::AssignmentTotal, done ? QStringLiteral("20") : QString()},
             {&Store::AssignmentGrade,
              done && dice.chance(70) ? QStringLiteral("%1%").arg(50 + dice.below(51)) : QString()},
             {&Store::AssignmentReminder, Flag(reminder)},
             {&Store::AssignmentReminderDate, Date(due.addDays(-1))},
             {&Store::AssignmentReminderTime, QStringLiteral("09:00 AM")},
             {&Store::AssignmentReminderAlarm, Date(due.addDays(-1)) + " 09:00:00"},
             {&Store::AssignmentReminderList, QStringLiteral("False")},
             {&Store::AssignmentNotes, Notes(a)}});
    }
}

void AddTasks(Store& s, Dice& dice) {
    static const char* const types[] = {"School", "Home",       "Personal", "Friends", "Family",
                                        "Work",   "Recreation", "Project",  "Idea",    "None"};
    static const char* const priorities[] = {"High", "Medium", "Low", "None"};
    for (int i = 1; i <= kTasks; ++i) {
        const bool dated = !dice.chance(15);
        // Dates fall from 360 days before today to 179 days after it.
        const QDate date = kToday.addDays(dice.below(540) - 360);
        // Only dated tasks can carry a reminder, yet undated tasks still fill every date column.
        const bool reminder = dated && dice.chance(20);
        Append(s, Kind::Task,
               {{&Store::TaskID, QString::number(i)},
                {&Store::TaskDate, Date(date)},
                {&Store::TaskDesc, dice.chance(2) ? QString() : Phrase(dice)},
                {&Store::TaskDateExists, Flag(dated)},
                {&Store::TaskType, QString::fromLatin1(dice.pick(types))},
                {&Store::TaskPriority, QString::fromLatin1(dice.pick(priorities))},
                {&Store::TaskPercentComplete, QStringLiteral("0%")},
                {&Store::TaskDone, Flag(date < kToday ? dice.chance(80) : dice.chance(10))},
                {&Store::TaskReminder, Flag(reminder)},
                {&Store::TaskReminderDate, Date(date)},
                {&Store::TaskReminderTime, QStringLiteral("08:00 AM")},
                {&Store::TaskReminderAlarm, Date(date) + " 08:00:00"},
                {&Store::TaskReminderList, QStringLiteral("False")},
                {&Store::TaskNotes, Notes(i)}});
    }
}

// The defaults describe a one-time event; the recurring blocks override the recurrence, the daily
// pattern and the end.
struct EventShape {
    QDate date;
    QString time;
    QString duration;
    QString desc;
    QString type;
    QString recurrence = QStringLiteral("None");
    QString daily = QStringLiteral("FFFFFFF");
    bool sameDate = true;
    QString number = QStringLiteral("First");
    QString day = QStringLiteral("Day");
    QDate end;
    QString exceptions;
    bool reminder = false;
};

void AddEvent(Store& s, int id, const EventShape& e) {
    Append(s, Kind::Event,
           {{&Store::EventID, QString::number(id)},
            {&Store::EventDate, Date(e.date)},
            {&Store::EventTime, e.time},
            {&Store::EventDuration, e.duration},
            {&Store::EventDesc, e.desc},
            {&Store::EventType, e.type},
            {&Store::EventRecurrence, e.recurrence},
            {&Store::EventExceptions, e.exceptions},
            {&Store::EventSameDate, Flag(e.sameDate)},
            {&Store::EventRepeatNumber, e.number},
            {&Store::EventRepeatDay, e.day},
            {&Store::EventRepeatDaily, e.daily},
            {&Store::EventEnd, Flag(e.end.isValid())},
            {&Store::EventEndDate, e.end.isValid() ? Date(e.end) : QString()},
            {&Store::EventReminder, Flag(e.reminder)},
            {&Store::EventReminderTime, QStringLiteral("30 Minutes")},
            {&Store::EventReminderAlarm, Date(e.date) + " 08:30:00"},
            {&Store::EventReminderList, QStringLiteral("False")},
            {&Store::EventReminderCurrentDay, Date(e.date)},
            {&Store::EventReminderNextDay, Date(e.date)},
            {&Store::EventReminderNextAlarm, Date(e.date) + " 08:30:00"},
            {&Store::EventNotes, Notes(id)}});
}

void AddEvents(Store& s, Dice& dice) {
    static const char* const types[] = {"Birthday", "Holiday", "School",     "Home", "Personal",
                                        "Friends",  "Family",  "Recreation", "Work", "None"};
    static const char* const durations[] = {"30 Minutes", "45 Minutes", "1 Hour",
                                            "1.5 Hours",  "2 Hours",    "3 Hours"};
    static const char* const patterns[] = {"TFTFTFF", "FTFTFFF", "TTTTTFF", "FFFFFTT"};
    static const char* const numbers[] = {"First", "Second", "Third", "Fourth", "Last"};
    static const char* const weekdays[] = {"Day", "Monday", "Wednesday", "Friday"};
    const QDate termStart = TermStart(kTerms);
    const QDate termEnd = TermEnd(kTerms);
    int id = 0;
    // Class meetings of every term, weekly on the class's days through the term.
    for (int t = 1; t <= kTerms; ++t)
        for (int c = 1; c <= kClassesPerTerm; ++c) {
            EventShape e;
            e.date = TermStart(t);
            // 16 + 2c puts class 1 at 9:00 AM and class 6 at 2:00 PM, one hour apart.
            e.time = TimeOfDay(16 + 2 * c);
            e.duration = QStringLiteral("1 Hour");
            e.desc = QStringLiteral("Class meeting");
            e.type = QStringLiteral("TermID%1-ClassID%2").arg(t).arg(t * 10 + c);
            e.recurrence = QStringLiteral("Day");
            // c % 4 picks one of four patterns, so classes 1 and 5 share one.
            e.daily = QString::fromLatin1(patterns[c % 4]);
            e.end = TermEnd(t);
            AddEvent(s, ++id, e);
        }
    // Busy days: the benchmarks' day and the two weeks after it hold dozens of events each.
    for (int d = 0; d < 14; ++d)
        for (int k = 0; k < 40; ++k) {
            EventShape e;
            e.date = kToday.addDays(d);
            // About 5 % of these events have no time; the rest fall from 6:00 AM to 5:30 PM.
            e.time = dice.chance(5) ? QStringLiteral("None") : TimeOfDay(12 + dice.below(24));
            e.duration = QString::fromLatin1(dice.pick(durations));
            e.desc = Phrase(dice);
            e.type = dice.chance(20) ? QStringLiteral("Study Time")
                                     : QString::fromLatin1(dice.pick(types));
            e.reminder = dice.chance(30);
            AddEvent(s, ++id, e);
        }
    // Study time through the current term, some of it as weekly series.
    for (int k = 0; k < 300; ++k) {
        EventShape e;
        // Unlike the assignment dates, below(daysTo) leaves out the term's last day.
        e.date = termStart.addDays(dice.below(int(termStart.daysTo(termEnd))));
        // Sessions start between 3:00 PM and 8:30 PM.
        e.time = TimeOfDay(30 + dice.below(12));
        e.duration = QString::fromLatin1(dice.pick(durations));
        e.desc = QStringLiteral("Study session");
        e.type = QStringLiteral("Study Time");
        // Every tenth session (k = 0, 10, ...) becomes a series to the term's end, with its first
        // two weekly repeats listed as exceptions, separated by a space.
        if (k % 10 == 0) {
            e.recurrence = QStringLiteral("Day");
            e.daily = QString::fromLatin1(patterns[k % 4]);
            e.end = termEnd;
            e.exceptions = Date(e.date.addDays(7)) + QLatin1Char(' ') + Date(e.date.addDays(14));
        }
        AddEvent(s, ++id, e);
    }
    // Everything else: one-time events over two years, with monthly and yearly series.
    while (id < kEvents) {
        EventShape e;
        // Dates spread from 365 days before today to 364 days after it.
        e.date = kToday.addDays(dice.below(730) - 365);
        e.time = TimeOfDay(dice.below(48));
        e.duration = QString::fromLatin1(dice.pick(durations));
        e.desc = Phrase(dice);
        e.type = QString::fromLatin1(dice.pick(types));
        e.reminder = dice.chance(10);
        // Shape 0 (1 in 20) makes a yearly birthday and shape 1 a monthly series, half of which
        // end 400 days on; every other shape stays a one-time event.
        const int shape = dice.below(20);
        if (shape == 0) {
            e.recurrence = QStringLiteral("Year");
            e.type = QStringLiteral("Birthday");
        } else if (shape == 1) {
            e.recurrence = QStringLiteral("Month");
            e.sameDate = dice.chance(50);
            e.number = QString::fromLatin1(dice.pick(numbers));
            e.day = QString::fromLatin1(dice.pick(weekdays));
            if (dice.chance(50)) e.end = e.date.addDays(400);
        }
        AddEvent(s, ++id, e);
    }
}

}  // namespace

QDateTime BenchNow() {
    // The benchmarks' constant "now": the folder's today at 9:30.
    return QDateTime(kToday, QTime(9, 30));
}

QString CurrentTermName() {
    // Names the last term, the one whose dates the study-time block uses.
    return QStringLiteral("Term %1").arg(kTerms);
}

bool WriteLargeFolder(const QString& dataPath) {
    Store s;
    s.DataPath = dataPath;
    s.BackupPath = dataPath + QStringLiteral("/Backup");
    // mkpath creates dataPath and its Backup folder in one call; if it fails, nothing is written.
    if (!QDir().mkpath(s.BackupPath)) return false;
    // One Dice is shared by every step. Reordering the Add calls below changes every value that
    // comes after the moved call.
    Dice dice;
    AddTermsAndClasses(s);
    SaveTermsAndClasses(s);
    for (int t = 1; t <= kTerms; ++t) {
        // The assignment columns are emptied before each term, so each SaveAssignments call is
        // handed only that term's 500 records, with CurrentTermID naming the term.
        s.emptyKind(Kind::Assignment);
        s.CurrentTermID = t;
        AddAssignments(s, t, dice);
        SaveAssignments(s);
    }
    AddTasks(s, dice);
    SaveTasks(s);
    AddEvents(s, dice);
    SaveEvents(s);

    Preferences prefs;
    prefs.ActiveTerm = CurrentTermName();
    // Tips are turned off at start-up.
    prefs.ShowTipsAtStartup = QStringLiteral("No");
    // The result is true only when terms, classes, tasks and events report saved and the
    // preferences file is written. The preferences use the built-in type table.
    return s.TermsSaved && s.ClassesSaved && s.TasksSaved && s.EventsSaved &&
           WritePreferences(PreferencesPath(dataPath), prefs, BuiltInTypeTable());
}

}  // namespace bench
