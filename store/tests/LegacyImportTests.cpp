/*
 * Tests the import that turns the older fixed-length text files into the per-kind data files. The
 * tests check the exact bytes written, which folders start an import, the single report of skipped
 * records, the mending of texts, and the startup path including saves that fail. The builders
 * below put each field's text at its offset in a blank record, and the expected output comes from
 * storetest::RecordLines and KindFile. Each test uses its own TempDrive, runs ConvertLegacyData or
 * RunStartupDataSteps, then reads the written files into a fresh Store to show they load.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <utility>
#include <vector>

#include "platform/testsupport/TestSupport.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"
#include "store/KindTable.h"
#include "store/LegacyFiles.h"
#include "store/LegacyImport.h"
#include "store/Startup.h"
#include "store/Store.h"
#include "store/TermSelection.h"
#include "store/tests/StoreTestHelpers.h"

using namespace legacy;
using storetest::DataFile;
using storetest::KindFile;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

using Fields = std::vector<std::pair<LegacyField, QByteArray>>;

// One fixed-length record: blanks, with each text placed at its field's offset.
QByteArray Record(int length, const Fields& fields) {
    // Any field not listed stays all blanks, so every builder yields a full-length record even
    // when most fields are left out.
    QByteArray r(length, ' ');
    for (const auto& [f, text] : fields) {
        // QByteArray::replace below overwrites exactly text.size() bytes, so a text wider than its
        // field would overwrite the start of the next field; this catches that in the builders'
        // own inputs.
        EXPECT_LE(text.size(), f.width);
        // The removed and inserted lengths are equal, so the record keeps its fixed length; for
        // example, "007" at kTermId replaces three blanks.
        r.replace(f.offset, text.size(), text);
    }
    return r;
}

QByteArray Term(const QByteArray& id, const QByteArray& name, const QByteArray& start = "",
                const QByteArray& end = "") {
    // The text at offset 70, width 15, never shows in the expected terms.xml, so the first test
    // proves the import leaves that part of the record behind.
    return Record(kTermsLength, {{kTermId, id},
                                 {kTermName, name},
                                 {kTermStart, start},
                                 {kTermEnd, end},
                                 {{70, 15}, "unused"}});
}

QByteArray Class(const QByteArray& id, const QByteArray& term, const QByteArray& name,
                 const QByteArray& notes = "") {
    // The text at offset 35, width 20, is absent from the expected classes.xml, so the import must
    // not carry it over.
    return Record(kClassesLength, {{kClassId, id},
                                   {kClassTerm, term},
                                   {kClassName, name},
                                   {kClassNotes, notes},
                                   {{35, 20}, "Mr. Smith"}});
}

QByteArray Assignment(const QByteArray& id, const QByteArray& classId, const QByteArray& date,
                      const QByteArray& type, const QByteArray& est, const QByteArray& desc,
                      const QByteArray& done) {
    // The "1" at offset 0, width 5, does not appear in any expected assignment line.
    return Record(kAssignmentsLength, {{{0, 5}, "1"},
                                       {kAssignmentId, id},
                                       {kAssignmentClass, classId},
                                       {kAssignmentDate, date},
                                       {kAssignmentType, type},
                                       {kAssignmentEstTime, est},
                                       {kAssignmentDesc, desc},
                                       {kAssignmentDone, done}});
}

QByteArray Note(const QByteArray& id, const QByteArray& text) {
    // Notes are matched to assignments by the kNoteAssignment id; the first test shows several
    // notes, unmatched ids and ids with leading zeros.
    return Record(kNotesLength, {{kNoteAssignment, id}, {kNoteText, text}});
}

QByteArray Task(const QByteArray& id, const QByteArray& desc, const QByteArray& hasDate,
                const QByteArray& date, const QByteArray& type, const QByteArray& priority,
                const QByteArray& done, const QByteArray& notes) {
    return Record(kTasksLength, {{kTaskId, id},
                                 {kTaskDesc, desc},
                                 {kTaskHasDate, hasDate},
                                 {kTaskDate, date},
                                 {kTaskType, type},
                                 {kTaskPriority, priority},
                                 {kTaskDone, done},
                                 {kTaskNotes, notes}});
}

QByteArray Event(const QByteArray& id, const QByteArray& date, const QByteArray& desc,
                 const QByteArray& time, const QByteArray& end = "False",
                 const QByteArray& endDate = "", const QByteArray& notes = "") {
    // Type, recurrence and repeat fields are fixed to the values that EventLines expects back, so
    // only id, date, description, time, end and notes vary.
    return Record(kEventsLength, {{kEventId, id},
                                  {kEventDate, date},
                                  {kEventDesc, desc},
                                  {kEventType, "Class"},
                                  {kEventTime, time},
                                  {kEventRecurrence, "Day"},
                                  {kEventSameDate, "False"},
                                  {kEventRepeatNumber, "First"},
                                  {kEventRepeatDay, "Day"},
                                  {kEventRepeatDaily, "TFTFTFF"},
                                  {kEventEnd, end},
                                  {kEventEndDate, endDate},
                                  {kEventNotes, notes}});
}

// The older data folder of the main test: each file ends in an incomplete record.
void WriteOlderFolder(const QString& data) {
    // mkpath is needed because the startup tests pass drive.dataPath(), which may not exist yet.
    QDir().mkpath(data);
    // The preferences file is the marker an older folder must have; without it nothing is
    // imported, as the second test shows.
    WriteBytes(data + "/Preferences.ini", "[Settings]\r\n");
    // Term "007" keeps its id text as written. Its dates become "2004/09/07" and "2004/12/17" in
    // the expected output, and "9    Partial" is too short to be a record.
    WriteBytes(data + "/Terms.txt", Term("007", "Fall 2004", "2004-09-07", "12.17.2004") +
                                        Term("8", "DELETED RECORD", "2005/01/10", "2005/05/20") +
                                        "9    Partial");
    // Class 1 names term "7", which matches "007" as a number. Its notes hold a 0xE9 byte and a CR
    // LF. The "DELETED RECORD" class is still imported.
    WriteBytes(data + "/Classes.txt", Class("1", "7", "Biology", "Lab caf\xE9\r\nRoom 4") +
                                          Class("2", "007", "DELETED RECORD") +
                                          Class("3", "8", "Chemistry") + "4");
    // Assignments 11 and 12 (class "01") land in term 7's file and 15 in term 8's. Assignment 13
    // belongs to the class named "DELETED RECORD" and 14 is itself deleted, so neither appears.
    WriteBytes(
        data + "/Assignments.txt",
        Assignment("11", "1", "2004-10-01", "Test", "01 : 30", "Cell quiz", "True") +
            Assignment("12", "01", "2004.10.05", "Reading", "00 : 45", "Chapter 2", "true") +
            Assignment("13", "2", "2004-10-09", "Quiz", "00 : 30", "Old work", "False") +
            Assignment("14", "1", "2004-10-09", "Quiz", "00 : 30", "DELETED RECORD", "False") +
            Assignment("15", "3", "2005-02-01", "Project", "10 : 00", "Model", "False") + "    16");
    // Assignment 11 has two notes, and the expected output keeps only the later one. "012" reaches
    // assignment 12, while "0" and the blank id match nothing.
    WriteBytes(data + "/Notes.txt",
               Note("11", "First note") + Note("0", "ignored") + Note("012", "Read pages 10-20") +
                   Note("11", "Second note\r\nline two") + Note("", "blank id") + "x");
    // Event 21's end date "2004.12.17" becomes "2004/12/17", event 22's "9/15/2004" becomes
    // "2004/09/15" and "3:30 pm" becomes "3:30 PM", a time of "None" becomes "09:00 AM", and event
    // 23 is dropped.
    WriteBytes(
        data + "/Events.txt",
        Event("21", "2004-09-08", "Biology lab", "None", "True", "2004.12.17", "Bring goggles") +
            Event("22", "9/15/2004", "Dentist", "3:30 pm") +
            Event("23", "2004-09-09", "DELETED RECORD", "None") + "  ");
    // Task 33 is a deleted record and is left out. This file has no partial record at its end.
    WriteBytes(
        data + "/Tasks.txt",
        Task("31", "Buy binder", "True", "2004-09-10", "Shopping", "High", "True", "Blue one") +
            Task("32", "Call home", "False", "2004-09-01", "None", "Low", "False", "") +
            Task("33", "DELETED RECORD", "True", "2004-09-01", "None", "Low", "False", ""));
}

// An imported assignment: the older fields with the constants of the import.
QStringList AssignmentLines(const QString& id, const QString& cls, const QString& date,
                            const QString& desc, const QString& type, const QString& est,
                            const QString& left, const QString& percent, const QString& done,
                            const QString& notes) {
    // Apart from the given fields, the import writes constants, and the due date comes back as the
    // reminder date, with "09:00 AM" and "<date> 09:00:00".
    return storetest::RecordLines(
        Kind::Assignment, {id, cls, date, desc, type, "False", est, left, percent, done, "", "", "",
                           "False", date, "09:00 AM", date + " 09:00:00", "False", notes});
}

// An imported event of the fixture (type "Class", daily, first day).
QStringList EventLines(const QString& id, const QString& date, const QString& time,
                       const QString& desc, const QString& end, const QString& endDate,
                       const QString& notes) {
    // Besides the fixture's fixed type and repeat fields, the import adds "1 Hour" and "30
    // Minutes", and repeats the date in several date fields.
    return storetest::RecordLines(Kind::Event, {id,           date,
                                                time,         "1 Hour",
                                                desc,         "Class",
                                                "Day",        "",
                                                "",           "False",
                                                "First",      "Day",
                                                "TFTFTFF",    end,
                                                endDate,      "False",
                                                "30 Minutes", date + " 09:00:00",
                                                "False",      date,
                                                date,         date + " 09:00:00",
                                                notes});
}

QStringList DataFilesIn(const QString& folder) {
    // Only .xml names are listed, sorted by name, so the older .txt files and any leftover .tmp
    // files do not enter these comparisons.
    return QDir(folder).entryList({"*.xml"}, QDir::Files, QDir::Name);
}

}  // namespace

TEST(LegacyImport, ConvertsEveryOlderFileByteForByte) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    WriteOlderFolder(s.DataPath);
    ConvertLegacyData(s);  // a clean import shows nothing

    using storetest::RecordLines;
    // Each term keeps its id text as written ("007"), and both dates come out as year/month/day.
    EXPECT_EQ(
        ReadBytes(DataFile(s, "terms.xml")),
        KindFile(Kind::Term,
                 RecordLines(Kind::Term, {"007", "Fall 2004", "2004/09/07", "2004/12/17"}) +
                     RecordLines(Kind::Term, {"8", "DELETED RECORD", "2005/01/10", "2005/05/20"})));
    // Credits 1, black on white, for every class.
    EXPECT_EQ(
        ReadBytes(DataFile(s, "classes.xml")),
        KindFile(
            Kind::Class,
            RecordLines(Kind::Class,
                        {"1", "7", "Biology", "1", "0", "16777215", "Lab caf\u00E9\r\nRoom 4"}) +
                RecordLines(Kind::Class, {"2", "007", "DELETED RECORD", "1", "0", "16777215", ""}) +
                RecordLines(Kind::Class, {"3", "8", "Chemistry", "1", "0", "16777215", ""})));
    // The data file is encoded as ISO-8859-1, so é must appear as the single byte 0xE9, with the
    // CR LF kept inside the value.
    EXPECT_TRUE(ReadBytes(DataFile(s, "classes.xml")).contains("Lab caf\xE9\r\nRoom 4"));

    // Only "True" counts as done. Assignment 11 ("True") gets time left "00 : 00" and "100%",
    // while 12 ("true") keeps its estimate "00 : 45" as time left and gets "0%", though its done
    // field keeps the text "true".
    EXPECT_EQ(
        ReadBytes(DataFile(s, "assignments_7.xml")),
        KindFile(Kind::Assignment,
                 AssignmentLines("11", "1", "2004/10/01", "Cell quiz", "Test", "01 : 30", "00 : 00",
                                 "100%", "True", "Second note\r\nline two") +
                     AssignmentLines("12", "01", "2004/10/05", "Chapter 2", "Reading", "00 : 45",
                                     "00 : 45", "0%", "true", "Read pages 10-20")));
    // Term 8 gets its own file, holding only assignment 15 of Chemistry, whose class names term
    // "8".
    EXPECT_EQ(
        ReadBytes(DataFile(s, "assignments_8.xml")),
        KindFile(Kind::Assignment, AssignmentLines("15", "3", "2005/02/01", "Model", "Project",
                                                   "10 : 00", "10 : 00", "0%", "False", "")));

    // Event 21 ends on "2004/12/17" with its notes, and event 22's time becomes "3:30 PM" with end
    // "False" and no end date.
    EXPECT_EQ(ReadBytes(DataFile(s, "events.xml")),
              KindFile(Kind::Event,
                       EventLines("21", "2004/09/08", "09:00 AM", "Biology lab", "True",
                                  "2004/12/17", "Bring goggles") +
                           EventLines("22", "2004/09/15", "3:30 PM", "Dentist", "False", "", "")));

    // Task 31 is done, so it gets "100%", and 32 gets "0%". Each task's date is repeated as its
    // reminder date at 09:00 AM.
    EXPECT_EQ(ReadBytes(DataFile(s, "tasks.xml")),
              KindFile(Kind::Task,
                       storetest::RecordLines(
                           Kind::Task, {"31", "2004/09/10", "Buy binder", "True", "Shopping",
                                        "High", "100%", "True", "False", "2004/09/10", "09:00 AM",
                                        "2004/09/10 09:00:00", "False", "Blue one"}) +
                           storetest::RecordLines(
                               Kind::Task, {"32", "2004/09/01", "Call home", "False", "None", "Low",
                                            "0%", "False", "False", "2004/09/01", "09:00 AM",
                                            "2004/09/01 09:00:00", "False", ""})));

    // The end state: columns empty, the last term current, every written file saved.
    for (Kind k : AllKinds())
        EXPECT_EQ(s.count(k), 0);
    // Term 8 is the last term in Terms.txt. It becomes current even though its name is "DELETED
    // RECORD".
    EXPECT_EQ(s.CurrentTermID, 8);
    EXPECT_TRUE(s.TermsSaved && s.ClassesSaved && s.AssignmentsSaved && s.TasksSaved &&
                s.EventsSaved);
    // One entry for each term that got an assignment file.
    EXPECT_EQ(s.AssignmentTermsSaved, QSet<int>({7, 8}));
    // No notes file is written; notes end up inside the assignment records.
    EXPECT_EQ(DataFilesIn(s.DataPath),
              QStringList({"assignments_7.xml", "assignments_8.xml", "classes.xml", "events.xml",
                           "tasks.xml", "terms.xml"}));
    EXPECT_TRUE(QFileInfo::exists(DataFile(s, "Terms.txt")));  // the older files stay

    // The readers load every written file without a message.
    Store r = storetest::StoreOn(drive);
    // A fresh Store proves that the written files load. Selecting "Fall 2004" by name then brings
    // in term 7's assignments only, so 15 is absent.
    LoadTermsAndClasses(r);
    LoadTasks(r);
    LoadEvents(r);
    SelectCurrentTerm(r, "Fall 2004");
    EXPECT_EQ(r.CurrentTermID, 7);
    EXPECT_EQ(r.AssignmentDesc.values(), QStringList({"Cell quiz", "Chapter 2"}));
    EXPECT_EQ(r.TaskDesc.values(), QStringList({"Buy binder", "Call home"}));
    EXPECT_EQ(r.EventTime.values(), QStringList({"09:00 AM", "3:30 PM"}));
}

// The import needs the preferences marker, in any letter case, and none of the newer data files.
// Names that merely look alike ("Terms.xml", "assignments_x.xml", "notes.xml") do not block it.
TEST(LegacyImport, RunsOnlyOnAFolderOfTheOlderLayoutWithoutData) {
    struct Case {
        const char* what;
        QStringList extra;  // files added beside the older ones
        QString marker;     // name of the preferences file, empty for none
        bool imports;
    } cases[] = {
        {"older folder", {}, "Preferences.ini", true},
        {"marker in other letter case", {}, "PREFERENCES.INI", true},
        {"no marker", {}, "", false},
        {"another ini is no marker", {}, "Prefs.ini", false},
        {"terms.xml", {"terms.xml"}, "Preferences.ini", false},
        {"classes.xml", {"classes.xml"}, "Preferences.ini", false},
        {"tasks.xml", {"tasks.xml"}, "Preferences.ini", false},
        {"events.xml", {"events.xml"}, "Preferences.ini", false},
        {"an assignment file", {"assignments_3.xml"}, "Preferences.ini", false},
        {"other files", {"Terms.xml", "assignments_x.xml", "notes.xml"}, "Preferences.ini", true},
    };
    for (const Case& c : cases) {
        testsupport::TempDrive drive;
        Store s = storetest::StoreOn(drive);
        // The older file is named with ".TXT" in upper case, so the import finds its files
        // regardless of letter case.
        WriteBytes(DataFile(s, "tasks.TXT"),
                   Task("1", "Only task", "False", "2004-09-01", "None", "Low", "False", ""));
        // An empty marker name means no preferences file is written.
        if (!c.marker.isEmpty()) WriteBytes(DataFile(s, c.marker), "");
        // Each extra file holds "keep", so an import that overwrote one would show up below.
        for (const QString& name : c.extra)
            WriteBytes(DataFile(s, name), "keep");
        ConvertLegacyData(s);
        // When tasks.xml is one of the extras, it exists but still reads "keep", so this counts as
        // no import.
        EXPECT_EQ(QFileInfo::exists(DataFile(s, "tasks.xml")) &&
                      ReadBytes(DataFile(s, "tasks.xml")) != "keep",
                  c.imports)
            << c.what;
        for (const QString& name : c.extra)
            EXPECT_EQ(ReadBytes(DataFile(s, name)), "keep");
        // The import writes files but leaves the Store's task column empty in every case.
        EXPECT_EQ(s.count(Kind::Task), 0);
    }
}

// Only terms and classes are given, so only those two steps may write.
TEST(LegacyImport, StepsRunOnlyForTheOlderFilesPresent) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    WriteBytes(DataFile(s, "Preferences.ini"), "");
    WriteBytes(DataFile(s, "Terms.txt"), Term("1", "Fall"));
    WriteBytes(DataFile(s, "Classes.txt"), Class("5", "1", "Art"));
    ConvertLegacyData(s);
    // Terms without assignments: no notes read, no assignment file.
    EXPECT_EQ(DataFilesIn(s.DataPath), QStringList({"classes.xml", "terms.xml"}));
    // No Tasks.txt means no tasks step, so its saved flag stays unset.
    EXPECT_FALSE(s.TasksSaved);
    // Without Assignments.txt the current term stays 0, whereas the first test set it to the last
    // term.
    EXPECT_EQ(s.CurrentTermID, 0);
}

TEST(LegacyImport, BadRecordsAreSkippedAndReportedOnce) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    WriteBytes(DataFile(s, "Preferences.ini"), "");
    // Of five terms, "x" and "32767" are rejected. " 2" repeats id 2 but is kept, as the read-back
    // below shows.
    WriteBytes(DataFile(s, "Terms.txt"), Term("1", "Fall") + Term("x", "Bad id") +
                                             Term("32767", "Too high") + Term("2", "Spring") +
                                             Term(" 2", "Same id"));
    // Classes.txt is missing: the terms still come across, without classes.
    WriteBytes(DataFile(s, "Assignments.txt"),
               Assignment("11", "5", "2004-10-01", "Test", "01 : 00", "No class", "False") +
                   Assignment("abc", "5", "2004-10-01", "Test", "01 : 00", "Bad id", "False"));
    // A folder under the file's name makes the read fail, which is reported as a file error rather
    // than as bad records.
    QDir().mkdir(DataFile(s, "Notes.txt"));  // cannot be read
    // "someday" is no date and 99999 is an id that is rejected; only event 22 comes across.
    WriteBytes(DataFile(s, "Events.txt"), Event("21", "someday", "Bad date", "None") +
                                              Event("22", "2004-09-08", "Good", "None") +
                                              Event("99999", "2004-09-08", "Bad id", "None"));
    testsupport::MessageRecorder rec;
    ConvertLegacyData(s);
    // Every problem of the run is gathered into one message, with the unreadable file listed
    // before the record counts.
    ASSERT_EQ(rec.count(), 1);
    EXPECT_EQ(rec.last().title, "Tarrowquill");
    EXPECT_EQ(rec.last().icon, platform::Icon::Exclamation);
    EXPECT_EQ(rec.last().buttons, platform::Buttons::OK);
    EXPECT_EQ(rec.last().text,
              "Not all of the older Tarrowquill data could be converted:\r\n\r\n"
              "Notes.txt: the file could not be read\r\n"
              "Terms.txt: 2 records not converted\r\n"
              "Assignments.txt: 2 records not converted\r\n"
              "Events.txt: 2 records not converted\r\n"
              "\r\nThe older files are still in the data folder, unchanged.");

    Store r = storetest::StoreOn(drive);
    LoadTermsAndClasses(r);
    LoadEvents(r);
    // The duplicate id " 2" comes across as a third term.
    EXPECT_EQ(r.TermName.values(), QStringList({"Fall", "Spring", "Same id"}));
    // There are no classes to load, because Classes.txt was missing.
    EXPECT_EQ(r.ClassID.count(), 0);
    EXPECT_EQ(r.EventDesc.values(), QStringList({"Good"}));
    // One file per distinct term id, each written once.
    EXPECT_EQ(DataFilesIn(s.DataPath), QStringList({"assignments_1.xml", "assignments_2.xml",
                                                    "classes.xml", "events.xml", "terms.xml"}));
    // The last term in the file, " 2" (id 2), becomes current.
    EXPECT_EQ(s.CurrentTermID, 2);
}

TEST(LegacyImport, AnAssignmentComesOnceEvenWhenTwoClassesMatch) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    WriteBytes(DataFile(s, "Preferences.ini"), "");
    WriteBytes(DataFile(s, "Terms.txt"), Term("1", "Fall"));
    // "5" and "05" are the same class id as numbers, so both classes match assignment 11.
    WriteBytes(DataFile(s, "Classes.txt"), Class("5", "1", "Art") + Class("05", "1", "Art II"));
    WriteBytes(DataFile(s, "Assignments.txt"),
               Assignment("11", "5", "2004-10-01", "Test", "01 : 00", "Sketch", "False"));
    WriteBytes(DataFile(s, "Notes.txt"), Note("11", "Pencils"));
    ConvertLegacyData(s);
    Store r = storetest::StoreOn(drive);
    // LoadAssignments reads the file of the current term, so term 1 must be set before loading.
    r.CurrentTermID = 1;
    LoadAssignments(r);
    // Assignment 11 appears once, not once per matching class.
    EXPECT_EQ(r.AssignmentDesc.values(), QStringList({"Sketch"}));
    EXPECT_EQ(r.AssignmentNotes.values(), QStringList({"Pencils"}));
}

TEST(LegacyFiles, RecordsAndFields) {
    testsupport::TempDrive drive;
    const QString path = drive.root() + "/Terms.txt";
    // The trailing 99 blanks add nothing to the count of two records.
    WriteBytes(path, Term(" 12", "Full name that fills all 35 bytes!!", "07.09.2004") +
                         Term("", "") + QByteArray(99, ' '));
    LegacyRecordFile f;
    ASSERT_TRUE(f.open(path, kTermsLength));
    // Records are counted from 1 in field() below.
    EXPECT_EQ(f.count(), 2);
    EXPECT_EQ(f.field(1, kTermId), " 12");  // leading blanks stay
    EXPECT_EQ(f.field(1, kTermName), "Full name that fills all 35 bytes!!");
    // LegacyDateText only swaps the separators, keeping the order, so "07.09.2004" stays day
    // first.
    EXPECT_EQ(LegacyDateText(f.field(1, kTermStart)), "07/09/2004");
    EXPECT_EQ(LegacyDateText("2004-09-07"), "2004/09/07");
    EXPECT_EQ(LegacyDateText("  soon."), "soon/");  // blanks go, as the reader drops them
    // A field of all blanks reads as empty.
    EXPECT_EQ(f.field(2, kTermName), "");
    WriteBytes(path, "");
    ASSERT_TRUE(f.open(path, kTermsLength));
    // An empty file still opens, with no records.
    EXPECT_EQ(f.count(), 0);
    // Only a missing file makes open fail here.
    EXPECT_FALSE(f.open(drive.root() + "/missing.txt", kTermsLength));
}

// Older texts that a data file would give back changed are mended as little as possible,
// so every file the import writes reads back: a line ending in the field's own end tag
// gets a blank after it (otherwise the value would end there and the task file would not
// read), a CR without an LF becomes CR LF. What the file reads to is what was imported: it
// saves to the same bytes (a date that names no day included).
TEST(LegacyImport, TextsADataFileCouldNotKeepAreMendedSoTheFileReadsBack) {
    testsupport::TempDrive drive;
    Store s = storetest::StoreOn(drive);
    WriteBytes(s.DataPath + "/Preferences.ini", "");
    WriteBytes(s.DataPath + "/Tasks.txt",
               Task("1", "Buy\rpaper", "False", "", "None", "Low", "False",
                    "first</notes>\r\n  <id>5</id>\r\nlast</notes>") +
                   Task("2", "Call home", "False", "  some day", "None", "Low", "False",
                        "as it is"));
    ConvertLegacyData(s);  // nothing is lost, so nothing is reported
    Store r = storetest::StoreOn(drive);
    LoadTasks(r);  // reads without a message
    // Formatting what was read gives the file's own bytes, so a later save would rewrite it
    // unchanged.
    EXPECT_EQ(FormatDataText(r, Kind::Task), ReadBytes(DataFile(r, "tasks.xml")));
    EXPECT_EQ(r.TaskID.values(), QStringList({"1", "2"}));
    EXPECT_EQ(r.TaskDate.values(), QStringList({"", "some day"}));
    EXPECT_EQ(r.TaskDesc.values(), QStringList({"Buy\r\npaper", "Call home"}));
    EXPECT_EQ(r.TaskNotes.values(),
              QStringList({"first</notes> \r\n  <id>5</id>\r\nlast</notes>", "as it is"}));
}

TEST(LegacyImport, FirstStartOnADriveWithOnlyOlderFiles) {
    testsupport::TempDrive drive;
    WriteOlderFolder(drive.dataPath());
    Store s;
    // The startup sees the marker and no data files, so it imports and then loads what it wrote.
    ASSERT_TRUE(RunStartupDataSteps(s, drive.env()));
    EXPECT_EQ(s.TermName.values(), QStringList({"Fall 2004", "DELETED RECORD"}));
    EXPECT_EQ(s.ClassName.values(), QStringList({"Biology", "DELETED RECORD", "Chemistry"}));
    EXPECT_EQ(s.TaskID.values(), QStringList({"31", "32"}));
    EXPECT_EQ(s.EventID.values(), QStringList({"21", "22"}));
    // NextTermID is one above the highest term id, 8, although that term is named "DELETED
    // RECORD".
    EXPECT_EQ(s.NextTermID, 9);
    SelectCurrentTerm(s, "");  // no saved term: the newest live one
    EXPECT_EQ(s.CurrentTermName, "Fall 2004");
    // Term 7's assignments carry their notes, with the later note of assignment 11.
    EXPECT_EQ(s.AssignmentNotes.values(),
              QStringList({"Second note\r\nline two", "Read pages 10-20"}));
    // The next start finds the data files and imports nothing again.
    const QByteArray tasks = ReadBytes(drive.dataPath() + "/tasks.xml");
    // A changed Tasks.txt must be ignored, because the data files now exist.
    WriteBytes(drive.dataPath() + "/Tasks.txt", Task("40", "New", "False", "", "", "", "", ""));
    Store again;
    ASSERT_TRUE(RunStartupDataSteps(again, drive.env()));
    EXPECT_EQ(ReadBytes(drive.dataPath() + "/tasks.xml"), tasks);
}

TEST(LegacyImport, ASaveThatFailsLeavesNoDataFileSoTheNextStartImportsAgain) {
    // The same checks run after the first clean start and after every retry below.
    const auto expectImported = [](const Store& s) {
        EXPECT_EQ(s.TermName.values(), QStringList({"Fall 2004", "DELETED RECORD"}));
        EXPECT_EQ(s.ClassName.values(), QStringList({"Biology", "DELETED RECORD", "Chemistry"}));
        EXPECT_EQ(s.TaskID.values(), QStringList({"31", "32"}));
        EXPECT_EQ(s.EventID.values(), QStringList({"21", "22"}));
    };
    // Every step of the import's writers: their temporary files, written and renamed.
    QList<testsupport::FileStep> steps;
    {
        testsupport::TempDrive drive;
        WriteOlderFolder(drive.dataPath());
        Store s;
        // RecordFileSteps logs every file operation of one full startup; only those on .tmp files
        // are kept, since those are the writers' steps.
        for (const testsupport::FileStep& step :
             testsupport::RecordFileSteps([&] { RunStartupDataSteps(s, drive.env()); }))
            if (step.path.endsWith(".tmp")) steps << step;
        expectImported(s);
    }
    ASSERT_EQ(steps.size(), 6 * 6);  // six files (two of them assignments), six steps each
    // Each recorded step gets a fresh drive, on which that one step fails.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].describe());
        testsupport::TempDrive drive;
        WriteOlderFolder(drive.dataPath());
        Store s;
        testsupport::MessageRecorder rec;
        {
            testsupport::FileFaults faults;
            // DriveError(i) gives each run a different error to report.
            faults.Fail(steps[i], testsupport::DriveError(i));
            // The startup still returns true when a save fails.
            ASSERT_TRUE(RunStartupDataSteps(s, drive.env()));
        }
        // The writer told the user; no data file is left, none was made empty, and no
        // kind counts as saved.
        ASSERT_EQ(rec.count(), 1);
        EXPECT_TRUE(rec.last().text.startsWith("Error writing the file: "));
        // No data file remains, not even the ones saved before the failing step, so the folder
        // still looks unconverted.
        EXPECT_EQ(DataFilesIn(drive.dataPath()), QStringList());
        for (Kind k : {Kind::Term, Kind::Class, Kind::Assignment, Kind::Task, Kind::Event}) {
            EXPECT_EQ(s.count(k), 0);
            EXPECT_FALSE(s.savedFlag(k));
        }
        // No term counts as having its assignment file saved.
        EXPECT_TRUE(s.AssignmentTermsSaved.isEmpty());

        // With the fault gone the next start imports everything.
        rec.clear();
        Store next;
        ASSERT_TRUE(RunStartupDataSteps(next, drive.env()));
        EXPECT_EQ(rec.count(), 0);
        expectImported(next);
        // A full import on the next start leaves no retry pending.
        EXPECT_FALSE(next.ImportToRetry);
    }
}
