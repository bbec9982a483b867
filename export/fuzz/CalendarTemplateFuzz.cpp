// Fuzzes the calendar template language with each of the three calendars' rules over week
// data of every shape the week fillers give (5 to 20 kept item lines, grey days, both top
// texts). Checks, besides ending without a fault on any template:
// - an item line is written only for the lines the week keeps (below its busiest day's
//   count);
// - the page's bytes read back as its lines.
#include <QDate>
#include <cstddef>
#include <cstdint>

#include "export/PageTemplates.h"
#include "platform/fuzz/FuzzSupport.h"

using exports::CalendarExport;
using exports::CalendarExportState;
using fuzzsupport::Fail;

namespace {

const QString kItem = QStringLiteral("{item ");

// The item lines week row n keeps: from 5 to 20 as the rows go on.
int KeptLines(int row) {
    return 5 + (row * 3) % 16;
}

// Week data as a filler leaves it, each item line a token naming its week, day and line.
void FillWeek(CalendarExportState& st, CalendarExport kind, int first) {
    const int row = first / 7;
    st.CalendarMaxLines = KeptLines(row);
    for (int c = 0; c < exports::kCalendarColumns; ++c) {
        const QString gray = (row + c) % 3 == 0 ? QStringLiteral("gray") : QString();
        for (int l = 0; l < 20; ++l) {
            st.CalendarLineText[c][l] =
                l < st.CalendarMaxLines ? QStringLiteral("{item %1.%2.%3}").arg(row).arg(c).arg(l)
                                        : QStringLiteral("&nbsp;");
            st.CalendarLineGray[c][l] = gray;
        }
        if (kind == CalendarExport::Homework)
            st.CalendarDayTopText[c] =
                c % 2 ? QStringLiteral("&nbsp;") : QStringLiteral("&nbsp;1:30&nbsp;Study Left");
        else if (kind == CalendarExport::Task)
            st.CalendarDayTopText[c] = c % 2 ? QStringLiteral("red") : QStringLiteral("black");
    }
}

exports::CalendarSteps Steps(CalendarExport kind) {
    exports::CalendarSteps steps;
    steps.kind = kind;
    steps.buildHeader = [](CalendarExportState& st) {
        exports::BuildCalendarHeader(
            st, QStringLiteral(" Homework Calendar"), QDate(2026, 3, 10),
            fuzzsupport::FixedNow().date(),
            {QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
             QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
             QStringLiteral("Saturday")});
    };
    steps.fillDayNumbers = [](CalendarExportState& st, int first, int last) {
        for (int k = first; k <= last; ++k)
            st.CalendarDayNumber.at(std::size_t(k - first)) = QString::number(k % 31 + 1);
    };
    steps.fillWeek = [kind](CalendarExportState& st, int first, int) { FillWeek(st, kind, first); };
    return steps;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList lines =
        exports::SplitLines(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (CalendarExport kind :
         {CalendarExport::Homework, CalendarExport::Task, CalendarExport::Event}) {
        CalendarExportState state;
        const QStringList page = exports::FillCalendarTemplate(lines, Steps(kind), state);
        if (page.size() > lines.size()) Fail("a template line is written once at most");

        for (const QString& line : page) {
            for (qsizetype at = line.indexOf(kItem); at >= 0; at = line.indexOf(kItem, at + 1)) {
                // "{item <week>.<day>.<line>}"
                const QStringList parts = line.mid(at + kItem.size())
                                              .section(QLatin1Char('}'), 0, 0)
                                              .split(QLatin1Char('.'));
                if (parts.size() == 3 && parts.at(2).toInt() >= KeptLines(parts.at(0).toInt()))
                    Fail("only the item lines a week keeps are written", line);
            }
        }
        if (exports::SplitLines(exports::EncodePage(page)) != page)
            Fail("the page's bytes read back as its lines");
    }
    return 0;
}
