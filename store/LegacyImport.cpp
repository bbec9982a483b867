#include "store/LegacyImport.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <vector>

#include "platform/Files.h"
#include "platform/Messages.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"
#include "store/KindTable.h"
#include "store/LegacyFiles.h"
#include "store/Store.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

namespace {

using namespace legacy;

const QString kDeletedRecord = QStringLiteral("DELETED RECORD");
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kNineAm = QStringLiteral("09:00 AM");
const QString kNineAmAlarm = QStringLiteral(" 09:00:00");

// An id of the older files that the data files can hold: a whole number below 32767.
bool ReadLegacyId(const QString& text, int& id) {
    return ReadWholeNumber16(text, id) && id < 32767;
}

// An older text as a data file keeps it. The editors refuse a text that a data file would
// give back changed; the import cannot ask, so it mends such a text as little as it can: a
// CR without an LF after it becomes CR LF, and a line, not the last, that ends in the
// field's own end tag gets a blank after that tag, so the reader never takes it for the
// value's end (which would cut the value there and could leave the file unreadable).
QString KeptText(Kind kind, const char* tag, QString text) {
    if (HowDataFileKeepsText(kind, tag, text) == TextKeeping::Kept) return text;
    for (qsizetype i = text.indexOf(u'\r'); i >= 0; i = text.indexOf(u'\r', i + 1))
        if (i + 1 >= text.size() || text.at(i + 1) != u'\n') text.insert(i + 1, u'\n');
    const QString endTag = QStringLiteral("</") + QLatin1String(tag) + QLatin1Char('>');
    const QString lineEnd = endTag + QStringLiteral("\r\n");
    for (qsizetype i = text.indexOf(lineEnd); i >= 0; i = text.indexOf(lineEnd, i + 1))
        text.insert(i + endTag.size(), u' ');
    return text;
}

// True when the data folder already holds a data file of this program.
bool HasDataFiles(const QString& folder) {
    for (const char* name : {"terms.xml", "classes.xml", "tasks.xml", "events.xml"})
        if (QFileInfo::exists(platform::JoinPath(folder, QLatin1String(name)))) return true;
    static const QRegularExpression assignmentFile(QStringLiteral("^assignments_-?\\d+\\.xml$"));
    const QStringList names = QDir(folder).entryList(
        {QStringLiteral("assignments_*.xml")},
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (assignmentFile.match(name).hasMatch()) return true;
    return false;
}

// One older assignment, as the term passes need it.
struct LegacyAssignment {
    int id;
    int classId;
    QString idText, classText, date, type, estTime, desc, done;
    bool taken = false;  // imported into some term
};

class Importer {
public:
    explicit Importer(Store& store) : s_(store) {}

    void run() {
        if (!platform::CanEnterFolder(s_.DataPath)) return;
        if (find("Preferences.ini").isEmpty() || HasDataFiles(s_.DataPath)) return;

        const QString terms = find("Terms.txt");
        if (!terms.isEmpty()) convertTermsAndClasses(terms);
        const QString assignments = find("Assignments.txt");
        if (!assignments.isEmpty()) convertAllAssignments(assignments);
        const QString events = find("Events.txt");
        if (!events.isEmpty()) convertEvents(events);
        const QString tasks = find("Tasks.txt");
        if (!tasks.isEmpty()) convertTasks(tasks);
        if (saveFailed_) withdraw();

        for (Kind k : AllKinds())
            s_.emptyKind(k);
        noteIds_.clear();
        noteTexts_.clear();
        reportLosses();
    }

private:
    QString find(const char* name) const {
        return FindFileIgnoringCase(s_.DataPath, QLatin1String(name));
    }

    // Opens an older file; one that cannot be read is remembered for the summary.
    bool open(LegacyRecordFile& file, const QString& name, int length) {
        if (file.open(platform::JoinPath(s_.DataPath, name), length)) return true;
        unreadable_.append(name);
        return false;
    }

    // Runs a writer of the given kinds and notes the files it put in place, or that it
    // failed (its writer has told the user).
    void save(void (*writer)(Store&), std::initializer_list<Kind> kinds) {
        QStringList names;
        for (Kind k : kinds) {
            names << KindTableFor(k).fileName(s_);
            s_.savedFlag(k) = false;
        }
        writer(s_);
        qsizetype i = 0;
        for (Kind k : kinds) {
            if (s_.savedFlag(k))
                written_ << names.at(i);
            else
                saveFailed_ = true;
            ++i;
        }
    }

    // A save failed, so part of the older data has no data file. The data files this
    // import wrote go again and no reader of this run creates a missing one: the next
    // start then finds no data file and imports everything anew, while the older files
    // were never changed. Only files that did not exist before are removed, since the
    // import runs only on a folder without data files.
    void withdraw() {
        for (const QString& name : written_)
            platform::RemoveFile(platform::JoinPath(s_.DataPath, name));
        for (Kind k : AllKinds())
            s_.savedFlag(k) = false;
        s_.AssignmentTermsSaved.clear();
        s_.ImportToRetry = true;
    }

    void skipped(const QString& name) {
        if (!skipped_.contains(name)) order_.append(name);
        ++skipped_[name];
    }

    static void append(Store& s, Kind kind, const QStringList& values) {
        const std::vector<FieldDef>& fields = KindTableFor(kind).fields;
        for (size_t i = 0; i < fields.size(); ++i)
            (s.*fields[i].column).append(KeptText(kind, fields[i].tag, values.at(qsizetype(i))));
    }

    // Terms, then their classes; both files are written even when the classes cannot be
    // read, so the terms are not lost with them.
    void convertTermsAndClasses(const QString& termsName) {
        LegacyRecordFile terms;
        if (!open(terms, termsName, kTermsLength)) return;
        for (int n = 1; n <= terms.count(); ++n) {
            int id = 0;
            if (!ReadLegacyId(terms.field(n, kTermId), id)) {
                skipped(termsName);
                continue;
            }
            append(s_, Kind::Term,
                   {terms.field(n, kTermId), terms.field(n, kTermName),
                    LegacyDateText(terms.field(n, kTermStart)),
                    LegacyDateText(terms.field(n, kTermEnd))});
        }
        const QString classesName = find("Classes.txt");
        LegacyRecordFile classes;
        if (!classesName.isEmpty() && open(classes, classesName, kClassesLength)) {
            for (int n = 1; n <= classes.count(); ++n) {
                int id = 0, term = 0;
                if (!ReadLegacyId(classes.field(n, kClassId), id) ||
                    !ReadWholeNumber16(classes.field(n, kClassTerm), term)) {
                    skipped(classesName);
                    continue;
                }
                append(s_, Kind::Class,
                       {classes.field(n, kClassId), classes.field(n, kClassTerm),
                        classes.field(n, kClassName), QStringLiteral("1"), QStringLiteral("0"),
                        QStringLiteral("16777215"), classes.field(n, kClassNotes)});
            }
        }
        save(SaveTermsAndClasses, {Kind::Term, Kind::Class});
    }

    void loadNotes() {
        const QString name = find("Notes.txt");
        LegacyRecordFile notes;
        if (name.isEmpty() || !open(notes, name, kNotesLength)) return;
        for (int n = 1; n <= notes.count(); ++n) {
            const QString idText = notes.field(n, kNoteAssignment);
            int id = 0;
            if (TrimBlanks(idText).isEmpty()) continue;  // a blank id holds no note
            if (!ReadLegacyId(idText, id)) {
                skipped(name);
                continue;
            }
            if (id == 0) continue;
            noteIds_.append(id);
            noteTexts_.append(notes.field(n, kNoteText));
        }
    }

    void convertAllAssignments(const QString& name) {
        loadNotes();
        LegacyRecordFile file;
        if (!open(file, name, kAssignmentsLength)) return;
        std::vector<LegacyAssignment> records;
        for (int n = 1; n <= file.count(); ++n) {
            LegacyAssignment a;
            a.desc = file.field(n, kAssignmentDesc);
            if (a.desc == kDeletedRecord) continue;
            a.idText = file.field(n, kAssignmentId);
            a.classText = file.field(n, kAssignmentClass);
            if (!ReadLegacyId(a.idText, a.id) || !ReadWholeNumber16(a.classText, a.classId)) {
                skipped(name);
                continue;
            }
            a.date = LegacyDateText(file.field(n, kAssignmentDate));
            a.type = file.field(n, kAssignmentType);
            a.estTime = file.field(n, kAssignmentEstTime);
            a.done = file.field(n, kAssignmentDone);
            records.push_back(a);
        }

        // One pass per term, in term order; a term id met again names the same file,
        // which its first pass has written already.
        QSet<int> handled;
        const int terms = s_.TermID.count();
        for (int i = 1; i <= terms; ++i) {
            int term = 0;
            ReadWholeNumber16(s_.TermID.value(i), term);  // every imported id reads
            s_.CurrentTermID = term;
            if (handled.contains(term)) continue;
            handled.insert(term);
            s_.emptyKind(Kind::Assignment);
            convertAssignments(records);
        }

        // Live assignments that no term took (their class is missing, or belongs to no
        // imported term) would otherwise vanish without a word; those of deleted classes
        // are left out on purpose.
        for (const LegacyAssignment& a : records)
            if (!a.taken && !classDeleted(a.classId)) skipped(name);
    }

    bool classDeleted(int classId) const {
        for (int k = 1; k <= s_.ClassID.count(); ++k) {
            int id = 0;
            if (ReadWholeNumber16(s_.ClassID.value(k), id) && id == classId &&
                s_.ClassName.value(k) == kDeletedRecord)
                return true;
        }
        return false;
    }

    // The live class of the current term with this id, by its first position.
    bool classOfCurrentTerm(int classId) const {
        for (int k = 1; k <= s_.ClassID.count(); ++k) {
            int id = 0, term = 0;
            if (ReadWholeNumber16(s_.ClassID.value(k), id) && id == classId &&
                ReadWholeNumber16(s_.ClassTerm.value(k), term) && term == s_.CurrentTermID &&
                s_.ClassName.value(k) != kDeletedRecord)
                return true;
        }
        return false;
    }

    void convertAssignments(std::vector<LegacyAssignment>& records) {
        std::vector<int> ids;
        for (LegacyAssignment& a : records) {
            if (!classOfCurrentTerm(a.classId)) continue;
            a.taken = true;
            const bool done = a.done == kTrue;
            append(
                s_, Kind::Assignment,
                {a.idText, a.classText, a.date, a.desc, a.type, kFalse, a.estTime,
                 done ? QStringLiteral("00 : 00") : a.estTime,
                 done ? QStringLiteral("100%") : QStringLiteral("0%"), a.done, QString(), QString(),
                 QString(), kFalse, a.date, kNineAm, a.date + kNineAmAlarm, kFalse, QString()});
            ids.push_back(a.id);
        }
        // Each note goes to the first assignment of its id; a later note replaces an
        // earlier one.
        for (qsizetype i = 0; i < noteIds_.size(); ++i)
            for (size_t j = 0; j < ids.size(); ++j)
                if (ids[j] == noteIds_[i]) {
                    s_.AssignmentNotes.replace(int(j) + 1,
                                               KeptText(Kind::Assignment, "notes", noteTexts_[i]));
                    break;
                }
        save(SaveAssignments, {Kind::Assignment});
    }

    // Appends one event or task from record n; false when the record cannot be taken.
    using RecordConverter = bool (Importer::*)(const LegacyRecordFile&, int, const QString&);

    // Reads a file of tasks or events: records marked deleted are left out on purpose, a
    // record that cannot be taken is skipped. False when the file cannot be read.
    bool convertLiveRecords(const QString& name, int length, LegacyField descField,
                            RecordConverter convert) {
        LegacyRecordFile file;
        if (!open(file, name, length)) return false;
        for (int n = 1; n <= file.count(); ++n) {
            const QString desc = file.field(n, descField);
            if (desc == kDeletedRecord) continue;
            if (!(this->*convert)(file, n, desc)) skipped(name);
        }
        return true;
    }

    bool appendEvent(const LegacyRecordFile& file, int n, const QString& desc) {
        int id = 0;
        const QString date = LegacyDateText(file.field(n, kEventDate));
        const QDate d = ReadDateText(date);
        if (!ReadLegacyId(file.field(n, kEventId), id) || !d.isValid()) return false;
        const QString day = FormatStoredDate(d);
        const QString time = file.field(n, kEventTime);
        append(s_, Kind::Event,
               {file.field(n, kEventId),
                date,
                time == QLatin1String("None") ? kNineAm : time.toUpper(),
                QStringLiteral("1 Hour"),
                desc,
                file.field(n, kEventType),
                file.field(n, kEventRecurrence),
                QString(),
                QString(),
                file.field(n, kEventSameDate),
                file.field(n, kEventRepeatNumber),
                file.field(n, kEventRepeatDay),
                file.field(n, kEventRepeatDaily),
                file.field(n, kEventEnd),
                LegacyDateText(file.field(n, kEventEndDate)),
                kFalse,
                QStringLiteral("30 Minutes"),
                day + kNineAmAlarm,
                kFalse,
                day,
                day,
                day + kNineAmAlarm,
                file.field(n, kEventNotes)});
        return true;
    }

    bool appendTask(const LegacyRecordFile& file, int n, const QString& desc) {
        int id = 0;
        if (!ReadLegacyId(file.field(n, kTaskId), id)) return false;
        const QString date = LegacyDateText(file.field(n, kTaskDate));
        const QString done = file.field(n, kTaskDone);
        append(s_, Kind::Task,
               {file.field(n, kTaskId), date, desc, file.field(n, kTaskHasDate),
                file.field(n, kTaskType), file.field(n, kTaskPriority),
                done == kTrue ? QStringLiteral("100%") : QStringLiteral("0%"), done, kFalse, date,
                kNineAm, date + kNineAmAlarm, kFalse, file.field(n, kTaskNotes)});
        return true;
    }

    void convertEvents(const QString& name) {
        if (convertLiveRecords(name, kEventsLength, kEventDesc, &Importer::appendEvent))
            save(SaveEvents, {Kind::Event});
    }

    void convertTasks(const QString& name) {
        if (convertLiveRecords(name, kTasksLength, kTaskDesc, &Importer::appendTask))
            save(SaveTasks, {Kind::Task});
    }

    // One message at the end when anything of the older data was left behind.
    void reportLosses() const {
        if (unreadable_.isEmpty() && order_.isEmpty()) return;
        QString lines;
        for (const QString& name : unreadable_)
            lines += name + QStringLiteral(": the file could not be read\r\n");
        for (const QString& name : order_) {
            const int n = skipped_.value(name);
            lines += name + QStringLiteral(": ") + QString::number(n) +
                     (n == 1 ? QStringLiteral(" record") : QStringLiteral(" records")) +
                     QStringLiteral(" not converted\r\n");
        }
        platform::MsgBox(QStringLiteral("Not all of the older Tarrowquill data could be "
                                        "converted:\r\n\r\n") +
                             lines +
                             QStringLiteral("\r\nThe older files are still in the data "
                                            "folder, unchanged."),
                         platform::Buttons::OK, platform::Icon::Exclamation,
                         QStringLiteral("Tarrowquill"));
    }

    Store& s_;
    QList<int> noteIds_;
    QStringList noteTexts_;
    QStringList unreadable_;
    QStringList order_;  // the files with skipped records, in the order met
    QMap<QString, int> skipped_;
    QStringList written_;  // the data files put in place, by name
    bool saveFailed_ = false;
};

}  // namespace

void ConvertLegacyData(Store& store) {
    Importer(store).run();
}
