// What the editors' text boxes accept: what the user types or pastes is refused, with a
// notice, when the data files would not give it back as typed; typing limits keep the
// part of an entry that fits and stop growth only, so a longer stored text is shown and
// kept whole.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/testsupport/TestSupport.h"
#include "schedule/tests/QtTestHelpers.h"
#include "school/EditorInput.h"
#include "school/tests/TextEntryHelpers.h"

using namespace entrytest;

TEST(EditorInput, ALineBoxRefusesWhatTheFilesWouldChangeAndLimitsOnlyGrowth) {
    testsupport::MessageRecorder messages;
    QLineEdit box;
    AcceptStoredTextOnly(&box, Kind::Task, "desc", 10);

    // The program's own text is shown whole, however long.
    const QString stored = QString(40000, 'x');
    box.setText(stored);
    EXPECT_EQ(box.text(), stored);
    // Typed text cannot make it longer; shortening it is allowed.
    box.end(false);
    Type(box, "y");
    EXPECT_EQ(box.text(), stored);
    Press(box, Qt::Key_Backspace);
    EXPECT_EQ(box.text().size(), 39999);

    // Up to the limit when short: a paste that passes it keeps its first characters that
    // fit, silently, and the box counts as edited.
    box.setText("");
    Type(box, "0123456789A");
    EXPECT_EQ(box.text(), "0123456789");
    box.setText("abc");
    box.end(false);
    Paste(box, "12345678");
    EXPECT_EQ(box.text(), "abc1234567");
    EXPECT_EQ(box.cursorPosition(), 10);
    EXPECT_TRUE(box.isModified());
    EXPECT_TRUE(Notices(messages).isEmpty());  // the limit cuts silently

    // Characters outside the code page, a carriage return on its own and a line ending in
    // the field's end tag with a field after it are refused with their notices; the box
    // keeps what it had.
    QLineEdit desc;
    AcceptStoredTextOnly(&desc, Kind::Task, "desc");
    desc.setText("abc");
    desc.end(false);
    Paste(desc, QString::fromUtf8("\u03a9"));
    Paste(desc, "1\r2");
    Paste(desc, "</desc>\r\n<type>");
    EXPECT_EQ(desc.text(), "abc");
    EXPECT_EQ(Notices(messages),
              QStringList({CodepageRefusalText(), LoneCarriageReturnRefusalText(),
                           StoredTextRefusalText("desc")}));
    // What the files keep is taken, line breaks included.
    Paste(desc, QString::fromUtf8(" \u00e9 <b> & \"</desc>\r\nx"));
    EXPECT_EQ(desc.text(), QString::fromUtf8("abc \u00e9 <b> & \"</desc>\r\nx"));
}

TEST(EditorInput, ANotesBoxRefusesWhatTheFilesWouldChangeAndLimitsOnlyGrowth) {
    testsupport::MessageRecorder messages;
    QPlainTextEdit box;
    AcceptStoredTextOnly(&box, Kind::Class, "notes", 500);

    // A stored text of 600 characters is shown whole; a keystroke at its end is refused,
    // one that shortens it is taken.
    const QString stored = QString(599, 'n') + "\n";
    box.setPlainText(stored);
    EXPECT_EQ(box.toPlainText(), stored);
    box.moveCursor(QTextCursor::End);
    Type(box, "z");
    EXPECT_EQ(box.toPlainText(), stored);
    Press(box, Qt::Key_Backspace);
    EXPECT_EQ(box.toPlainText(), QString(599, 'n'));

    // A note whose first line ends in "</notes>" and goes on with text is typed whole.
    box.setPlainText("");
    Type(box, "closing </notes>");
    Press(box, Qt::Key_Return, "\r");
    Type(box, "<b>bold</b> words");
    Press(box, Qt::Key_Return, "\r");
    Type(box, "end");
    EXPECT_EQ(box.toPlainText(), "closing </notes>\n<b>bold</b> words\nend");
    EXPECT_TRUE(Notices(messages).isEmpty());

    // A line that would end the notes there: refused at the keystroke that makes it so.
    box.setPlainText("x</notes>");
    box.moveCursor(QTextCursor::End);
    Press(box, Qt::Key_Return, "\r");
    Type(box, "</class>");
    Press(box, Qt::Key_Return, "\r");
    EXPECT_EQ(box.toPlainText(), "x</notes>\n</class>");
    Paste(box, QString::fromUtf8(" \u2603"));
    EXPECT_EQ(box.toPlainText(), "x</notes>\n</class>");
    EXPECT_EQ(Notices(messages),
              QStringList({StoredTextRefusalText("notes"), CodepageRefusalText()}));
}

TEST(EditorInput, ANameKeptOnALineRefusesLineBreaks) {
    testsupport::MessageRecorder messages;
    QLineEdit box;
    AcceptCodepageLineOnly(&box, 50);
    box.setText("Lecture");
    box.end(false);
    Paste(box, "\r\nx");
    Paste(box, "\nx");
    Paste(box, QString::fromUtf8(" \u03a9mega"));
    EXPECT_EQ(box.text(), "Lecture");
    EXPECT_EQ(Notices(messages),
              QStringList({LineBreakRefusalText(), LineBreakRefusalText(), CodepageRefusalText()}));
    Paste(box, QString::fromUtf8(" \u00e9"));
    EXPECT_EQ(box.text(), QString::fromUtf8("Lecture \u00e9"));
}

// Where an entry stands is told by the cursor the box leaves at its end, so that a paste
// of text that repeats its surroundings is cut where it was made; the cut never splits a
// surrogate pair or a CR LF.
TEST(EditorInput, AnEntryKeepsItsFirstCharactersThatFit) {
    const struct {
        const char* name;
        QString before, after;
        int cursor;
        qsizetype room;
        QString text;
        int keptCursor;
    } cases[] = {
        {"fits whole", "ab", "abcd", 4, 4, "abcd", 4},
        {"\"ba\" pasted after \"a\"", "ab", "abab", 3, 3, "abb", 2},
        {"over a selection", "abcdef", "ab12345ef", 7, 6, "ab12ef", 4},
        {"the cursor elsewhere", "abc", "aXYZbc", 0, 4, "aXbc", 2},
        {"nothing fits", "abc", "abcd", 4, 3, "abc", 3},
        {"a surrogate pair", "a", QString::fromUtf8("a\U0001F600b"), 4, 2, "a", 1},
        {"CR LF", "x", "x\r\ny", 4, 2, "x", 1},
        {"CR LF whole", "x", "x\r\ny", 4, 3, "x\r\n", 3},
    };
    for (const auto& c : cases) {
        const FittedEntry fit = FitEntry(c.before, c.after, c.cursor, c.room);
        EXPECT_EQ(fit.text, c.text) << c.name;
        EXPECT_EQ(fit.cursor, c.keptCursor) << c.name;
    }
}

// A notes box cuts a paste in the paste's own step: one undo takes the whole paste back.
TEST(EditorInput, ANotesBoxCutsAPasteThatOneUndoTakesBack) {
    QPlainTextEdit box;
    AcceptStoredTextOnly(&box, Kind::Task, "notes", 10);
    box.setPlainText("abc");
    box.moveCursor(QTextCursor::End);
    Paste(box, "1234567890");
    EXPECT_EQ(box.toPlainText(), "abc1234567");
    EXPECT_EQ(box.textCursor().position(), 10);
    box.undo();
    EXPECT_EQ(box.toPlainText(), "abc");
}
