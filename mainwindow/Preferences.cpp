#include "mainwindow/Preferences.h"

#include <QLocale>
#include <QStringList>
#include <cerrno>
#include <cmath>
#include <optional>

#include "schedule/TypeTableInit.h"
#include "platform/Codepage.h"
#include "platform/Files.h"
#include "platform/Units.h"

namespace {

// Which column of the type table a type line sets.
enum class TypeColumn { CustomName, BackColor, ForeColor };

struct TypeSection {
    const char* header;
    const char* prefix;
    const QString& category;
    TypeColumn column;
};

// The type sections in file order; the reader recognises the same prefixes.
const TypeSection kTypeSections[] = {
    {"[Task Custom Names]", "TaskCN_", kTypeCategoryTask, TypeColumn::CustomName},
    {"[Task Backcolors]", "TaskBC_", kTypeCategoryTask, TypeColumn::BackColor},
    {"[Task Forecolors]", "TaskFC_", kTypeCategoryTask, TypeColumn::ForeColor},
    {"[Event Custom Names]", "EventCN_", kTypeCategoryEvent, TypeColumn::CustomName},
    {"[Event Backcolors]", "EventBC_", kTypeCategoryEvent, TypeColumn::BackColor},
    {"[Event Forecolors]", "EventFC_", kTypeCategoryEvent, TypeColumn::ForeColor},
};

constexpr long long kLargestColor = 0xFFFFFF;

// A whole number as the file holds it: a decimal number, "." or "," before any fraction,
// rounded to the nearest 16-bit integer with halves going to the even neighbour
// (80.5 gives 80, 81.5 gives 82). Nothing when the text is no number or out of range.
std::optional<int> ReadWholeNumber(QString text) {
    text = text.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    double whole = std::floor(v);
    const double fraction = v - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    if (whole < -32768.0 || whole > 32767.0) return std::nullopt;
    return int(whole);
}

// A colour number: decimal digits only, 0 to 16777215.
std::optional<long long> ReadColor(QString text) {
    text = text.trimmed();
    if (text.isEmpty() || text.size() > 8) return std::nullopt;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const long long v = text.toLongLong();
    if (v > kLargestColor) return std::nullopt;
    return v;
}

// Applies one type line (the text after its prefix). False when the line is unusable.
bool ApplyTypeLine(const TypeSection& section, const QString& rest, TypeTable& types) {
    const qsizetype eq = rest.indexOf(QLatin1Char('='));
    const QString name = eq < 0 ? rest : rest.left(eq);
    const QString value = eq < 0 ? QString() : rest.mid(eq + 1);
    std::optional<long long> color;
    if (section.column != TypeColumn::CustomName) {
        color = ReadColor(value);
        if (!color) return false;
    }
    const int row = FindLastTypeRow(types, section.category, name);
    if (row < 0) return true;  // a name that matches no type changes nothing
    switch (section.column) {
        case TypeColumn::CustomName:
            types.TypeCustomName[row] = value;
            break;
        case TypeColumn::BackColor:
            types.TypeBackColor[row] = *color;
            break;
        case TypeColumn::ForeColor:
            types.TypeForeColor[row] = *color;
            break;
    }
    return true;
}

// The four window keys in file order: each names one edge or extent of the outer frame
// (twips) and is compared with the screen's width or height (pixels) when read.
struct WindowKey {
    const char* key;
    bool horizontal;
    int (*get)(const QRect&);
    void (*set)(QRect&, int);
};

const WindowKey kWindowKeys[] = {
    {"FormMainLocationX=", true, [](const QRect& f) { return f.x(); },
     [](QRect& f, int v) { f.moveLeft(v); }},
    {"FormMainLocationY=", false, [](const QRect& f) { return f.y(); },
     [](QRect& f, int v) { f.moveTop(v); }},
    {"FormMainSizeX=", true, [](const QRect& f) { return f.width(); },
     [](QRect& f, int v) { f.setWidth(v); }},
    {"FormMainSizeY=", false, [](const QRect& f) { return f.height(); },
     [](QRect& f, int v) { f.setHeight(v); }},
};

// Applies one line; false when it begins with a key but its value is unusable. Lines
// that begin with no key are no error.
bool ApplyLine(const QString& line, Preferences& prefs, TypeTable& types, const QSize& screen) {
    auto valueOf = [&line](const char* key, QString& value) {
        const QLatin1String k(key);
        if (!line.startsWith(k)) return false;
        value = line.mid(k.size());
        return true;
    };
    QString value;
    if (valueOf("FormMainState=", value)) {
        const std::optional<int> v = ReadWholeNumber(value);
        if (!v) return false;
        prefs.FormMainState = *v == kFormStateMaximized ? kFormStateMaximized : kFormStateNormal;
        return true;
    }
    for (const WindowKey& k : kWindowKeys) {
        if (!valueOf(k.key, value)) continue;
        const std::optional<int> v = ReadWholeNumber(value);
        if (!v) return false;
        // Applied only when 1 <= v < the screen's extent; the twips value has no 16-bit limit.
        const int extent = k.horizontal ? screen.width() : screen.height();
        if (*v >= 1 && *v < extent) k.set(prefs.FrameTwips, platform::PixelsToTwips(*v));
        return true;
    }
    if (valueOf("ActiveTerm=", value)) {
        prefs.ActiveTerm = value;
        return true;
    }
    if (valueOf("StartDayofWeek=", value)) {
        const bool known = value == QLatin1String("Sunday") || value == QLatin1String("Monday") ||
                           value == QLatin1String("Saturday");
        prefs.StartDayofWeek = known ? value : QStringLiteral("Monday");
        return true;
    }
    if (valueOf("ShowTipsAtStartup=", value)) {
        const bool known = value == QLatin1String("Yes") || value == QLatin1String("No");
        prefs.ShowTipsAtStartup = known ? value : QStringLiteral("Yes");
        return true;
    }
    if (valueOf("AutoStart=", value)) {
        static const QStringList kModes = {QStringLiteral("Full"), QStringLiteral("Min"),
                                           QStringLiteral("Tray"), QStringLiteral("No")};
        if (kModes.contains(value)) prefs.AutoStart = value;
        return true;
    }
    if (valueOf("CurrentTip=", value)) {
        const std::optional<int> v = ReadWholeNumber(value);
        if (!v) return false;
        prefs.CurrentTip = *v;
        return true;
    }
    for (const TypeSection& section : kTypeSections)
        if (valueOf(section.prefix, value)) return ApplyTypeLine(section, value, types);
    return true;
}

// A text written as one line's value: a CR or LF would end the line early and let the
// rest of the text pass for a key line, so each becomes a blank.
QString OneLine(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// A window place or size in twips as the file keeps it: twips / 15 in the general number
// form, at most 7 significant digits, with the locale's decimal separator.
QString WindowValueText(int twips) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(double(twips) / platform::kTwipsPerPixel, 'g', 7);
}

}  // namespace

QString PreferencesPath(const QString& dataPath) {
    return platform::JoinPath(dataPath, kPreferencesFileName);
}

bool ReadPreferences(const QString& path, Preferences& prefs, TypeTable& types,
                     const QSize& screenPixels, bool* unreadable) {
    prefs.StartDayofWeek = QStringLiteral("Sunday");
    prefs.ShowTipsAtStartup = QStringLiteral("Yes");
    prefs.AutoStart = QStringLiteral("Tray");
    prefs.CurrentTip = 0;
    prefs.ActiveTerm.clear();

    if (unreadable) *unreadable = false;
    QByteArray bytes;
    int error = 0;
    if (!platform::ReadWholeFile(path, bytes, &error)) {
        if (unreadable) *unreadable = error != ENOENT;
        return false;
    }
    QString text = platform::FromCp1252(bytes);

    // CR LF ends a line; a lone CR or LF from a hand-edited file does too.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A line with an unusable value is skipped and reading goes on: stopping there would
    // leave every later custom name and colour at its default, and the exit would then
    // write those defaults over the user's choices.
    for (const QString& line : text.split(QLatin1Char('\n')))
        ApplyLine(line, prefs, types, screenPixels);
    return true;
}

QByteArray PreferencesFileBytes(const Preferences& prefs, const TypeTable& types) {
    QByteArray out;
    auto line = [&out](const QString& text) {
        platform::AppendCp1252(out, text);
        out += "\r\n";
    };
    auto keyLine = [&line](const char* key, const QString& value) {
        line(QLatin1String(key) + OneLine(value));
    };

    const bool normal = prefs.FormMainState == kFormStateNormal;
    line(QStringLiteral("[Window Position]"));
    keyLine("FormMainState=", QString::number(prefs.FormMainState));
    for (const WindowKey& k : kWindowKeys)
        keyLine(k.key, normal ? WindowValueText(k.get(prefs.FrameTwips)) : QStringLiteral("0"));
    line(QString());
    line(QStringLiteral("[Options]"));
    keyLine("ActiveTerm=", prefs.ActiveTerm);
    keyLine("StartDayofWeek=", prefs.StartDayofWeek);
    keyLine("ShowTipsAtStartup=", prefs.ShowTipsAtStartup);
    keyLine("AutoStart=", prefs.AutoStart);
    keyLine("CurrentTip=", QString::number(prefs.CurrentTip));

    for (const TypeSection& section : kTypeSections) {
        line(QString());
        line(QLatin1String(section.header));
        for (int i = 0; i < types.count(); ++i) {
            if (types.TypeCategory.at(i) != section.category) continue;
            QString value;
            switch (section.column) {
                case TypeColumn::CustomName:
                    value = types.TypeCustomName.at(i);
                    break;
                case TypeColumn::BackColor:
                    value = QString::number(types.TypeBackColor.at(i));
                    break;
                case TypeColumn::ForeColor:
                    value = QString::number(types.TypeForeColor.at(i));
                    break;
            }
            line(QLatin1String(section.prefix) + OneLine(types.TypeName.at(i)) + QLatin1Char('=') +
                 OneLine(value));
        }
    }
    return out;
}

bool WritePreferences(const QString& path, const Preferences& prefs, const TypeTable& types) {
    // Through a temporary file: a write that fails part of the way (a full disk) leaves the
    // previous file as it was.
    return platform::ReplaceFile(path, PreferencesFileBytes(prefs, types));
}
