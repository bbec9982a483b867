// A data file that reads saves to one that reads to the same values, whatever it holds:
// the reader's rules (where a value ends, where a record starts, fields it does not know,
// line endings) against the writer's layout, for every kind.
#include <gtest/gtest.h>

#include <QFile>

#include "store/DataFileText.h"
#include "store/KindTable.h"
#include "store/Store.h"
#include "store/StoredDates.h"
#include "store/tests/StoreTestHelpers.h"

using storetest::KindFile;

namespace {

// The value a date field reads back as after a save: the day in the file's form, or the
// text unchanged when it names no day.
QString SavedDate(const QString& read) {
    const QDate day = ReadDateText(read);
    return day.isValid() ? FormatStoredDate(day) : read;
}

// Reads the bytes; when they read, saves what was read and checks that the saved text reads
// to the same values and the same next free id, and that saving again gives the same bytes.
// Returns whether the bytes read; `read` holds what they read to.
bool ReadsAndReadsBackTheSame(Kind kind, const QByteArray& bytes, Store& read) {
    int counter = 0;
    if (!ParseDataText(read, kind, bytes, counter)) return false;
    const QByteArray saved = FormatDataText(read, kind);
    Store again;
    int counterAgain = 0;
    EXPECT_TRUE(ParseDataText(again, kind, saved, counterAgain)) << saved.toStdString();
    EXPECT_EQ(counterAgain, counter);
    for (const FieldDef& f : KindTableFor(kind).fields) {
        QStringList expected = (read.*f.column).values();
        if (f.isDate)
            for (QString& v : expected)
                v = SavedDate(v);
        EXPECT_EQ((again.*f.column).values(), expected) << f.tag << "\n" << saved.toStdString();
    }
    EXPECT_EQ(FormatDataText(again, kind), saved);
    return true;
}

QByteArray TestData(const char* name) {
    QFile file(QStringLiteral(TQ_STORE_TEST_DATA "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// One record's field line with a value that suits any field: a number for the id, a day
// for a date.
QString FieldLine(const KindTable& t, const FieldDef& f) {
    const QString value = f.column == t.idColumn ? QStringLiteral("1")
                          : f.isDate             ? QStringLiteral("2024/01/02")
                                                 : QStringLiteral("v");
    return QStringLiteral("  <%1>%2</%1>").arg(QLatin1String(f.tag), value);
}

}  // namespace

// Two damaged files the fuzzers found: each read without an error, and its saved file did
// not. In both, a line inside a value ended in the value's end tag and was followed by a
// field of another tag left open; looking for that field's end, the reader went on past
// the value's own end into what followed it, which the save then laid out anew.
TEST(DataFileRoundTrip, DamagedFilesFoundByFuzzing) {
    Store terms;
    ASSERT_TRUE(
        ReadsAndReadsBackTheSame(Kind::Term, TestData("terms_name_run_past_its_end.xml"), terms));
    EXPECT_EQ(terms.TermID.count(), 6);
    Store assignments;
    ASSERT_TRUE(ReadsAndReadsBackTheSame(
        Kind::Assignment, TestData("assignments_time_left_run_past_its_end.xml"), assignments));
    ASSERT_EQ(assignments.AssignmentID.count(), 1);
    EXPECT_TRUE(assignments.AssignmentTimeLeft.value(1).startsWith(
        "00 : 45</time_left>\r\n  <percent_compl?>\r\n"));
}

// Each case is a record of every kind whose field F (every field but the id, in turn) is
// laid out as the case says, among fields of the usual form. In the lines, {before} and
// {after} stand for the fields before and after F in the kind's order, {others} for all
// fields but F and G, {F} and {G} for the tags of F and of another field of the kind
// (neither the id), {R} and {D} for the record and root tags.
TEST(DataFileRoundTrip, EveryRuleWhereReaderAndWriterCouldDisagree) {
    struct Case {
        const char* what;
        QStringList lines;
        bool reads;
        QString value;  // what F reads as, where it is the same for every field
    };
    const QString none;
    const Case cases[] = {
        {"the usual form", {"<{R}>", "{before}", "  <{F}>x</{F}>", "{after}", "</{R}>"}, true, "x"},
        {"tag-like text on one line",
         {"<{R}>", "{before}", "  <{F}>a <b>x</b> </{F}> <{F}> <{R}> </{D}></{F}>", "{after}",
          "</{R}>"},
         true,
         "a <b>x</b> </{F}> <{F}> <{R}> </{D}>"},
        {"a line ending in the end tag, then text",
         {"<{R}>", "{before}", "  <{F}>a</{F}>", "more <b>x</b></{F}>", "{after}", "</{R}>"},
         true,
         "a</{F}>\r\nmore <b>x</b>"},
        {"record and root start tags as lines of a value",
         {"<{R}>", "{before}", "  <{F}>a</{F}>", "<{R}>", "<{D}>", "b</{F}>", "{after}", "</{R}>"},
         true,
         "a</{F}>\r\n<{R}>\r\n<{D}>\r\nb"},
        {"record and root end tags as lines of a value",
         {"<{R}>", "{before}", "  <{F}>a", "</{R}>", "</{D}>", "b</{F}>", "{after}", "</{R}>"},
         true,
         "a\r\n</{R}>\r\n</{D}>\r\nb"},
        {"end tags before a record's end tag",
         {"<{R}>", "{before}", "  <{F}><{R}>", "</{F}>", "</{R}></{F}>", "{after}", "</{R}>"},
         true,
         "<{R}>\r\n</{F}>\r\n</{R}>"},
        {"a line ending in the end tag, then the record's end tag inside the value",
         {"<{R}>", "{before}", "{after}", "  <{F}>a</{F}>", "  </{R}>  ", "b</{F}>", "</{R}>"},
         false,
         none},
        {"a field of another tag after the value",
         {"<{R}>", "{before}", "  <{F}>a</{F}>", "  <memo>m</memo>", "{after}", "</{R}>"},
         true,
         "a"},
        {"a field of another tag over lines, one of them like a field of the kind",
         {"<{R}>", "{before}", "  <{F}>a</{F}>", "  <memo>one", "  <{G}>2</{G}>", "three</memo>",
          "{after}", "</{R}>"},
         true,
         "a"},
        {"a field of another tag over lines, one of them ending in the value's end tag",
         {"<{R}>", "{before}", "  <{F}>a</{F}>", "  <memo>one", "  <{F}>2</{F}>", "three</memo>",
          "{after}", "</{R}>"},
         true,
         "a"},
        {"a field of another tag left open up to the value's last line",
         {"<{R}>", "{before}", "  <{F}>a</{F}>", "<memo>b", "c</{F}>", "{after}", "</{R}>"},
         true,
         "a</{F}>\r\n<memo>b\r\nc"},
        {"... with the field closed in a field that the save moves after it",
         {"<{R}>", "{others}", "  <{G}>s</memo>", "<{G}>t</{G}>", "  <{F}>a</{F}>", "<memo>b",
          "c</{F}>", "</{R}>"},
         true,
         "a</{F}>\r\n<memo>b\r\nc"},
        {"... and with complete fields up to the record's end",
         {"<{R}>", "{before}", "  <{F}>a</{F}>", "<memo>b", "c</{F}>", "{after}", "<w>1</w>",
          "</{R}>"},
         true,
         none},
        {"a field of another tag left open at the record's end",
         {"<{R}>", "{before}", "{after}", "  <{F}>a</{F}>", "<memo>b", "</{R}>"},
         false,
         none},
        {"a field of another tag before the record's first field",
         {"<{R}>", "<memo>x", "y</memo>", "{before}", "  <{F}>x</{F}>", "{after}", "</{R}>"},
         true,
         "x"},
        {"fields out of order",
         {"<{R}>", "{after}", "  <{F}>x</{F}>", "{before}", "</{R}>"},
         true,
         "x"},
        {"every field twice in one record: two records",
         {"<{R}>", "{before}", "  <{F}>x</{F}>", "{after}", "{before}", "  <{F}>y</{F}>",
          "{after}", "</{R}>"},
         true,
         none},
        {"one field twice", {"<{R}>", "{before}", "  <{F}>x</{F}>", "  <{F}>y</{F}>", "{after}", "</{R}>"},
         false,
         none},
        {"the value never closed", {"<{R}>", "{before}", "  <{F}>x", "{after}", "</{R}>"}, false, none},
        {"the record's end tag missing before the next record: the last value takes it in",
         {"<{R}>", "{before}", "  <{F}>x</{F}>", "{after}", "<{R}>", "{before}", "  <{F}>y</{F}>",
          "{after}", "</{R}>"},
         true,
         none},
        {"fields without a record", {"{before}", "  <{F}>x</{F}>", "{after}"}, true, "x"},
        {"blank and whitespace-only lines between fields and after the value",
         {"", "<{R}>", "   ", "{before}", "  <{F}>a</{F}>", "", "    ", "{after}", "", "</{R}>", "  "},
         true,
         "a"},
        {"blank and whitespace-only lines inside the value",
         {"<{R}>", "{before}", "  <{F}>a", "", "   ", "b</{F}>", "{after}", "</{R}>"},
         true,
         "a\r\n\r\n   \r\nb"},
        {"a lone CR and a lone LF inside the value",
         {"<{R}>", "{before}", "  <{F}>a\rb\nc\n\r\nd", "e</{F}>", "{after}", "</{R}>"},
         true,
         "a\r\nb\nc\n\r\nd\r\ne"},
        {"a line ending in the end tag, a lone CR, then text",
         {"<{R}>", "{before}", "  <{F}>a</{F}>\rb</{F}>", "{after}", "</{R}>"},
         true,
         "a</{F}>\r\nb"},
        {"record tags set in by blanks", {"  <{R}>  ", "{before}", "  <{F}>x</{F}>", "{after}", " </{R}>"}, true, "x"},
    };

    for (const Kind kind : AllKinds()) {
        const KindTable& t = KindTableFor(kind);
        for (size_t target = 0; target < t.fields.size(); ++target) {
            const FieldDef& f = t.fields[target];
            if (f.column == t.idColumn) continue;
            size_t other = 0;
            while (t.fields[other].column == t.idColumn || other == target)
                ++other;
            const FieldDef& g = t.fields[other];
            QStringList before, after, others;
            for (size_t i = 0; i < t.fields.size(); ++i) {
                const QString line = FieldLine(t, t.fields[i]);
                (i < target ? before : after) << line;
                if (i != target && i != other) others << line;
            }
            after.removeFirst();  // F itself
            const auto fill = [&](QString s) {
                return s.replace("{F}", f.tag)
                    .replace("{G}", g.tag)
                    .replace("{R}", t.record)
                    .replace("{D}", t.root);
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(t.record) + "/" + f.tag + ": " + c.what);
                QStringList body;
                for (const QString& line : c.lines) {
                    if (line == "{before}")
                        body += before;
                    else if (line == "{after}")
                        body += after;
                    else if (line == "{others}")
                        body += others;
                    else
                        body << fill(line);
                }
                const QByteArray bytes = KindFile(kind, body);
                Store read;
                EXPECT_EQ(ReadsAndReadsBackTheSame(kind, bytes, read), c.reads);
                if (c.reads && !c.value.isNull()) {
                    EXPECT_EQ((read.*f.column).value(1), fill(c.value));
                }
                // The same file with every line ended by a lone CR reads the same.
                QByteArray crOnly = bytes;
                crOnly.replace("\r\n", "\r");
                Store crRead;
                EXPECT_EQ(ReadsAndReadsBackTheSame(kind, crOnly, crRead), c.reads);
                if (c.reads) {
                    for (const FieldDef& each : t.fields)
                        EXPECT_EQ((crRead.*each.column).values(), (read.*each.column).values());
                }
            }
        }
    }
}
