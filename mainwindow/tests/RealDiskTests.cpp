// The program on a real small drive: a file system of 1 MiB mounted for the test, which
// fills up, and which is turned read-only while the program runs. Every file stays the old
// one or the new one, the messages are the program's own, the backups follow, and once
// there is room again (or the drive can be written again) the next save works.
//
// Mounting needs root with the right to make a mount namespace (CAP_SYS_ADMIN); where it
// is not allowed the tests are skipped and say why. The mounts live in a mount namespace
// of the test's own thread, so nothing outside sees them and they go with the process
// whatever happens to a test; each is also unmounted when its test ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <cerrno>
#include <cstring>

#include "mainwindow/FrmMain.h"
#include "platform/Files.h"
#include "platform/testsupport/TestSupport.h"
#include "store/DataFiles.h"
#include "store/Store.h"

using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

// Why this process cannot mount its own file systems; empty when it can.
QString MountNamespaceRefusal() {
    static const QString refusal = [] {
        if (::geteuid() != 0) return QStringLiteral("not running as root");
        if (::unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("no mount namespace of its own: ") +
                   QString::fromLocal8Bit(std::strerror(errno));
        // Nothing mounted here may reach the mounts of the system.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("the mounts cannot be made private: ") +
                   QString::fromLocal8Bit(std::strerror(errno));
        return QString();
    }();
    return refusal;
}

// A tmpfs of 1 MiB mounted over a folder while it lives.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder) : path_(QFile::encodeName(folder)) {
        why_ = MountNamespaceRefusal();
        if (!why_.isEmpty()) return;
        if (::mount("tarrowquill-test", path_.constData(), "tmpfs", kFlags, kOptions) != 0) {
            why_ = QStringLiteral("tmpfs cannot be mounted: ") +
                   QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(path_.constData(), MNT_DETACH);
    }
    const QString& whyNot() const { return why_; }

    bool SetReadOnly(bool readOnly) {
        return ::mount(nullptr, path_.constData(), nullptr,
                       MS_REMOUNT | kFlags | (readOnly ? MS_RDONLY : 0), kOptions) == 0;
    }
    qint64 FreeBytes() const {
        struct statvfs st {};
        if (::statvfs(path_.constData(), &st) != 0) return -1;
        return qint64(st.f_bavail) * qint64(st.f_frsize);
    }
    // Fills the drive with a file of its own until no byte is left, then gives back `leave`
    // bytes of it.
    void Fill(qint64 leave = 0) {
        const QByteArray filler = path_ + "/filler";
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ASSERT_GE(fd, 0);
        const QByteArray chunk(4096, 'f');
        while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
        }
        ASSERT_EQ(errno, ENOSPC);
        const off_t size = ::lseek(fd, 0, SEEK_END);
        ASSERT_EQ(::ftruncate(fd, size > leave ? size - leave : 0), 0);
        ::close(fd);
    }
    void Empty() { ::unlink((path_ + "/filler").constData()); }

private:
    static constexpr unsigned long kFlags = MS_NOSUID | MS_NODEV;
    static constexpr const char* kOptions = "size=1m,mode=0755";
    QByteArray path_;
    QString why_;
    bool mounted_ = false;
};

// The U3 drive of a temporary folder, with the small disk mounted over it and the drive's
// folders made on that disk.
class RealDisk : public ::testing::Test {
protected:
    testsupport::TempDrive drive;
    SmallDisk disk{drive.root()};
    testsupport::ModalScript modal;
    testsupport::ShellRecorder shell;

    void SetUp() override {
        if (!disk.whyNot().isEmpty())
            GTEST_SKIP() << "a small file system cannot be mounted here ("
                         << disk.whyNot().toStdString() << ")";
        for (const QString& folder : {drive.documents(), drive.exec(), drive.host()})
            ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QDir().mkpath(drive.dataPath()));
    }

    QString data(const char* name) const { return drive.dataPath() + "/" + name; }
    QString backup(const char* name) const { return drive.backupPath() + "/" + name; }
    QString prefs() const { return drive.dataPath() + "/Prefs.ini"; }
    QString page() const { return drive.documents() + "/Task List.html"; }

    std::unique_ptr<frmMain> Load(Store& s) {
        auto w = std::make_unique<frmMain>(s);
        w->EndProgram = [] {};
        EXPECT_EQ(w->Form_Load(), frmMain::LoadResult::Loaded);
        w->Timer(QStringLiteral("TimerTip"))->stop();
        return w;
    }

    // One task whose notes hold `size` characters.
    static void AddTask(Store& s, int size) {
        int id = 0;
        ASSERT_TRUE(TakeNextID(s.NextTaskID, id));
        const QStringList values = {QString::number(id),
                                    "2026/03/10",
                                    "Read",
                                    "True",
                                    "None",
                                    "None",
                                    "0%",
                                    "False",
                                    "False",
                                    "2026/03/10",
                                    "09:00 AM",
                                    "",
                                    "False",
                                    QString(size, QLatin1Char('x'))};
        const std::vector<StoreColumn*> columns = s.columns(Kind::Task);
        for (size_t i = 0; i < columns.size(); ++i)
            columns[i]->append(values.value(qsizetype(i)));
    }

    // The task list exported through the File menu over the page there is.
    void ExportTaskList(frmMain& w) {
        modal.Then([this](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(page());
            return int(QDialog::Accepted);
        });
        emit w.Menu(QStringLiteral("MenuExportListTA"))->triggered();
    }

    // Every file of the data folder, the backup folder and the documents folder, as names.
    QStringList Files() const {
        QStringList out;
        for (const QString& folder : {drive.documents(), drive.dataPath(), drive.backupPath()})
            for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                out << name;
        out.sort();
        return out;
    }
};

const QString kFileErrorAdvice = QStringLiteral(
    "\r\n\r\nDo not continue working. Exit and restart Tarrowquill. If the error continues, "
    "see the Help for more information.");

}  // namespace

TEST_F(RealDisk, AFullDiskKeepsEveryFileWholeAndTheNextSaveWorks) {
    ASSERT_TRUE(WriteBytes(prefs(), "CurrentTip=5\r\n"));
    // A template of 300 KiB makes a page that does not fit in the room left.
    ASSERT_TRUE(WriteBytes(drive.exec() + "/Task List Template.html",
                           "<table>\r\n<!-- insert -->\r\n</table>\r\n<!--" +
                               QByteArray(300 * 1024, '-') + "-->\r\n"));
    ASSERT_TRUE(WriteBytes(page(), "mine"));

    // Run 1: the disk fills up while the user works.
    {
        Store s;
        auto w = Load(s);
        AddTask(s, 10);
        SaveTasks(s);
        const QByteArray small = ReadBytes(data("tasks.xml"));
        ASSERT_TRUE(s.TasksSaved);

        disk.Fill(64 * 1024);
        const qint64 room = disk.FreeBytes();
        const QStringList files = Files();
        AddTask(s, 300 * 1024);
        {
            testsupport::MessageRecorder rec;
            SaveTasks(s);
            ASSERT_EQ(rec.count(), 1);
            EXPECT_EQ(rec.last().title, "Tarrowquill - File Read Error");
            EXPECT_EQ(rec.last().text, "Error writing the file: tasks.xml.tmp" + kFileErrorAdvice);
        }
        EXPECT_EQ(ReadBytes(data("tasks.xml")), small);
        EXPECT_FALSE(s.TasksSaved);
        // The half-written temporary file is gone, and with it the space it took.
        EXPECT_EQ(Files(), files);
        EXPECT_EQ(disk.FreeBytes(), room);

        // A small save still fits.
        SaveEvents(s);
        EXPECT_TRUE(s.EventsSaved);

        // An export page that does not fit leaves the page there was.
        {
            testsupport::MessageRecorder rec;
            rec.Answer(platform::Answer::Yes);  // replace "mine"
            ExportTaskList(*w);
            ASSERT_EQ(rec.count(), 2);
            EXPECT_EQ(rec.last().title, "Tarrowquill - Export Error");
            EXPECT_EQ(rec.last().text, "The file could not be written:\r\n\r\n" + page() +
                                           "\r\n\r\n" + platform::FileErrorText(ENOSPC) +
                                           "\r\n\r\nNothing was exported.");
        }
        EXPECT_EQ(ReadBytes(page()), "mine");
        EXPECT_TRUE(shell.requests().isEmpty());

        // With room again the save works.
        disk.Empty();
        SaveTasks(s);
        EXPECT_TRUE(s.TasksSaved);
        EXPECT_GT(ReadBytes(data("tasks.xml")).size(), 300 * 1024);

        // At exit there is room for Prefs.ini but not for a copy of tasks.xml: the
        // preferences are written, events.xml is rotated, tasks.xml is not, and no part of
        // its copy is left.
        disk.Fill(48 * 1024);
        w->UnloadMainWindow(frmMain::kUnloadTaskManager);
        EXPECT_TRUE(ReadBytes(prefs()).startsWith("[Window Position]\r\n"));
        EXPECT_EQ(ReadBytes(backup("events_backup1.xml")), ReadBytes(data("events.xml")));
        EXPECT_EQ(QDir(drive.backupPath()).entryList(QDir::Files),
                  QStringList{"events_backup1.xml"});
        disk.Empty();
    }
    const QByteArray prefsOfRun1 = ReadBytes(prefs());

    // Run 2 ends on a full disk: Prefs.ini stays as run 1 left it, nothing is rotated.
    {
        Store s;
        auto w = Load(s);
        disk.Fill();
        {
            testsupport::MessageRecorder rec;
            SaveEvents(s);
            ASSERT_EQ(rec.count(), 1);
            EXPECT_EQ(rec.last().text, "Error writing the file: events.xml.tmp" + kFileErrorAdvice);
        }
        w->UnloadMainWindow(frmMain::kUnloadTaskManager);
        EXPECT_EQ(ReadBytes(prefs()), prefsOfRun1);
        EXPECT_EQ(QDir(drive.dataPath()).entryList({"Prefs.ini*"}, QDir::Files | QDir::Hidden),
                  QStringList{"Prefs.ini"});
        disk.Empty();
    }

    // Run 3, with room: everything is written and rotated.
    Store s;
    auto w = Load(s);
    SaveTasks(s);
    w->UnloadMainWindow(frmMain::kUnloadTaskManager);
    EXPECT_EQ(ReadBytes(backup("tasks_backup1.xml")), ReadBytes(data("tasks.xml")));
}

TEST_F(RealDisk, ADriveTurnedReadOnlyWhileTheProgramRuns) {
    ASSERT_TRUE(WriteBytes(prefs(), "CurrentTip=5\r\n"));
    ASSERT_TRUE(WriteBytes(drive.exec() + "/Task List Template.html",
                           "<table>\r\n<!-- insert -->\r\n</table>\r\n"));
    {
        Store s;
        auto w = Load(s);
        AddTask(s, 10);
        SaveTasks(s);
        const QByteArray saved = ReadBytes(data("tasks.xml"));
        const QStringList files = Files();

        ASSERT_TRUE(disk.SetReadOnly(true));
        AddTask(s, 10);
        {
            testsupport::MessageRecorder rec;
            SaveTasks(s);
            ASSERT_EQ(rec.count(), 1);
            EXPECT_EQ(rec.last().text, "Error writing the file: tasks.xml.tmp" + kFileErrorAdvice);
        }
        EXPECT_EQ(ReadBytes(data("tasks.xml")), saved);
        EXPECT_FALSE(s.TasksSaved);
        {
            testsupport::MessageRecorder rec;
            ExportTaskList(*w);
            ASSERT_EQ(rec.count(), 1);
            EXPECT_EQ(rec.last().text, "The file could not be written:\r\n\r\n" + page() +
                                           "\r\n\r\n" + platform::FileErrorText(EROFS) +
                                           "\r\n\r\nNothing was exported.");
        }
        EXPECT_EQ(Files(), files);

        // Writable again: the next save works.
        ASSERT_TRUE(disk.SetReadOnly(false));
        SaveTasks(s);
        EXPECT_TRUE(s.TasksSaved);
        const QByteArray second = ReadBytes(data("tasks.xml"));
        EXPECT_NE(second, saved);

        // Read-only again at exit: the announcement file cannot be deleted, Prefs.ini cannot
        // be written and nothing is rotated; the unload says nothing and runs to its end.
        ASSERT_TRUE(disk.SetReadOnly(true));
        w->UnloadMainWindow(frmMain::kUnloadTaskManager);
        EXPECT_TRUE(w->IsUnloaded());
        EXPECT_TRUE(QFileInfo::exists(w->AnnouncementFilePath()));
        EXPECT_EQ(ReadBytes(prefs()), "CurrentTip=5\r\n");
        EXPECT_TRUE(QDir(drive.backupPath()).isEmpty());
        EXPECT_EQ(ReadBytes(data("tasks.xml")), second);
        ASSERT_TRUE(disk.SetReadOnly(false));
    }

    // The next run writes its preferences and rotates what it saved.
    Store s;
    auto w = Load(s);
    SaveTasks(s);
    w->UnloadMainWindow(frmMain::kUnloadTaskManager);
    EXPECT_TRUE(ReadBytes(prefs()).startsWith("[Window Position]\r\n"));
    EXPECT_EQ(ReadBytes(backup("tasks_backup1.xml")), ReadBytes(data("tasks.xml")));
    EXPECT_FALSE(QFileInfo::exists(w->AnnouncementFilePath()));
}
