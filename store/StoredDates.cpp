#include "store/StoredDates.h"

#include "platform/LocaleFormats.h"
#include "store/StoredText.h"

namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Reads the run of minDigits to maxDigits digits at i into value; false when it is
// shorter or longer. A long run is stepped over without being added up, so no run of
// digits can overflow the value.
bool TakeNumber(const QString& t, qsizetype& i, int minDigits, int maxDigits, int& value) {
    const qsizetype start = i;
    value = 0;
    while (i < t.size() && IsDigit(t.at(i))) {
        if (i - start < maxDigits) value = value * 10 + (t.at(i).unicode() - u'0');
        ++i;
    }
    const qsizetype n = i - start;
    return n >= minDigits && n <= maxDigits;
}

// Steps over one separator: a single character that is not a digit.
bool TakeSeparator(const QString& t, qsizetype& i) {
    if (i >= t.size() || IsDigit(t.at(i))) return false;
    ++i;
    return true;
}

}  // namespace

QDate ParseStoredDate(const QString& text) {
    const QString t = TrimBlanks(text);
    qsizetype i = 0;
    int y = 0, m = 0, d = 0;
    if (!TakeNumber(t, i, 4, 4, y) || !TakeSeparator(t, i) || !TakeNumber(t, i, 1, 2, m) ||
        !TakeSeparator(t, i) || !TakeNumber(t, i, 1, 2, d) || i != t.size())
        return {};
    const QDate date(y, m, d);
    return date.isValid() ? date : QDate();
}

QString FormatStoredDate(const QDate& date) {
    if (!date.isValid()) return QString();
    return QString::asprintf("%04d/%02d/%02d", date.year(), date.month(), date.day());
}

QDate ReadDateText(const QString& text) {
    const QDate stored = ParseStoredDate(text);
    if (stored.isValid()) return stored;
    return platform::ParseShortDate(TrimBlanks(text));
}
