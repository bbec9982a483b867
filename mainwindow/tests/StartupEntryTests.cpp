// The autostart entry: its Exec line quoted as freedesktop.org's desktop-entry format wants it,
// and its file in the autostart folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "mainwindow/StartupEntry.h"
#include "platform/testsupport/TestSupport.h"

namespace {

// How a desktop reads an Exec value back: the string escapes first, then the arguments
// split at blanks outside double quotes, the quoted characters unescaped, "%%" as "%".
QStringList ReadExecValue(const QString& value) {
    QString line;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            line += value[i];
            continue;
        }
        const QChar e = value[++i];
        line += e == 'n'   ? QChar('\n')
                : e == 't' ? QChar('\t')
                : e == 'r' ? QChar('\r')
                : e == 's' ? QChar(' ')
                           : e;
    }
    QStringList args;
    QString arg;
    bool inArg = false, quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == '\\' && i + 1 < line.size()) {
                arg += line[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                arg += c;
            }
        } else if (c == ' ') {
            if (inArg) args << arg;
            arg.clear();
            inArg = false;
        } else {
            inArg = true;
            if (c == '"')
                quoted = true;
            else
                arg += c;
        }
    }
    if (inArg) args << arg;
    for (QString& a : args)
        a.replace("%%", "%");
    return args;
}

QString ExecValue(const QString& entry) {
    for (const QString& line : entry.split('\n'))
        if (line.startsWith("Exec=")) return line.mid(5);
    return QString();
}

}  // namespace

TEST(StartupEntry, ArgumentsAreQuotedOnlyWhenTheyNeedIt) {
    const struct {
        const char* argument;
        const char* written;
    } cases[] = {
        {"/opt/tq/tarrowquill", "/opt/tq/tarrowquill"},
        {"Startup Folder", "\"Startup Folder\""},
        {"", "\"\""},
        {"a\"b", "\"a\\\"b\""},
        {"$HOME`x`", "\"\\$HOME\\`x\\`\""},
        {"C:\\U3", "\"C:\\\\U3\""},
        {"50%", "50%%"},
        {"it's (mine)", "\"it's (mine)\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopExecArgument(c.argument), c.written) << c.argument;
    // A control character has no place in an Exec line.
    EXPECT_EQ(DesktopExecArgument(QString("a") + QChar(1)), "");
}

TEST(StartupEntry, TheExecLineGivesBackTheProgramTheLaunchersVariablesAndTheCommandLine) {
    platform::U3Env env;
    env.hostExecPath = "/media/usb/Host Exec";
    env.devicePath = "/media/usb";
    env.deviceExecPath = "/media/usb/Apps/\"Tarrowquill\" $1 \\ 100%";
    env.deviceDocumentPath = "/media/usb/Docs\twith\nbreaks";
    const QString program = "/media/usb/Apps/tarrowquill (3)";
    const QString entry = StartupDesktopEntry(program, env);
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\nType=Application\n"));
    EXPECT_TRUE(entry.contains("\nName=Tarrowquill\n"));
    // The file holds one line per key: the breaks inside the values are escaped.
    EXPECT_EQ(entry.count('\n'), 7);
    EXPECT_EQ(
        ReadExecValue(ExecValue(entry)),
        QStringList(
            {"env", "U3_HOST_EXEC_PATH=" + env.hostExecPath, "U3_DEVICE_PATH=" + env.devicePath,
             "U3_DEVICE_EXEC_PATH=" + env.deviceExecPath,
             "U3_DEVICE_DOCUMENT_PATH=" + env.deviceDocumentPath, program, "Startup Folder"}));

    // Unset variables are left out; what cannot be written gives no entry at all.
    EXPECT_EQ(StartupExecLine("/bin/tq", platform::U3Env{}), "env /bin/tq \"Startup Folder\"");
    EXPECT_EQ(StartupDesktopEntry("-tq", platform::U3Env{}), "");
    EXPECT_EQ(StartupDesktopEntry("/media/a=b/tq", platform::U3Env{}), "");
    env.devicePath = QString("/media") + QChar(0x1B);
    EXPECT_EQ(StartupDesktopEntry(program, env), "");
}

TEST(StartupEntry, InstallingReplacesTheEntryAndRemovingForgetsIt) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/" + kStartupEntryName;
    EXPECT_EQ(kStartupEntryName, "Tarrowquill Startup Shortcut.desktop");
    ASSERT_TRUE(testsupport::WriteBytes(path, "an older entry"));
    platform::U3Env env;
    env.hostExecPath = "/host";
    ASSERT_TRUE(InstallStartupEntry(folder.path(), "/bin/tq", env));
    EXPECT_EQ(QString::fromUtf8(testsupport::ReadBytes(path)), StartupDesktopEntry("/bin/tq", env));
    // An entry that cannot be written still takes the old one away.
    EXPECT_FALSE(InstallStartupEntry(folder.path(), "", env));
    EXPECT_FALSE(QFile::exists(path));
    // No folder: nothing is written anywhere.
    EXPECT_FALSE(InstallStartupEntry("", "/bin/tq", env));
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/" + kStartupEntryName));

    ASSERT_TRUE(InstallStartupEntry(folder.path(), "/bin/tq", env));
    RemoveStartupEntry(folder.path());
    EXPECT_FALSE(QFile::exists(path));
    RemoveStartupEntry(folder.path());  // nothing there: nothing happens
    RemoveStartupEntry("");
}
