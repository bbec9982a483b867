/*
 * Checks the store's column type and its record-level calls through their visible results. It
 * covers positions counted from one, and how reads, inserts and replaces treat positions outside
 * the column. It covers values appended as raw file bytes that read back as Windows-1252 text,
 * removals that keep every column of a kind the same length, the per-kind tables and the id
 * counter's upper stop. Each test builds its own store or column, so no state passes between
 * tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/testsupport/TestSupport.h"
#include "store/KindTable.h"
#include "store/Store.h"

namespace {

// Grows every Task column by one empty value first, so the record exists in all of them, then
// fills two fields at the new last position; with two tasks already added, p is 3.
void AddTask(Store& s, const QString& id, const QString& desc) {
    for (StoreColumn* c : s.columns(Kind::Task))
        c->append(QString());
    const int p = s.count(Kind::Task);
    s.TaskID.replace(p, id);
    s.TaskDesc.replace(p, desc);
}

}  // namespace

TEST(StoreColumn, PositionsAreNumberedFromOne) {
    StoreColumn c;
    EXPECT_EQ(c.count(), 0);
    c.append("a");
    c.append("b");
    c.append("c");
    EXPECT_EQ(c.value(1), "a");
    EXPECT_EQ(c.value(3), "c");
    // Positions outside 1..count read as the empty text instead of failing.
    EXPECT_EQ(c.value(0), "");
    EXPECT_EQ(c.value(4), "");
    EXPECT_EQ(c.value(-2), "");
    // insertAfter(p) puts the value at position p + 1: after position 1 of a, b, c, x becomes the
    // second value.
    c.insertAfter(1, "x");
    EXPECT_EQ(c.values(), QStringList({"a", "x", "b", "c"}));
    c.insertAfter(0, "front");
    EXPECT_EQ(c.value(1), "front");
    // Positions outside the column never fail: past the count appends, below 0 is the front.
    c.insertAfter(99, "end");
    c.insertAfter(-3, "first");
    EXPECT_EQ(c.values(), QStringList({"first", "front", "a", "x", "b", "c", "end"}));
    c.empty();
    EXPECT_EQ(c.count(), 0);
}

TEST(StoreColumn, ReplaceKeepsThePosition) {
    StoreColumn c;
    for (const char* v : {"1", "2", "3"})
        c.append(v);
    c.replace(3, "three");
    c.replace(1, "one");
    EXPECT_EQ(c.values(), QStringList({"one", "2", "three"}));
    // A replace outside 1..count changes nothing and does not append.
    c.replace(4, "ignored");
    EXPECT_EQ(c.count(), 3);
}

// Values held as their bytes until first read: each is handed out as a text of its own that
// outlives any change to the column and the column itself; the bytes are the column's own
// copy; changes and removals work on them as on texts; the writer's bytes and the lengths
// come without turning them into text.
TEST(StoreColumn, ValuesHeldAsBytesBehaveAsTexts) {
    QByteArray file = QByteArray("<a>Caf") + char(0xE9) + "</a><b>False</b><c>" +
                      QByteArray(40, 'x') + "</c><d>" + char(0x80) + "</d>";
    // Copies size bytes from the first place part occurs in the file text: "Caf" with 4 takes the
    // three letters and the byte 0xE9, and a size of 0 makes an empty value.
    const auto add = [&](StoreColumn& c, const char* part, qsizetype size) {
        c.appendBytes(file.constData() + file.indexOf(part), size);
    };
    QString handedOut;
    std::vector<QString> kept;
    {
        auto c = std::make_unique<StoreColumn>();
        add(*c, "Caf", 4);
        add(*c, "False", 5);
        c->append("typed");
        add(*c, "xxx", 40);
        add(*c, "\x80", 1);
        add(*c, "False", 0);
        file.fill('?');  // the column keeps its own copy of the bytes
        file = QByteArray();
        EXPECT_EQ(c->count(), 6);
        EXPECT_EQ(c->length(4), 40);
        QByteArray written;
        // Byte-held values are written back as the same bytes, the typed value as its Windows-1252
        // bytes, and the empty sixth value adds nothing.
        for (int p = 1; p <= c->count(); ++p)
            c->appendCp1252To(written, p);
        EXPECT_EQ(written, QByteArray("Caf") + char(0xE9) + "Falsetyped" + QByteArray(40, 'x') +
                               char(0x80));
        handedOut = c->value(1);
        EXPECT_EQ(handedOut, QString("Caf") + QChar(0xE9));
        // The single byte 0x80 is expected to read as U+20AC, which Windows-1252 gives and Latin-1
        // would not.
        EXPECT_EQ(c->value(5), QString(QChar(0x20AC)));
        EXPECT_EQ(c->value(6), "");
        EXPECT_TRUE(c->contains("False"));
        c->replace(2, "True");
        c->remove(3);
        c->insertAfter(0, "first");
        // Traced: "False" becomes "True", "typed" at position 3 is removed, and "first" goes in
        // front, shifting every later value down by one.
        EXPECT_EQ(c->values(), QStringList({"first", handedOut, "True", QString(40, 'x'),
                                            QString(QChar(0x20AC)), ""}));
        c->remove(4);
        for (int p = 1; p <= c->count(); ++p)
            kept.push_back(c->value(p));
        // Every value read: the bytes go, and new ones start afresh.
        c->appendBytes("again", 5);
        EXPECT_EQ(c->value(c->count()), "again");
        c->empty();
        EXPECT_EQ(c->count(), 0);
    }
    EXPECT_EQ(handedOut, QString("Caf") + QChar(0xE9));
    EXPECT_EQ(kept, std::vector<QString>({"first", handedOut, "True", QString(QChar(0x20AC)), ""}));
}

TEST(Store, DeletingShiftsLaterRecordsInEveryColumnOfTheKind) {
    Store s;
    AddTask(s, "1", "first");
    AddTask(s, "2", "second");
    AddTask(s, "3", "third");
    // Removing position 1 of the kind drops that position from every Task column, not only from
    // the two that were filled.
    s.removeRecord(Kind::Task, 1);
    EXPECT_EQ(s.count(Kind::Task), 2);
    for (const StoreColumn* c : s.columns(Kind::Task))
        EXPECT_EQ(c->count(), 2);
    EXPECT_EQ(s.TaskID.values(), QStringList({"2", "3"}));
    EXPECT_EQ(s.TaskDesc.values(), QStringList({"second", "third"}));
    s.emptyKind(Kind::Task);
    EXPECT_EQ(s.count(Kind::Task), 0);
}

TEST(Store, EveryKindStartsEmptyWithItsTable) {
    Store s;
    struct Expect {
        Kind kind;
        int fields;
        const char* file;
    } cases[] = {{Kind::Term, 4, "terms.xml"},
                 {Kind::Class, 7, "classes.xml"},
                 {Kind::Assignment, 19, "assignments_7.xml"},
                 {Kind::Task, 14, "tasks.xml"},
                 {Kind::Event, 23, "events.xml"}};
    // The assignments file name depends on the current term id, so 7 here gives assignments_7.xml;
    // reading the tables leaves the id as it was.
    s.CurrentTermID = 7;
    for (const Expect& e : cases) {
        const KindTable& t = KindTableFor(e.kind);
        EXPECT_EQ(int(t.fields.size()), e.fields) << e.file;
        EXPECT_EQ(t.fileName(s), e.file);
        EXPECT_EQ(s.count(e.kind), 0);
        EXPECT_STREQ(t.fields.front().tag, "id");
        EXPECT_FALSE(s.savedFlag(e.kind));
    }
    EXPECT_EQ(s.CurrentTermID, 7);
    EXPECT_EQ(Store().CurrentTermStart, QDate(2000, 1, 1));
    EXPECT_EQ(s.StudySessionID.count(), 0);
}

TEST(Store, IdCounterStopsAtTheHighestIdAFileCanHold) {
    // TakeNextID hands out the counter's value and then advances it; from 32767 on it returns
    // false and leaves both the counter and the id as they were.
    int counter = 32765, id = 0;
    EXPECT_TRUE(TakeNextID(counter, id));
    EXPECT_EQ(id, 32765);
    EXPECT_TRUE(TakeNextID(counter, id));
    EXPECT_EQ(id, 32766);
    EXPECT_EQ(counter, 32767);
    id = -1;
    EXPECT_FALSE(TakeNextID(counter, id));
    EXPECT_EQ(counter, 32767);
    EXPECT_EQ(id, -1);

    testsupport::MessageRecorder rec;
    // The limit message is expected to be exactly one recorded message, with the application's
    // title and the exclamation icon.
    ShowIdLimitMessage();
    ASSERT_EQ(rec.count(), 1);
    EXPECT_EQ(rec.last().title, "Tarrowquill");
    EXPECT_EQ(rec.last().icon, platform::Icon::Exclamation);
}
