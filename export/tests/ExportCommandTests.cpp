// The export commands on a temporary drive: the save dialog they show, the page they write
// from a template in the program's folder and open, what a cancel and a missing template
// leave behind, and the shipped templates filled for a month.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "export/CalendarExports.h"
#include "export/ExportFiles.h"
#include "export/ListExports.h"
#include "export/tests/ExportTestHelpers.h"
#include "platform/testsupport/TestSupport.h"

using namespace exports;
using namespace fixtures;

namespace {

// Each test gets a temporary drive with a documents folder and a program folder, a queue of modal
// dialog answers, a recorder of shell open requests, and an export window. SetUp points the
// window's document path at the documents folder, so save dialogs start there.
class ExportCommand : public ::testing::Test {
protected:
    testsupport::TempDrive drive;
    testsupport::ModalScript modal;
    testsupport::ShellRecorder shell;
    ExportWindow w;

    void SetUp() override { w.store.DocumentPath = drive.documents(); }

    QString Output(const char* name) const {
        return QDir(drive.documents()).filePath(QString::fromLatin1(name));
    }
    // Exports read their templates from the drive's program folder, so a test writes its own
    // template there under the expected name.
    void WriteTemplate(const QString& name, const QByteArray& bytes) {
        ASSERT_TRUE(testsupport::WriteBytes(QDir(drive.exec()).filePath(name), bytes));
    }
    // Copies the templates the program ships into the drive's program folder.
    void InstallShippedTemplates() {
        // TQ_DATA_DIR is a build-time macro naming the folder that holds the shipped templates.
        const QDir data(QStringLiteral(TQ_DATA_DIR));
        for (const QString& name : data.entryList({QStringLiteral("*.html")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(data.filePath(name), QDir(drive.exec()).filePath(name)));
    }
    // Reads the written page as Latin-1, so each byte becomes one character.
    QString Page(const char* name) const {
        return QString::fromLatin1(testsupport::ReadBytes(Output(name)));
    }
};

// The template's "~" becomes the creation line. Its insert line (any letter case) is followed by
// one row per listed task. Every line ends in CRLF, even where the template used LF, and a final
// CRLF is added. The UTF-8 "é" of the record is written as the single byte 0xE9, and the date
// 2026/03/12 as 12-Mar-26.
TEST_F(ExportCommand, ListExportWritesThePageAndOpensIt) {
    WriteTemplate(QStringLiteral("Task List Template.html"),
                  "<p>~</p>\n<table>\r\n<!-- insert -->\r\n</table>");
    const int t =
        AddTask(w.store, {.date = "2026/03/12", .desc = QString::fromUtf8("Caf\xc3\xa9")});
    // Only the rows in the window's task list are exported.
    w.rows.TaskList = {t};
    QString title, selected;
    modal.Then([&](QDialog& d) {
        title = d.windowTitle();
        selected = static_cast<QFileDialog&>(d).selectedFiles().value(0);
        return ChooseFile(Output("tasks.htm"))(d);
    });
    ExportTaskListHtml(w.Context());
    EXPECT_EQ(title, "Export Tasks to HTML File");
    EXPECT_EQ(selected, Output("Task List.html"));
    EXPECT_EQ(testsupport::ReadBytes(Output("tasks.htm")),
              QByteArray("<p>Created on Tuesday, March 10, 2026</p>\r\n<table>\r\n<!-- insert "
                         "-->\r\n<tr height=21 style='mso-height-source:userset;height:15.95pt'>"
                         "\r\n  <td height=21 class=xl29 style='height:15.95pt;border-top:none'>"
                         "Caf\xe9</td>\r\n  <td class=xl29></td>\r\n  <td class=xl29></td>\r\n"
                         "  <td class=xl29>12-Mar-26</td>\r\n  <td class=xl29></td>\r\n</tr>\r\n"
                         "</table>\r\n"));
    // After writing, the page is opened once, as a document, through the shell.
    ASSERT_EQ(shell.requests().size(), 1);
    EXPECT_EQ(shell.requests().first().kind, platform::ShellRequest::Kind::Document);
    EXPECT_EQ(shell.requests().first().target, Output("tasks.htm"));
}

// A cancel on a list export and on a calendar export writes no file and opens nothing. The grid's
// sort column stays at 8, which the test's own comment ties to no week being filled.
TEST_F(ExportCommand, CancelWritesAndOpensNothing) {
    InstallShippedTemplates();
    modal.Then(Cancel);
    ExportHomeworkListHtml(w.Context());
    modal.Then(Cancel);
    ExportEventCalendarHtml(w.Context());
    EXPECT_TRUE(QDir(drive.documents()).isEmpty());
    EXPECT_TRUE(shell.requests().isEmpty());
    EXPECT_EQ(w.grid.SortColumn, 8);  // no week was filled
}

// The replace question comes first and is answered Yes. Only then is the missing template
// reported, as a second message that names the template's path. The existing file keeps its bytes
// and nothing is opened.
TEST_F(ExportCommand, AMissingTemplateIsReportedAndTheFileLeftAsItWas) {
    testsupport::MessageRecorder messages;
    ASSERT_TRUE(testsupport::WriteBytes(Output("Event List.html"), "mine"));
    modal.Then(ChooseFile(Output("Event List.html")));
    messages.Answer(platform::Answer::Yes);  // replace it
    ExportEventListHtml(w.Context());
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.last().title, "Tarrowquill - Export Error");
    EXPECT_TRUE(messages.last().text.contains(TemplatePath("Event List Template.html")));
    EXPECT_EQ(testsupport::ReadBytes(Output("Event List.html")), "mine");
    EXPECT_TRUE(shell.requests().isEmpty());
}

// When the shell cannot start a program, the written page is kept and the message names its path.
// With the result {true, 0} the opener starts. The failure then arrives later through the
// request's onFailure callback, which the test calls by hand to get the same message.
TEST_F(ExportCommand, APageNoProgramCanOpenIsReportedAndKept) {
    InstallShippedTemplates();
    testsupport::MessageRecorder messages;
    shell.result = {false, 0};
    modal.Then(ChooseFile(Output("list.html")));
    ExportTaskListHtml(w.Context());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, "Tarrowquill - Export Error");
    EXPECT_TRUE(
        messages.last().text.startsWith("The page was exported to\r\n\r\n" + Output("list.html")));
    EXPECT_TRUE(messages.last().text.endsWith("but no program could be started to open it."));
    EXPECT_FALSE(testsupport::ReadBytes(Output("list.html")).isEmpty());

    // The opener starts but later finds no program for the page: the same message then.
    shell.result = {true, 0};
    modal.Then(ChooseFile(Output("list2.html")));
    messages.clear();
    ExportTaskListHtml(w.Context());
    EXPECT_EQ(messages.count(), 0);
    ASSERT_TRUE(shell.requests().last().onFailure);
    shell.requests().last().onFailure();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.endsWith("but no program could be started to open it."));
}

// A path in a folder that does not exist fails when written, giving one message and no open
// request.
TEST_F(ExportCommand, AFileThatCannotBeWrittenIsReported) {
    InstallShippedTemplates();
    testsupport::MessageRecorder messages;
    modal.Then(ChooseFile(Output("no such folder/list.html")));
    ExportReminderListHtml(w.Context());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("The file could not be written:"));
    EXPECT_TRUE(shell.requests().isEmpty());
}

// Each shipped list template has exactly one insert line and one "~" line. Its style sheet must
// also define the class used by the first cell of its row. For example, a cell with class=xl29
// yields "xl29", so ".xl29" must appear somewhere in the template.
TEST_F(ExportCommand, ShippedListTemplatesHoldTheirMarkers) {
    const QDir data(QStringLiteral(TQ_DATA_DIR));
    for (ListExport which : {ListExport::Homework, ListExport::Study, ListExport::Task,
                             ListExport::Reminder, ListExport::Event}) {
        const ListExportSpec& spec = ListExportSpecOf(which);
        const QStringList lines =
            SplitLines(testsupport::ReadBytes(data.filePath(spec.templateName)));
        int markers = 0, created = 0;
        for (const QString& line : lines) {
            // Each bool counts as 0 or 1, so the sums are numbers of lines, not numbers of
            // occurrences.
            markers += line.contains(QStringLiteral("insert"), Qt::CaseInsensitive);
            created += line.contains(QLatin1Char('~'));
        }
        EXPECT_EQ(markers, 1) << spec.templateName;
        EXPECT_EQ(created, 1) << spec.templateName;
        // section(..., 1) takes the text after the first "class=", and the next four characters
        // are the class name.
        const QString cls = spec.row.cells.first().section(QStringLiteral("class="), 1).left(4);
        EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QLatin1Char('.') + cls))
            << spec.templateName;
    }
}

// Every shipped calendar template, filled for March 2026: the header texts, six week rows
// of day numbers, the days' items, and no marker or placeholder left.
TEST_F(ExportCommand, ShippedCalendarTemplatesFillTheMonth) {
    InstallShippedTemplates();
    AddClass(w.store, {.id = "1", .name = "Biology"});
    AddAssignment(w.store, {.date = "2026/03/10", .desc = "Cells", .timeLeft = "01 : 30"});
    AddTask(w.store, {.date = "2026/03/10", .desc = "Goggles"});
    AddEvent(w.store, {.date = "2026/03/10", .desc = "Dentist"});
    const struct {
        CalendarExport which;
        const char* file;
        const char* title;
        const char* item;
    } cases[] = {
        {CalendarExport::Homework, "March Homework Calendar.html", "March 2026 Homework Calendar",
         ">Biology</a>"},
        {CalendarExport::Task, "March Task Calendar.html", "March 2026 Task Calendar",
         ">Goggles</a>"},
        {CalendarExport::Event, "March Event Calendar.html", "March 2026 Event Calendar",
         ">Dentist</a>"},
    };
    for (const auto& c : cases) {
        QString selected;
        // Accepting without choosing keeps the preselected name, which must be the month's
        // calendar file name.
        modal.Then([&](QDialog& d) {
            selected = static_cast<QFileDialog&>(d).selectedFiles().value(0);
            return int(QDialog::Accepted);
        });
        ExportCalendarHtml(c.which, w.Context());
        EXPECT_EQ(selected, Output(c.file));
        const QString page = Page(c.file);
        EXPECT_TRUE(page.contains(QStringLiteral("<title>%1</title>").arg(c.title))) << c.file;
        EXPECT_TRUE(page.contains("Created on Tuesday, March 10, 2026")) << c.file;
        EXPECT_TRUE(page.contains("<th>Saturday</th>")) << c.file;
        EXPECT_TRUE(page.contains(c.item)) << c.file;
        EXPECT_FALSE(page.contains(QLatin1Char('`'))) << c.file;
        EXPECT_FALSE(page.contains(QLatin1Char('~'))) << c.file;
        // February 22 to April 4: the first and last days greyed, 42 day cells.
        EXPECT_EQ(page.count(QStringLiteral("<td class=xgray1>")), 7 + 4) << c.file;
        // Each of March's 31 days gets a white day cell.
        EXPECT_EQ(page.count(QStringLiteral("<td class=xwhite1>")), 31) << c.file;
    }
    // The assignment's time left "01 : 30" shows on its day as "1:30&nbsp;Study Left".
    EXPECT_TRUE(Page("March Homework Calendar.html").contains("1:30&nbsp;Study Left"));
    EXPECT_EQ(shell.requests().size(), 3);
    // After the calendar exports the grid's sort column is 4, not the 8 that a cancel leaves.
    EXPECT_EQ(w.grid.SortColumn, 4);
}

}  // namespace

// Records the file steps of one successful export, then repeats the export with each step failing
// in turn. A failure while reading the template or writing the temporary file keeps the old page,
// leaves no extra file and is reported. A failure at the final Sync still leaves the new page in
// place, reports no error and opens the page.
TEST_F(ExportCommand, EveryFileStepOfAnExportFailingInTurn) {
    using platform::FileOp;
    WriteTemplate(QStringLiteral("Task List Template.html"),
                  "<table>\r\n<!-- insert -->\r\n</table>");
    const QString page = Output("list.html");
    const auto exportOverMine = [&] {
        testsupport::WriteBytes(page, "mine");
        modal.Then(ChooseFile(page));
        ExportTaskListHtml(w.Context());
    };
    // Bytes of the successful export, which every later run that reaches the rename must
    // reproduce.
    QByteArray written;
    QList<testsupport::FileStep> steps;
    {
        testsupport::MessageRecorder messages;  // the question whether to replace "mine"
        messages.Answer(platform::Answer::Yes);
        // Runs the export once and returns its file operations in order, for the fault loop below.
        steps = testsupport::RecordFileSteps(exportOverMine);
        written = testsupport::ReadBytes(page);
        ASSERT_EQ(messages.count(), 1);
    }
    // The replace question was answered Yes, so the page must differ from its old bytes.
    ASSERT_NE(written, "mine");
    QStringList ops;
    for (const testsupport::FileStep& s : steps)
        ops << testsupport::FileOpName(s.op);
    // The template is read, then the page goes through a temporary file beside it.
    ASSERT_EQ(ops, QStringList({"Open", "Read", "Open", "Write", "Flush", "Sync", "Close", "Rename",
                                "Sync"}));
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const int error = testsupport::DriveError(i);
        SCOPED_TRACE(steps[i].describe());
        testsupport::MessageRecorder messages;
        messages.Answer(platform::Answer::Yes);
        const qsizetype opened = shell.requests().size();
        {
            testsupport::FileFaults faults;
            faults.Fail(steps[i], error);
            exportOverMine();
        }
        // Steps 0 and 1 are the template's Open and Read. The last step is the Sync that follows
        // the Rename.
        const bool templateStep = i < 2, lastStep = i == steps.size() - 1;
        EXPECT_EQ(testsupport::ReadBytes(page), lastStep ? written : QByteArray("mine"));
        // Hidden files are listed too, so a temporary file left beside the page would show up
        // here.
        EXPECT_EQ(QDir(drive.documents()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"list.html"});
        EXPECT_EQ(shell.requests().size(), opened + (lastStep ? 1 : 0));
        // Two messages are the replace question plus the error. The last step shows only the
        // question.
        ASSERT_EQ(messages.count(), lastStep ? 1 : 2);
        const QString text = messages.last().text;
        if (templateStep) {
            EXPECT_EQ(text, "The template file could not be read:\r\n\r\n" +
                                TemplatePath("Task List Template.html") +
                                "\r\n\r\nNothing was exported.");
        } else if (!lastStep) {
            EXPECT_EQ(text, "The file could not be written:\r\n\r\n" + page + "\r\n\r\n" +
                                platform::FileErrorText(error) + "\r\n\r\nNothing was exported.");
        }
        // With the fault gone the page is written and opened.
        messages.Answer(platform::Answer::Yes);
        // The same export with no fault writes the recorded bytes and opens the page once more.
        exportOverMine();
        EXPECT_EQ(testsupport::ReadBytes(page), written);
        EXPECT_EQ(shell.requests().size(), opened + (lastStep ? 2 : 1));
    }
}
