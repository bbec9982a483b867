/*
 * Builds the text of an XDG autostart desktop file and writes it to, or deletes it from, a given
 * folder. InstallStartupEntry asks StartupDesktopEntry for the text, which gets its Exec value
 * from StartupExecLine. StartupExecLine quotes each argument through DesktopExecArgument.
 * StartupDesktopEntry then escapes the joined line once more with DesktopStringValue. Empty text
 * means "cannot be written" at every level and is passed straight up the chain, so one bad
 * argument stops the whole entry.
 */
#include "mainwindow/StartupEntry.h"

#include "platform/Files.h"

namespace {

// The characters that make an Exec argument need quotes.
bool IsReserved(QChar c) {
    // A blank, tab, line feed or any of these shell-like characters forces the whole argument into
    // double quotes.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

// Control characters other than tab, line feed and carriage return, plus DEL, have no escape in an
// Exec line, so they reject the argument.
bool IsUnwritable(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7F;
}

}  // namespace

QString DesktopExecArgument(const QString& argument) {
    // An empty argument is quoted, giving "" instead of nothing. That is why an empty result can
    // only mean an unwritable argument.
    bool quote = argument.isEmpty();
    for (const QChar c : argument) {
        if (IsUnwritable(c)) return QString();
        if (IsReserved(c)) quote = true;
    }
    QString out;
    if (quote) out += QLatin1Char('"');
    for (const QChar c : argument) {
        // Inside quotes only these four characters are escaped; an unquoted argument never holds
        // them, since each is reserved.
        if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\')) out += QLatin1Char('\\');
        out += c;
        // The percent sign is doubled whether or not the argument is quoted, so "50%" becomes
        // "50%%" and is not read as a field code.
        if (c == u'%') out += QLatin1Char('%');
    }
    if (quote) out += QLatin1Char('"');
    return out;
}

// Runs after the Exec quoting, so backslashes added there are doubled again. For example, an
// argument a"b becomes "a\"b" and is written to the file as "a\\"b".
QString DesktopStringValue(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'\\':
                out += QStringLiteral("\\\\");
                break;
            case u'\t':
                out += QStringLiteral("\\t");
                break;
            case u'\n':
                out += QStringLiteral("\\n");
                break;
            case u'\r':
                out += QStringLiteral("\\r");
                break;
            default:
                out += c;
        }
    }
    return out;
}

QString StartupExecLine(const QString& program, const platform::U3Env& env) {
    QStringList arguments = {QStringLiteral("env")};
    const std::pair<const char*, QString> variables[] = {
        {"U3_HOST_EXEC_PATH", env.hostExecPath},
        {"U3_DEVICE_PATH", env.devicePath},
        {"U3_DEVICE_EXEC_PATH", env.deviceExecPath},
        {"U3_DEVICE_DOCUMENT_PATH", env.deviceDocumentPath}};
    // A variable with an empty value is left out entirely rather than passed as NAME=.
    for (const auto& [name, value] : variables)
        if (!value.isEmpty()) arguments << QString::fromLatin1(name) + QLatin1Char('=') + value;
    // A program path that starts with "-" would be read by env as an option, and one that
    // holds "=" as one more variable, leaving "Startup Folder" to be run as the program.
    if (program.isEmpty() || program.startsWith(QLatin1Char('-')) ||
        program.contains(QLatin1Char('=')))
        return QString();
    // "Startup Folder" holds a blank, so it is written quoted and reaches the program as one
    // argument.
    arguments << program << QStringLiteral("Startup Folder");
    QStringList quoted;
    for (const QString& a : arguments) {
        const QString q = DesktopExecArgument(a);
        // A single unwritable argument, a variable value included, empties the whole line.
        if (q.isEmpty()) return QString();
        quoted << q;
    }
    return quoted.join(QLatin1Char(' '));
}

QString StartupDesktopEntry(const QString& program, const platform::U3Env& env) {
    const QString exec = StartupExecLine(program, env);
    if (exec.isEmpty()) return QString();
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Tarrowquill\n"
               "Comment=Starts Tarrowquill when you log in\n"
               "Exec=") +
           DesktopStringValue(exec) +
           QStringLiteral(
               "\n"
               "Terminal=false\n"
               "X-GNOME-Autostart-enabled=true\n");
}

bool InstallStartupEntry(const QString& folder, const QString& program,
                         const platform::U3Env& env) {
    if (folder.isEmpty()) return false;
    const QString path = platform::JoinPath(folder, kStartupEntryName);
    const QString text = StartupDesktopEntry(program, env);
    // Deleting the old entry here means a program that can no longer be described does not keep
    // starting from a stale entry.
    if (text.isEmpty()) {
        platform::RemoveFile(path);
        return false;
    }
    // Replaced in one step: an entry that cannot be written leaves the one there was.
    return platform::ReplaceFile(path, text.toUtf8());
}

void RemoveStartupEntry(const QString& folder) {
    if (folder.isEmpty()) return;
    platform::RemoveFile(platform::JoinPath(folder, kStartupEntryName));
}
