/*
 * Holds the small text rules that the data files, the term selection and the import share. Numbers
 * are read with fixed en_US rules, and a 16-bit value may come from any locale number rounded with
 * halves to even, or from a strict whole-number text. Each reader trims only spaces first. Line
 * breaks are turned between the stored CR LF form and the "\n" that editors use, in both
 * directions.
 */
#include "store/StoredText.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

QString TrimBlanks(const QString& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b) == u' ')
        ++b;
    while (e > b && text.at(e - 1) == u' ')
        --e;
    // When there are no spaces to trim, the same text is returned and no substring is made. A text
    // made of spaces only ends with b == e and gives the empty text.
    return (b == 0 && e == text.size()) ? text : text.mid(b, e - b);
}

bool ReadLocaleNumber(const QString& text, double& value) {
    const QString t = TrimBlanks(text);
    // Plain digits, the form every id of the data files has, are read directly.
    if (!t.isEmpty() && t.size() <= 9) {
        qint64 n = 0;
        bool digits = true;
        for (QChar c : t) {
            if (c < u'0' || c > u'9') {
                digits = false;
                break;
            }
            n = n * 10 + (c.unicode() - u'0');
        }
        if (digits) {
            value = double(n);
            return true;
        }
    }
    // A text without a digit is no finite number; reading it by the locale would only say so
    // more slowly (flags such as "True" reach here often).
    if (std::none_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    // Built once, on the first call that gets this far.
    static const QLocale numberLocale(QLocale::English, QLocale::UnitedStates);
    bool ok = false;
    const double v = numberLocale.toDouble(t, &ok);
    // A result that is not finite counts as no number.
    if (!ok || !std::isfinite(v)) return false;
    value = v;
    return true;
}

double RoundHalfEven(double value) {
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff < 0.5) return down;
    if (diff > 0.5) return down + 1;
    // A tie goes to the even neighbour. For 2.5, down is 2 and fmod gives 0, so the result is 2.
    // For 3.5 it is 4. For -2.5, down is -3, fmod gives -1, and the result is -2.
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

bool ReadInt16(const QString& text, int& value) {
    double v = 0;
    if (!ReadLocaleNumber(text, v)) return false;
    v = RoundHalfEven(v);
    // The range is checked after rounding: 32767.4 becomes 32767 and is accepted, while 32767.5
    // becomes 32768 and is refused.
    if (v < -32768 || v > 32767) return false;
    value = int(v);
    return true;
}

bool ReadWholeNumber16(const QString& text, int& value) {
    const QString t = TrimBlanks(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+')) negative = t.at(i++) == u'-';
    if (i == t.size()) return false;
    qint64 n = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c < u'0' || c > u'9') return false;
        n = n * 10 + (c.unicode() - u'0');
        // Stopping at 32768 keeps a long digit run from overflowing. It still lets "-32768"
        // through to the range check below.
        if (n > 32768) return false;
    }
    if (negative) n = -n;
    if (n < -32768 || n > 32767) return false;
    value = int(n);
    return true;
}

QString StoredLineBreaks(const QString& editorText) {
    QString out;
    out.reserve(editorText.size() + 16);
    for (qsizetype i = 0; i < editorText.size(); ++i) {
        const QChar c = editorText.at(i);
        // A "\n" that already has "\r" before it is copied as it is, so text that is already
        // stored passes through unchanged. A lone "\r" is left alone.
        if (c == u'\n' && (i == 0 || editorText.at(i - 1) != u'\r')) out += u'\r';
        out += c;
    }
    return out;
}

QString EditorLineBreaks(const QString& storedText) {
    QString out = storedText;
    // Only CR LF pairs change; a lone "\r" stays in the text.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}
