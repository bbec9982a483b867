/*
 * Turns template file bytes into lines and page lines back into code-page bytes, and fills the two
 * kinds of template. FillListTemplate copies the list template and writes every row after each
 * "INSERT" line. FillCalendarTemplate walks the calendar template through a TemplateRun. Its
 * marker lines switch sections and call the CalendarSteps callbacks, which fill the shared
 * CalendarExportState before the section's lines read from it. Record text passes through
 * HtmlEncodeText or HtmlAttributeText on its way into the page.
 */
#include "export/PageTemplates.h"

#include "platform/Codepage.h"
#include "platform/LocaleFormats.h"
#include "store/StoredText.h"

namespace exports {

QStringList SplitLines(const QByteArray& bytes) {
    // Empty bytes give an empty list rather than one empty line.
    if (bytes.isEmpty()) return {};
    QString text = platform::FromCp1252(bytes);
    // CR LF is folded before a lone CR; done the other way round, it would end two lines.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Only one line end is chopped: "a\nb\n" gives two lines, while "a\n\n" gives "a" and one
    // empty line.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.split(QLatin1Char('\n'));
}

QByteArray EncodePage(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        // The whole line is checked first, so only a line holding some character outside the code
        // page is written character by character.
        if (platform::FitsCp1252(line)) {
            platform::AppendCp1252(out, line);
        } else {
            // toUcs4 joins surrogate pairs, so a character outside the basic plane becomes one
            // reference, not two; code point 20013 is written as "&#20013;".
            for (const char32_t c : line.toUcs4()) {
                const QString one = QString::fromUcs4(&c, 1);
                if (platform::FitsCp1252(one))
                    platform::AppendCp1252(out, one);
                else
                    out += "&#" + QByteArray::number(quint32(c)) + ';';
            }
        }
        // CR LF follows every line, the last one included.
        out += "\r\n";
    }
    return out;
}

void HtmlEncodeText(QString& text) {
    // "&" goes first so the entities added by the later replacements are not escaped again. CR
    // becomes "<br>" only after "<" is escaped, so the break tag survives; a lone LF is left as it
    // is.
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    text.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
}

QString HtmlAttributeText(QString text) {
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return text;
}

QStringList FillListTemplate(const QStringList& templateLines, const RowTemplate& row,
                             const QList<QStringList>& cells, const QDate& today) {
    // Built once per page; every "~" in every template line takes the same text.
    const QString created = QStringLiteral("Created on ") + platform::FormatLongDate(today);
    const QString marker = QStringLiteral("INSERT");
    QStringList out;
    for (QString line : templateLines) {
        line.replace(QLatin1Char('~'), created);
        out << line;
        // The marker line itself is written before the rows, and a template with several "INSERT"
        // lines gets all rows after each one. Lines are tested in any letter case, but a cell's
        // marker is replaced only where it is written as "INSERT".
        if (!line.contains(marker, Qt::CaseInsensitive)) continue;
        for (const QStringList& values : cells) {
            out << row.open;
            for (int k = 0; k < row.cells.size(); ++k) {
                // Record text shows as typed: nothing of it is read as markup.
                QString value = values.value(k);
                HtmlEncodeText(value);
                // The inserted value is not scanned again, so a value that itself holds "INSERT"
                // stays as typed.
                out << QString(row.cells.at(k)).replace(marker, value);
            }
            out << row.close;
        }
    }
    return out;
}

namespace {

const QChar kMarker = QLatin1Char('`');
const QString kDayTop = QStringLiteral("~`");     // the homework day's top text
const QString kDayNumber = QStringLiteral("`~");  // the homework day's number
const QString kPlaceholder = QStringLiteral("~");
const QString kGray = QStringLiteral("gray");

// The number after the first blank of a marker key ("row 2" gives 2), when it is one.
bool KeyNumber(const QString& key, int& number) {
    // A key with no blank gives false, as does one whose rest ReadInt16 does not accept.
    const int blank = int(key.indexOf(QLatin1Char(' ')));
    return blank >= 0 && ReadInt16(key.mid(blank + 1), number);
}

// "xwhite1" to "xwhite<last>" as "xgray1" to "xgray<last>".
void Gray(QString& line, int last) {
    // With last 4, "xwhite3" becomes "xgray3" while "xwhite5" stays.
    for (int k = 1; k <= last; ++k)
        line.replace(QStringLiteral("xwhite%1").arg(k), QStringLiteral("xgray%1").arg(k));
}

enum class Section { Header, Footer, Row, Line };

// Holds the current section and the row column across the lines of one FillCalendarTemplate call.
// It starts in the Header section, so lines before any marker count as header lines, and
// HeaderLine leaves them unchanged until the header marker has run.
class TemplateRun {
public:
    TemplateRun(const CalendarSteps& steps, CalendarExportState& state)
        : steps_(steps), st_(state), homework_(steps.kind == CalendarExport::Homework) {}

    // Applies one template line: false when it is a marker line or a dropped item line.
    bool Apply(QString& line) {
        // The key is the text between the first and second "`". A line whose key is no marker
        // falls through and is handled as an ordinary line of the current section.
        if (line.contains(kMarker) && Marker(line.section(kMarker, 1, 1))) return false;
        switch (section_) {
            case Section::Header:
                HeaderLine(line);
                return true;
            case Section::Footer:
                return true;
            case Section::Row:
                RowLine(line);
                return true;
            case Section::Line:
                return ItemLine(line);
        }
        return true;
    }

private:
    // A marker key starts its section; false for a key that is none (the line stays an
    // ordinary line). Week rows other than 0 to 5 and negative line numbers are no markers.
    bool Marker(const QString& key) {
        int n = 0;
        if (key == QLatin1String("header")) {
            section_ = Section::Header;
            // The index is reset before buildHeader so the texts are filled from slot 0, and again
            // after so that HeaderLine hands them out from the first.
            st_.CalendarHeaderIndex = 0;
            if (steps_.buildHeader) steps_.buildHeader(st_);
            st_.CalendarHeaderIndex = 0;
            headerBuilt_ = true;
        } else if (key == QLatin1String("footer")) {
            section_ = Section::Footer;
        } else if (key.left(3) == QLatin1String("row")) {
            if (!KeyNumber(key, n) || n < 0 || n > 5) return false;
            section_ = Section::Row;
            st_.CalendarRowNumber = n;
            rowColumn_ = 0;
            // Row 2 covers cells 14 to 20; the day numbers are filled before the week filler runs.
            if (steps_.fillDayNumbers) steps_.fillDayNumbers(st_, n * 7, n * 7 + 6);
            if (steps_.fillWeek) steps_.fillWeek(st_, n * 7, n * 7 + 6);
        } else if (key.left(4) == QLatin1String("line")) {
            if (!KeyNumber(key, n) || n < 0) return false;
            section_ = Section::Line;
            st_.CalendarLineNumber = n;
            // Each line section starts again at the first day's column.
            st_.CalendarLineColumn = 0;
        } else {
            return false;
        }
        return true;
    }

    // One header text per line that holds "~"; lines before the first header marker, and
    // lines beyond the ten header texts, stay as they are.
    void HeaderLine(QString& line) {
        if (!line.contains(kPlaceholder) || !headerBuilt_) return;
        const int i = st_.CalendarHeaderIndex;
        // Once the index reaches 10, further placeholder lines stay unchanged.
        if (i < 0 || i >= int(st_.CalendarHeaderText.size())) return;
        line.replace(kPlaceholder, st_.CalendarHeaderText.at(std::size_t(i)));
        ++st_.CalendarHeaderIndex;
    }

    void RowLine(QString& line) {
        // Lines after the row's seventh day are copied unchanged.
        if (rowColumn_ >= kCalendarColumns) return;
        const auto col = std::size_t(rowColumn_);
        const QString& top = st_.CalendarDayTopText.at(col);
        const bool gray = st_.CalendarLineGray.at(col).at(1) == kGray;
        const QString redBg = QStringLiteral("xredbg");
        const QString blackBg = QStringLiteral("xblackbg");
        // Every homework line gets the top text, but only the "`~" line moves on to the next day,
        // so a day's lines end at its number. A top text of "&nbsp;" (no study time left) turns
        // the red background black.
        if (homework_) {
            line.replace(kDayTop, top);
            if (line.contains(redBg) && top == QLatin1String("&nbsp;"))
                line.replace(redBg, blackBg);
            if (gray) Gray(line, 4);
            if (line.contains(kDayNumber)) {
                line.replace(kDayNumber, st_.CalendarDayNumber.at(col));
                ++rowColumn_;
            }
            return;
        }
        // Event rows always use the black background; task rows use it when the top text is
        // "black", that is, when no open task is due.
        if (steps_.kind == CalendarExport::Event ||
            (line.contains(redBg) && top == QLatin1String("black")))
            line.replace(redBg, blackBg);
        if (gray) Gray(line, 3);
        if (line.contains(kPlaceholder)) {
            line.replace(kPlaceholder, st_.CalendarDayNumber.at(col));
            ++rowColumn_;
        }
    }

    bool ItemLine(QString& line) {
        // After the seventh placeholder, the section's remaining lines pass unchanged.
        if (st_.CalendarLineColumn >= kCalendarColumns) return true;
        const int n = st_.CalendarLineNumber;
        if (n >= st_.CalendarMaxLines) return false;
        const auto col = std::size_t(st_.CalendarLineColumn);
        const auto at = std::size_t(n);
        // The week's last kept line gets the next class along.
        if (n == st_.CalendarMaxLines - 1) {
            if (homework_)
                line.replace(QStringLiteral("class=xwhite3"), QStringLiteral("class=xwhite4"));
            else
                line.replace(QStringLiteral("class=xwhite2"), QStringLiteral("class=xwhite3"));
        }
        if (st_.CalendarLineGray.at(col).at(at) == kGray) Gray(line, homework_ ? 4 : 3);
        if (line.contains(kPlaceholder)) {
            line.replace(kPlaceholder, st_.CalendarLineText.at(col).at(at));
            ++st_.CalendarLineColumn;
        }
        return true;
    }

    const CalendarSteps& steps_;
    CalendarExportState& st_;
    const bool homework_;
    Section section_ = Section::Header;
    bool headerBuilt_ = false;
    int rowColumn_ = 0;
};

}  // namespace

QStringList FillCalendarTemplate(const QStringList& templateLines, const CalendarSteps& steps,
                                 CalendarExportState& state) {
    TemplateRun run(steps, state);
    QStringList out;
    // Only the lines Apply keeps are written; state carries the fillers' results from each marker
    // to the lines after it.
    for (QString line : templateLines)
        if (run.Apply(line)) out << line;
    return out;
}

// Nine texts (title, creation line and seven tags) are written from CalendarHeaderIndex into the
// ten slots, stopping at the last slot. The year is zero-padded to four digits, so year 987 shows
// as "0987".
void BuildCalendarHeader(CalendarExportState& st, const QString& titleEnding,
                         const QDate& selectedDate, const QDate& today,
                         const std::array<QString, 7>& weekdayTags) {
    QStringList texts;
    texts << platform::MonthName(selectedDate.month()) + QLatin1Char(' ') +
                 QString::number(selectedDate.year()).rightJustified(4, QLatin1Char('0')) +
                 titleEnding;
    texts << QStringLiteral("Created on ") + platform::FormatLongDate(today);
    for (const QString& tag : weekdayTags)
        texts << tag;
    for (const QString& text : texts) {
        const int i = st.CalendarHeaderIndex;
        if (i < 0 || i >= int(st.CalendarHeaderText.size())) break;
        st.CalendarHeaderText.at(std::size_t(i)) = text;
        ++st.CalendarHeaderIndex;
    }
}

}  // namespace exports
