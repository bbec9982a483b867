// The file and print dialogs: the filter's form, the save dialog's outputs on a choice, a
// cancel, a replace question and its errors, and the print dialog with the print-screen
// command.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

#include "export/CommonDialog.h"
#include "export/PrintScreen.h"
#include "export/tests/ExportTestHelpers.h"
#include "platform/testsupport/TestSupport.h"

using namespace exports;

namespace {

// Separator the converted filter puts after each name and each pattern, with one more closing the
// whole list.
const QChar kNul(u'\0');

// An empty filter becomes one separator alone. "Text|*.txt" becomes Text, separator, *.txt,
// separator, then the closing separator, so each name and pattern pair adds two separators and the
// end adds one.
TEST(CommonDialog, ConvertFilter) {
    EXPECT_EQ(CD_ConvertFilter(QString()), QString(kNul));
    EXPECT_EQ(CD_ConvertFilter(QStringLiteral("Text|*.txt")),
              QStringLiteral("Text") + kNul + QStringLiteral("*.txt") + kNul + kNul);
    const QString html = CD_ConvertFilter(
        QStringLiteral("HTML Files (*.html)|*.html|HTM Files (*.htm)|*.htm|All Files (*.*)|*.*"));
    // Three name and pattern pairs give 3 × 2 = 6 separators, plus the closing one: 7.
    EXPECT_EQ(html.count(kNul), 7);
    EXPECT_TRUE(html.endsWith(QString(2, kNul)));
    // FilterNames reads the converted form back as the names a file dialog lists.
    EXPECT_EQ(Vec(FilterNames(html)),
              Vec(QStringList{"HTML Files (*.html)", "HTM Files (*.htm)", "All Files (*.*)"}));
    // A semicolon-separated pattern list is shown in brackets after its name, with the semicolons
    // turned into spaces.
    EXPECT_EQ(Vec(FilterNames(CD_ConvertFilter(QStringLiteral("Pages|*.htm;*.html")))),
              Vec(QStringList{"Pages (*.htm *.html)"}));
}

// Every test starts with the overwrite flag set, an initial name and title, an HTML filter and a
// fresh temporary folder. Show passes these members in and reads its outputs back into the same
// members, so each test checks them after the call.
class SaveDialog : public ::testing::Test {
protected:
    QTemporaryDir dir;
    qint32 flags = kOfnOverwritePrompt;
    QString fileName = QStringLiteral("Task List.html");
    QString fileTitle = QStringLiteral("Task List.html");
    QString filter = QStringLiteral("HTML Files (*.html)|*.html");

    // Returns true only when a file was chosen. The dialog is answered by whatever modal step the
    // test queued before calling.
    bool Show() {
        return CD_ShowOpen_Save(nullptr, flags, fileName, fileTitle, QString(),
                                QStringLiteral("Export Tasks to HTML File"), filter, dir.path(),
                                false);
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// The dialog opens in the given folder with the initial name preselected. After a choice, fileName
// holds the full path and fileTitle only the file's name. The flags are unchanged and the filter
// comes back empty even though the call succeeded.
TEST_F(SaveDialog, ChoiceGivesThePathAndTitle) {
    testsupport::ModalScript modal;
    QString shownTitle, shownFile, shownFolder;
    modal.Then([&](QDialog& d) {
        // The modal step receives the shown dialog as a QDialog, and here it is the QFileDialog
        // the save call built.
        auto& dialog = static_cast<QFileDialog&>(d);
        shownTitle = dialog.windowTitle();
        shownFolder = dialog.directory().absolutePath();
        shownFile = dialog.selectedFiles().value(0);
        // A file other than the preselected one is chosen, so the outputs checked below can only
        // have come from this choice.
        dialog.selectFile(Path("April.html"));
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(Show());
    EXPECT_EQ(shownTitle, "Export Tasks to HTML File");
    EXPECT_EQ(shownFolder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(shownFile, Path("Task List.html"));
    EXPECT_EQ(fileName, Path("April.html"));
    EXPECT_EQ(fileTitle, "April.html");
    EXPECT_EQ(flags, kOfnOverwritePrompt);
    EXPECT_EQ(filter, "");
}

// A cancel returns false and empties every output, flags included, without showing any message.
TEST_F(SaveDialog, CancelClearsTheOutputsQuietly) {
    testsupport::ModalScript modal;
    modal.Then(Cancel);
    EXPECT_FALSE(Show());
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(fileName, "");
    EXPECT_EQ(fileTitle, "");
    EXPECT_EQ(filter, "");
}

// With the overwrite flag set and an existing file chosen, the first question gets No, which shows
// the dialog again. The same file chosen a second time gets Yes. That makes two dialogs and two
// questions.
TEST_F(SaveDialog, ReplacingAFileIsAskedAndNoShowsTheDialogAgain) {
    ASSERT_TRUE(testsupport::WriteBytes(Path("Old.html"), "kept"));
    testsupport::ModalScript modal;
    testsupport::MessageRecorder messages;
    // Answers are used in the order they are queued: No for the first question, Yes for the
    // second.
    messages.Answer(platform::Answer::No);
    messages.Answer(platform::Answer::Yes);
    for (int i = 0; i < 2; ++i)
        modal.Then(ChooseFile(Path("Old.html")));
    ASSERT_TRUE(Show());
    EXPECT_EQ(modal.shown(), 2);
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.last().title, "Confirm Save As");
    EXPECT_EQ(messages.last().text, "Old.html already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(messages.last().buttons, platform::Buttons::YesNo);
    EXPECT_EQ(fileName, Path("Old.html"));

    // Without the overwrite flag nothing is asked.
    flags = 0;
    // With the flags cleared, the existing file is taken at once and the question count stays at
    // 2.
    modal.Then(ChooseFile(Path("Old.html")));
    EXPECT_TRUE(Show());
    EXPECT_EQ(messages.count(), 2);
}

// No modal step is queued. A 261-character initial name is refused with error number 5, shown with
// an exclamation icon. The call returns false and leaves the name and flags as they were.
TEST_F(SaveDialog, AnInitialNameTooLongIsReportedAndChangesNothing) {
    testsupport::MessageRecorder messages;
    fileName = QString(261, QLatin1Char('a'));
    EXPECT_FALSE(Show());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, "  Error  -  Invalid procedure call or argument");
    EXPECT_EQ(messages.last().text,
              "Tarrowquill encountered the following error in the CD_ShowOpen_Save function:"
              "\r\n\r\nError Number = 5\r\nError Description = Invalid procedure call or "
              "argument");
    EXPECT_EQ(messages.last().icon, platform::Icon::Exclamation);
    EXPECT_EQ(fileName.size(), 261);
    EXPECT_EQ(flags, kOfnOverwritePrompt);
}

// A chosen file name of 260 characters makes the call return false and empty fileName. It reports
// the buffer error, and CommDlgExtendedError still returns that code afterwards.
TEST_F(SaveDialog, AChosenPathTooLongIsTheBufferError) {
    testsupport::ModalScript modal;
    testsupport::MessageRecorder messages;
    modal.Then(ChooseFile(dir.filePath(QString(260, QLatin1Char('b')))));
    EXPECT_FALSE(Show());
    EXPECT_EQ(fileName, "");
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, "  Common Dialog Error");
    EXPECT_EQ(messages.last().text,
              "COMDLG32.DLL encountered the following error while calling the "
              "'DLG_GetOpenFileName' function:\r\n\r\nError Number = 12291\r\nError "
              "Description = The buffer pointed to by the lpstrFile member of the OPENFILENAME "
              "structure is too small for the filename specified by the user.");
    EXPECT_EQ(CommDlgExtendedError(), kFnerrBufferTooSmall);
}

TEST(CommonDialog, ErrorDescriptions) {
    // -1 and 0xFFFF give the same text.
    EXPECT_EQ(ExtendedErrorDescription(-1), ExtendedErrorDescription(0xFFFF));
    EXPECT_TRUE(ExtendedErrorDescription(0xFFFF).startsWith(
        "The dialog box could not be created.\r\nThe common dialog box function\u2019s call"));
    EXPECT_EQ(ExtendedErrorDescription(0x1008), "A default printer does not exist.");
    EXPECT_TRUE(ExtendedErrorDescription(0x100C).contains(
        "current default printer.\r\n\r\nThis error occurs"));
    EXPECT_EQ(ExtendedErrorDescription(0x2001), "No fonts exist.");
    // A code with no text of its own, such as 13, gives "Unknown Error".
    EXPECT_EQ(ExtendedErrorDescription(13), "Unknown Error");
}

// The print dialog, with the print jobs recorded instead of printed.
class PrintDialog : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QWidget window;
    testsupport::ModalScript modal;
    // Counts the images passed to the print handler, one per copy printed.
    int jobs = 0;
    // Handler that was in place before SetUp. TearDown puts it back so later tests print as
    // before.
    PrintImageHandler previous;

    void SetUp() override {
        // Each printed image is checked against this size, so every copy must be a capture of this
        // window.
        window.resize(120, 80);
        previous = SetPrintImageHandler([this](QPrinter&, const QImage& image) {
            EXPECT_EQ(image.size(), QSize(120, 80));
            ++jobs;
            return true;
        });
    }
    void TearDown() override { SetPrintImageHandler(std::move(previous)); }

    // A print dialog step that prints to a PDF file with the given copies.
    std::function<int(QDialog&)> PrintTo(const QString& file, int copies) {
        // Captures the file and copy count by value, because the step runs later, when the dialog
        // is shown.
        return [file, copies](QDialog& d) {
            QPrinter* printer = static_cast<QPrintDialog&>(d).printer();
            printer->setOutputFileName(file);
            printer->setCopyCount(copies);
            return int(QDialog::Accepted);
        };
    }
};

// OK with 3 copies sends three images to the handler and makes the chosen printer current. A later
// cancel prints nothing more.
TEST_F(PrintDialog, OKPrintsTheWindowOncePerCopyAndCancelNothing) {
    const QString file = dir.filePath(QStringLiteral("screen.pdf"));
    int fromPage = 0;
    modal.Then([&](QDialog& d) {
        // The from-page is read before PrintTo changes the printer's settings.
        fromPage = static_cast<QPrintDialog&>(d).printer()->fromPage();
        return PrintTo(file, 3)(d);
    });
    MenuPrintScreen_Click(window);
    EXPECT_EQ(fromPage, 1);  // the page range 1 to 1 is selected
    EXPECT_EQ(jobs, 3);
    // The chosen printer (here a file) is current for later prints.
    EXPECT_EQ(CurrentPrinter().outputFileName(), file);
    EXPECT_EQ(CurrentPrinter().copyCount(), 3);

    modal.Then(Cancel);
    MenuPrintScreen_Click(window);
    EXPECT_EQ(jobs, 3);
}

// The settings go in and come back as numbers. Orientation 2 shows as landscape and paper size 9
// as A4. A range of 0 to 1 leaves all pages selected. Printing to a file sets the print-to-file
// flag and gives duplex 1. Grey scale comes back as colorMode 1.
TEST_F(PrintDialog, SettingsComeBackInTheProgramsNumbering) {
    modal.Then([&](QDialog& d) {
        auto& dialog = static_cast<QPrintDialog&>(d);
        QPrinter* printer = dialog.printer();
        EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
        EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A4);
        EXPECT_EQ(printer->printRange(), QPrinter::AllPages);  // 0 to 1 asks for no range
        printer->setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
        printer->setColorMode(QPrinter::GrayScale);
        return int(QDialog::Accepted);
    });
    PrinterSettings s;
    s.fromPage = 0;
    s.toPage = 1;
    s.maxPage = 9;
    s.copies = 2;
    s.orientation = 2;
    s.paperSize = 9;
    s.collate = true;
    ASSERT_TRUE(CD_ShowPrinter(&window, s, false));
    EXPECT_EQ(s.flags & kPdPageNums, 0);
    EXPECT_NE(s.flags & kPdCollate, 0);
    EXPECT_NE(s.flags & kPdPrintToFile, 0);
    EXPECT_EQ(s.copies, 2);
    EXPECT_EQ(s.orientation, 2);
    EXPECT_EQ(s.duplex, 1);  // a file prints on one side
    EXPECT_EQ(s.paperSize, 9);
    EXPECT_EQ(s.colorMode, 1);
    EXPECT_TRUE(s.collate);
    EXPECT_EQ(s.maxPage, 9);
    // Not made current: the current printer keeps its output.
    EXPECT_NE(CurrentPrinter().outputFileName(), dir.filePath(QStringLiteral("out.pdf")));

    // A cancel returns false and clears copies, flags and collate, whatever they held before.
    modal.Then(Cancel);
    s.copies = 4;
    EXPECT_FALSE(CD_ShowPrinter(&window, s, false));
    EXPECT_EQ(s.copies, 0);
    EXPECT_EQ(s.flags, 0);
    EXPECT_FALSE(s.collate);
}

// A handler that returns false stops the printing after the first of three copies, and one print
// error is shown.
TEST_F(PrintDialog, AFailedJobIsReportedAndEndsThePrinting) {
    SetPrintImageHandler([this](QPrinter&, const QImage&) {
        ++jobs;
        return false;
    });
    testsupport::MessageRecorder messages;
    modal.Then(PrintTo(dir.filePath(QStringLiteral("x.pdf")), 3));
    MenuPrintScreen_Click(window);
    EXPECT_EQ(jobs, 1);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, "Tarrowquill - Print Error");
}

}  // namespace
