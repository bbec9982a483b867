// Fuzzes the reader of one kind's data file (TQ_FUZZ_KIND) through the real loaders and
// savers on a work folder, and checks what a data file promises:
// - the text reader and the file reader agree on whether the file reads;
// - a file that fails to read shows the read error, and a later save of its kind, even
//   after the columns changed, leaves the file byte for byte as it was;
// - a file that reads saves without a message, and the saved bytes read back to the same
//   columns (dates in the file's yyyy/mm/dd form, naming the same day) and the same next
//   free id; saving what was read back gives the same bytes again.
#include <QFileInfo>
#include <cstddef>
#include <cstdint>

#include "platform/Files.h"
#include "platform/fuzz/FuzzSupport.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"
#include "store/KindTable.h"
#include "store/Store.h"
#include "store/StoredDates.h"

using fuzzsupport::Fail;

namespace {

constexpr Kind kKind = TQ_FUZZ_KIND;

void Load(Store& s) {
    switch (kKind) {
        case Kind::Term:
        case Kind::Class:
            LoadTermsAndClasses(s);
            break;
        case Kind::Assignment:
            LoadAssignments(s);
            break;
        case Kind::Task:
            LoadTasks(s);
            break;
        case Kind::Event:
            LoadEvents(s);
            break;
    }
}

void Save(Store& s) {
    switch (kKind) {
        case Kind::Term:
        case Kind::Class:
            SaveTermsAndClasses(s);
            break;
        case Kind::Assignment:
            SaveAssignments(s);
            break;
        case Kind::Task:
            SaveTasks(s);
            break;
        case Kind::Event:
            SaveEvents(s);
            break;
    }
}

Store StoreIn(const QString& folder) {
    Store s;
    s.DataPath = folder;
    s.CurrentTermID = 1;
    return s;
}

int Counter(const Store& s) {
    const KindTable& t = KindTableFor(kKind);
    return t.counter ? s.*t.counter : 0;
}

QString MessagesText(const QList<platform::MessageRequest>& messages) {
    QString text;
    for (const platform::MessageRequest& m : messages)
        text += m.title + QStringLiteral(": ") + m.text + QLatin1Char('\n');
    return text;
}

// A date field read back: the day the first read named, in the file's form; a text that
// names no day comes back as it was.
void CheckDate(const QString& tag, const QString& first, const QString& again) {
    const QDate day = ReadDateText(first);
    const QString expected = day.isValid() ? FormatStoredDate(day) : first;
    if (again != expected || ReadDateText(again) != day)
        Fail("a saved date reads back as the same day",
             tag + QStringLiteral(": read ") + first + QStringLiteral(", saved and read back ") +
                 again);
}

void CheckSameColumns(const Store& first, const Store& again) {
    for (const FieldDef& f : KindTableFor(kKind).fields) {
        const QStringList a = (first.*f.column).values();
        const QStringList b = (again.*f.column).values();
        if (a.size() != b.size())
            Fail("a saved file reads back to as many values",
                 QString::fromLatin1(f.tag) +
                     QStringLiteral(": %1 then %2").arg(a.size()).arg(b.size()));
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (f.isDate)
                CheckDate(QString::fromLatin1(f.tag), a.at(i), b.at(i));
            else if (a.at(i) != b.at(i))
                Fail("a saved value reads back unchanged",
                     QString::fromLatin1(f.tag) +
                         QStringLiteral(" of record %1: read [").arg(i + 1) + a.at(i) +
                         QStringLiteral("], saved and read back [") + b.at(i) + QLatin1Char(']'));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString folder = fuzzsupport::EmptyWorkFolder();
    Store s = StoreIn(folder);
    const QString name = KindTableFor(kKind).fileName(s);
    const QString path = platform::JoinPath(folder, name);
    fuzzsupport::WriteFile(path, input);
    // terms.xml and classes.xml are read together: the other one of the pair is empty.
    if (kKind == Kind::Term)
        fuzzsupport::WriteFile(platform::JoinPath(folder, QStringLiteral("classes.xml")),
                               EmptyDataText(Kind::Class));
    if (kKind == Kind::Class)
        fuzzsupport::WriteFile(platform::JoinPath(folder, QStringLiteral("terms.xml")),
                               EmptyDataText(Kind::Term));

    Load(s);
    const QList<platform::MessageRequest> loadMessages = fuzzsupport::TakeMessages();
    const bool read = !s.UnreadableFiles.contains(name);

    Store parsed;
    int counter = 1;
    const bool parses = ParseDataText(parsed, kKind, input, counter);
    if (parses != read)
        Fail("the text reader and the file reader agree", MessagesText(loadMessages));

    if (!read) {
        if (loadMessages.size() != 1 || !loadMessages.front().text.startsWith(
                                            QStringLiteral("Error reading the file: ") + name))
            Fail("a file that does not read shows the read error once", MessagesText(loadMessages));
        // The user goes on working: a new record, then a save.
        for (StoreColumn* c : s.columns(kKind))
            c->append(QStringLiteral("1"));
        Save(s);
        fuzzsupport::TakeMessages();
        if (fuzzsupport::ReadFile(path) != input)
            Fail("a file that does not read is never overwritten");
        if (QFileInfo::exists(path + QStringLiteral(".tmp")))
            Fail("a refused save leaves no temporary file");
        return 0;
    }
    if (!loadMessages.isEmpty())
        Fail("a file that reads shows no message", MessagesText(loadMessages));

    Save(s);
    const QList<platform::MessageRequest> saveMessages = fuzzsupport::TakeMessages();
    if (!saveMessages.isEmpty() || !s.savedFlag(kKind))
        Fail("a file that reads saves without a message", MessagesText(saveMessages));
    const QByteArray saved = fuzzsupport::ReadFile(path);
    if (saved != FormatDataText(s, kKind)) Fail("the saved file holds the columns' text");

    Store again = StoreIn(folder);
    Load(again);
    const QList<platform::MessageRequest> againMessages = fuzzsupport::TakeMessages();
    if (!againMessages.isEmpty())
        Fail("a saved file reads back without a message", MessagesText(againMessages) +
                                                              QStringLiteral("\nsaved file:\n") +
                                                              QString::fromLatin1(saved));
    CheckSameColumns(s, again);
    if (Counter(again) != Counter(s))
        Fail("a saved file reads back to the same next free id",
             QStringLiteral("%1 then %2").arg(Counter(s)).arg(Counter(again)));
    if (FormatDataText(again, kKind) != saved)
        Fail("saving what was read back gives the same bytes");
    return 0;
}
