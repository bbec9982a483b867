/*
 * Helpers for the store tests: a Store pointed at a TempDrive, expected file bytes built from each
 * kind's KindTable, and checks of the file and folder error messages. Expected records follow the
 * table's field order, so a field added to a table changes every expected file at once.
 */
#include "store/tests/StoreTestHelpers.h"

#include <QDir>

#include "platform/Codepage.h"
#include "store/KindTable.h"

namespace storetest {

void AddRecord(Store& s, Kind kind, const QStringList& values) {
    // The columns come in KindTable field order, so values must be given in that order; if there
    // are too few, the missing ones are appended as empty strings.
    const std::vector<StoreColumn*> columns = s.columns(kind);
    EXPECT_EQ(size_t(values.size()), columns.size());
    for (size_t i = 0; i < columns.size(); ++i)
        columns[i]->append(values.value(qsizetype(i)));
}

QStringList Column(const Store& s, Kind kind, const char* tag) {
    for (const FieldDef& f : KindTableFor(kind).fields)
        if (QByteArray(f.tag) == tag) return (s.*f.column).values();
    ADD_FAILURE() << "no tag " << tag;
    return {};
}

QByteArray FileBytes(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines)
        out += platform::ToCp1252(l) + "\r\n";
    return out;
}

QByteArray KindFile(Kind kind, const QStringList& body) {
    const KindTable& t = KindTableFor(kind);
    QStringList lines{"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
                      QString("<%1>").arg(t.root)};
    lines += body;
    lines << QString("</%1>").arg(t.root);
    return FileBytes(lines);
}

QStringList RecordLines(Kind kind, const QStringList& values) {
    const KindTable& t = KindTableFor(kind);
    EXPECT_EQ(size_t(values.size()), t.fields.size());
    QStringList lines{QString("<%1>").arg(t.record)};
    for (size_t i = 0; i < t.fields.size(); ++i)
        lines << QString("  <%1>").arg(t.fields[i].tag) + values.value(qsizetype(i)) +
                     QString("</%1>").arg(t.fields[i].tag);
    lines << QString("</%1>").arg(t.record);
    return lines;
}

Store StoreOn(const testsupport::TempDrive& drive) {
    Store s;
    s.DocumentPath = drive.documents() + "/Tarrowquill";
    s.DataPath = drive.dataPath();
    s.BackupPath = drive.backupPath();
    // Only the backup folder is created; the data folder is left to the test.
    QDir().mkpath(s.BackupPath);
    return s;
}

QString DataFile(const Store& s, const QString& name) {
    return s.DataPath + "/" + name;
}

void ExpectFileError(const testsupport::MessageRecorder& rec, const QString& name,
                     const QString& verb) {
    ASSERT_EQ(rec.count(), 1);
    EXPECT_EQ(rec.last().title, "Tarrowquill - File Read Error");
    EXPECT_EQ(rec.last().text, "Error " + verb + " the file: " + name +
                                   "\r\n\r\nDo not continue working. Exit and restart "
                                   "Tarrowquill. If the error continues, see the Help for "
                                   "more information.");
    EXPECT_EQ(rec.last().icon, platform::Icon::Exclamation);
    EXPECT_EQ(rec.last().buttons, platform::Buttons::OK);
}

void ExpectDirectoryError(const testsupport::MessageRecorder& rec) {
    ASSERT_EQ(rec.count(), 1);
    EXPECT_EQ(rec.last().title, "Tarrowquill - Directory Error");
    EXPECT_EQ(rec.last().text,
              "Error creating or changing the File Directory.\r\n\r\nDo not continue working. "
              "Exit and restart Tarrowquill. If the error continues, see the Help for more "
              "information.");
    EXPECT_EQ(rec.last().icon, platform::Icon::Exclamation);
}

}  // namespace storetest
