// Fuzzes the one-time import of the older fixed-record files. The input holds the files
// Terms.txt, Classes.txt, Assignments.txt, Notes.txt, Tasks.txt and Events.txt in this
// order, parted by kFileSeparator; a file the input does not reach is absent. The data
// folder also holds Preferences.ini, so the import runs. Checks:
// - the older files are left byte for byte as they were, and no temporary file stays;
// - every column is empty afterwards;
// - every data file the import wrote reads back without an error, and what it reads to
//   saves to the same bytes again: the import writes only values the files keep;
// - nothing is lost without a word: the tasks and events written are the live records
//   of their older files in order (description and notes as the older file holds them,
//   trailing blanks removed, at most mended as a data file needs), and every live record
//   not written is counted in the import's message; the terms likewise, deleted ones
//   included.
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstddef>
#include <cstdint>

#include "platform/Codepage.h"
#include "platform/Files.h"
#include "platform/fuzz/FuzzSupport.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"
#include "store/KindTable.h"
#include "store/LegacyFiles.h"
#include "store/LegacyImport.h"
#include "store/Store.h"

using fuzzsupport::Fail;
using namespace legacy;

namespace {

const QByteArray kFileSeparator("\0FILE\0", 6);

struct OlderFile {
    const char* name;
    int length;
};
const OlderFile kFiles[] = {{"Terms.txt", kTermsLength},
                            {"Classes.txt", kClassesLength},
                            {"Assignments.txt", kAssignmentsLength},
                            {"Notes.txt", kNotesLength},
                            {"Tasks.txt", kTasksLength},
                            {"Events.txt", kEventsLength}};

const QString kDeleted = QStringLiteral("DELETED RECORD");

// The number of records of a file the import's message says were not converted: the
// message's line "<name>: <n> record(s) not converted".
int ReportedSkips(const QString& message, const char* name) {
    const QString start = QLatin1String(name) + QStringLiteral(": ");
    for (qsizetype at = message.indexOf(start); at >= 0; at = message.indexOf(start, at + 1)) {
        qsizetype end = at + start.size();
        while (end < message.size() && message.at(end).isDigit())
            ++end;
        const QStringView rest = QStringView(message).mid(end);
        if (end > at + start.size() && (rest.startsWith(u" records not converted") ||
                                        rest.startsWith(u" record not converted")))
            return QStringView(message).mid(at + start.size(), end - at - start.size()).toInt();
    }
    return 0;
}

bool ReportedUnreadable(const QString& message, const char* name) {
    return message.contains(QLatin1String(name) + QStringLiteral(": the file could not be read"));
}

// The field of record n of an older file as the import reads it.
QString Field(const QByteArray& bytes, int length, int n, LegacyField f) {
    const char* start = bytes.constData() + qsizetype(n - 1) * length + f.offset;
    qsizetype width = f.width;
    while (width > 0 && start[width - 1] == ' ')
        --width;
    return platform::FromCp1252(start, width);
}

// Is `written` the older text as a data file keeps it? Unchanged, or mended: a lone CR made
// CR LF, and a blank after a line, not the last, that ends in the field's own end tag.
bool KeptAsItWas(const QString& older, const QString& written, const char* tag) {
    if (written == older) return true;
    QString text = older;
    for (qsizetype i = text.indexOf(u'\r'); i >= 0; i = text.indexOf(u'\r', i + 1))
        if (i + 1 >= text.size() || text.at(i + 1) != u'\n') text.insert(i + 1, u'\n');
    const QString endTag = QStringLiteral("</") + QLatin1String(tag) + QLatin1Char('>');
    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].endsWith(endTag)) lines[i] += QLatin1Char(' ');
    return written == text || written == lines.join(QStringLiteral("\r\n"));
}

// The written records (description and notes) are the older live records in order, one
// each, with the ones left out counted in the message.
void CheckLiveRecords(const QByteArray& older, const OlderFile& file, LegacyField desc,
                      LegacyField notes, const QStringList& writtenDesc,
                      const QStringList& writtenNotes, const QString& message) {
    const int records = int(older.size() / file.length);
    int live = 0;
    qsizetype w = 0;
    for (int n = 1; n <= records; ++n) {
        const QString d = Field(older, file.length, n, desc);
        if (d == kDeleted) continue;
        ++live;
        if (w < writtenDesc.size() && KeptAsItWas(d, writtenDesc.at(w), "desc") &&
            KeptAsItWas(Field(older, file.length, n, notes), writtenNotes.at(w), "notes"))
            ++w;
    }
    if (w != writtenDesc.size())
        Fail("the imported records are the older ones, in order, as they were",
             QLatin1String(file.name) + QStringLiteral(": record %1 written is [").arg(w + 1) +
                 writtenDesc.value(w) + QStringLiteral("] with notes [") + writtenNotes.value(w) +
                 QLatin1Char(']'));
    if (live != writtenDesc.size() + ReportedSkips(message, file.name))
        Fail("every live older record is imported or counted in the message",
             QLatin1String(file.name) +
                 QStringLiteral(": %1 live, %2 written; message: ")
                     .arg(live)
                     .arg(writtenDesc.size()) +
                 message);
}

// A data file the import wrote: read, what it holds saves to the same bytes, so that the
// values read are the ones imported and the user's first save changes nothing.
void CheckSavesUnchanged(const QDir& dir, const QString& name, Kind kind) {
    const QByteArray written = fuzzsupport::ReadFile(dir.filePath(name));
    Store read;
    int counter = 0;
    if (!ParseDataText(read, kind, written, counter))
        Fail("every file the import wrote reads back", name);
    if (FormatDataText(read, kind) != written)
        Fail("a file the import wrote saves back unchanged",
             name + QStringLiteral(":\n") + QString::fromLatin1(written));
}

QString Messages() {
    QString text;
    for (const platform::MessageRequest& m : fuzzsupport::TakeMessages())
        text += m.title + QStringLiteral(": ") + m.text + QLatin1Char('\n');
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString folder = fuzzsupport::EmptyWorkFolder();
    const QDir dir(folder);
    fuzzsupport::WriteFile(dir.filePath(QStringLiteral("Preferences.ini")), "[Options]\r\n");

    QList<QByteArray> parts;
    for (qsizetype from = 0; parts.size() < 6;) {
        const qsizetype at = input.indexOf(kFileSeparator, from);
        parts.append(input.mid(from, at < 0 ? -1 : at - from));
        if (at < 0) break;
        from = at + kFileSeparator.size();
    }
    for (qsizetype i = 0; i < parts.size(); ++i)
        fuzzsupport::WriteFile(dir.filePath(QLatin1String(kFiles[i].name)), parts.at(i));

    Store s;
    s.DataPath = folder;
    ConvertLegacyData(s);
    const QString message = Messages();

    for (qsizetype i = 0; i < parts.size(); ++i)
        if (fuzzsupport::ReadFile(dir.filePath(QLatin1String(kFiles[i].name))) != parts.at(i))
            Fail("the older files stay as they were", QLatin1String(kFiles[i].name));
    for (const QString& name : fuzzsupport::FileNames(folder))
        if (name.endsWith(QStringLiteral(".tmp"))) Fail("no temporary file stays", name);
    for (Kind k : AllKinds())
        for (const StoreColumn* c : s.columns(k))
            if (c->count() != 0) Fail("every column is empty after the import");
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (ReportedUnreadable(message, kFiles[i].name))
            Fail("an older file that is there can be read", message);

    // What the import wrote, read back by the program's readers.
    Store r;
    r.DataPath = folder;
    const bool wroteTerms = dir.exists(QStringLiteral("terms.xml"));
    LoadTermsAndClasses(r);
    LoadTasks(r);
    LoadEvents(r);
    QString readErrors = Messages();
    static const QRegularExpression assignmentFile(QStringLiteral("^assignments_(-?\\d+)\\.xml$"));
    QStringList assignmentFiles;
    for (const QString& name : fuzzsupport::FileNames(folder))
        if (name.startsWith(QStringLiteral("assignments_")) && name.endsWith(QStringLiteral(".xml")))
            assignmentFiles.append(name);
    for (const QString& name : assignmentFiles) {
        const QRegularExpressionMatch m = assignmentFile.match(name);
        if (!m.hasMatch()) Fail("assignment files are named after a term id", name);
        Store a;
        a.DataPath = folder;
        a.CurrentTermID = m.captured(1).toInt();
        LoadAssignments(a);
        readErrors += Messages();
    }
    if (!readErrors.isEmpty()) Fail("every file the import wrote reads back", readErrors);
    for (Kind k : AllKinds()) {
        const QString name = KindTableFor(k).fileName(0);
        if (k != Kind::Assignment && dir.exists(name)) CheckSavesUnchanged(dir, name, k);
    }
    for (const QString& name : assignmentFiles)
        CheckSavesUnchanged(dir, name, Kind::Assignment);

    if (parts.size() > 0 && wroteTerms) {
        const QByteArray& terms = parts.at(0);
        const int records = int(terms.size() / kTermsLength);
        if (records != r.TermID.count() + ReportedSkips(message, "Terms.txt"))
            Fail("every older term is imported or counted in the message",
                 QStringLiteral("%1 records, %2 written; message: ")
                         .arg(records)
                         .arg(r.TermID.count()) +
                     message);
    }
    if (parts.size() > 4)
        CheckLiveRecords(parts.at(4), kFiles[4], kTaskDesc, kTaskNotes, r.TaskDesc.values(),
                         r.TaskNotes.values(), message);
    if (parts.size() > 5)
        CheckLiveRecords(parts.at(5), kFiles[5], kEventDesc, kEventNotes, r.EventDesc.values(),
                         r.EventNotes.values(), message);
    return 0;
}
