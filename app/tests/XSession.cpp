#include "app/tests/XSession.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace xsession {

namespace {

// One line of `xwininfo -root -tree`: its indentation (the depth in the tree), the window's
// id, its name (quoted) or "(has no name)", and its size, place in its parent and place on
// the screen, such as
//      0x400012 "Tarrowquill Tip of the Day": ("tarrowquill" "Tarrowquill")  354x184+1+20  +334+279
struct TreeLine {
    qsizetype depth = 0;
    QString id;
    QString name;  // without the quotes; empty when the window has none
    QRect onScreen;
};

std::optional<TreeLine> ReadTreeLine(const QString& line) {
    static const QRegularExpression pattern(QStringLiteral(
        R"re(^(\s*)(0x[0-9a-fA-F]+) (?:"(.*)"|\(has no name\)):? \(.*\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$)re"));
    const QRegularExpressionMatch m = pattern.match(line);
    if (!m.hasMatch()) return std::nullopt;
    return TreeLine{m.capturedLength(1), m.captured(2), m.captured(3),
                    QRect(m.captured(6).toInt(), m.captured(7).toInt(), m.captured(4).toInt(),
                          m.captured(5).toInt())};
}

bool Viewable(const QString& id) {
    return Tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
        .contains(QLatin1String("Map State: IsViewable"));
}

}  // namespace

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QThread::msleep(20);
    }
    return true;
}

bool Installed(const QStringList& programs) {
    for (const QString& p : programs)
        if (QStandardPaths::findExecutable(p).isEmpty()) return false;
    return true;
}

QString Tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString Xdotool(const QStringList& args) {
    return Tool(QStringLiteral("xdotool"), args);
}

void Click(const QPoint& onScreen) {
    const QString x = QString::number(onScreen.x());
    const QString y = QString::number(onScreen.y());
    // A move that waits for the pointer to arrive waits for good when it is there already.
    const QString at = Xdotool({"getmouselocation", "--shell"});
    if (!at.contains(QStringLiteral("X=") + x + QLatin1Char('\n')) ||
        !at.contains(QStringLiteral("Y=") + y + QLatin1Char('\n')))
        Xdotool({"mousemove", "--sync", x, y});
    Xdotool({"click", "1"});
}

std::optional<ShownWindow> FindShown(const QString& title) {
    const QStringList lines =
        Tool(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
            .split(QLatin1Char('\n'));
    // The children of the root come first at the smallest depth; a window manager's frame
    // is such a child, with the client window inside it.
    qsizetype topDepth = -1;
    QRect topFrame;
    for (const QString& text : lines) {
        const std::optional<TreeLine> line = ReadTreeLine(text);
        if (!line) continue;
        if (topDepth < 0 || line->depth <= topDepth) {
            topDepth = line->depth;
            topFrame = line->onScreen;
        }
        if (line->name == title && Viewable(line->id))
            return ShownWindow{line->id, line->onScreen, topFrame};
    }
    return std::nullopt;
}

QProcessEnvironment ProgramEnvironment(const testsupport::TempDrive& drive,
                                       const QString& platform) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("U3_DEVICE_PATH", drive.env().devicePath);
    env.insert("U3_DEVICE_DOCUMENT_PATH", drive.env().deviceDocumentPath);
    env.insert("U3_DEVICE_EXEC_PATH", drive.env().deviceExecPath);
    env.insert("U3_HOST_EXEC_PATH", drive.env().hostExecPath);
    env.insert("XDG_RUNTIME_DIR", drive.root());
    env.insert("QT_QPA_PLATFORM", platform);
    return env;
}

bool WindowManager::Start() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No settings of the user's own: openbox falls back to its built-in ones.
    env.insert("XDG_CONFIG_HOME", config_.path());
    env.insert("XDG_CACHE_HOME", config_.path());
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!process_.waitForStarted(10000)) return false;
    // It is managing the display once its check window (named "Openbox") is there.
    return WaitFor([] {
        return Tool(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
            .contains(QLatin1String("\"Openbox\""));
    });
}

WindowManager::~WindowManager() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(10000)) process_.kill();
    process_.waitForFinished();
}

}  // namespace xsession
