#pragma once
// The fixed-record files of the older data layout: records of one fixed length per file,
// fields of fixed byte widths, left-aligned and filled with blanks, one byte per character
// in Windows-1252, no header and no separators.
#include <QByteArray>
#include <QString>

// A field of a record: its byte offset within the record and its width in bytes.
struct LegacyField {
    int offset;
    int width;
};

// The layouts, as far as the import reads them.
namespace legacy {

constexpr int kTermsLength = 100;
constexpr LegacyField kTermId{0, 5}, kTermName{5, 35}, kTermStart{40, 15}, kTermEnd{55, 15};

constexpr int kClassesLength = 615;
constexpr LegacyField kClassId{0, 5}, kClassTerm{5, 5}, kClassName{10, 25}, kClassNotes{75, 500};

constexpr int kAssignmentsLength = 160;
constexpr LegacyField kAssignmentId{5, 5}, kAssignmentClass{10, 5}, kAssignmentDate{15, 15},
    kAssignmentType{30, 10}, kAssignmentEstTime{50, 7}, kAssignmentDesc{57, 50},
    kAssignmentDone{107, 5};

constexpr int kNotesLength = 1500;
constexpr LegacyField kNoteAssignment{5, 5}, kNoteText{50, 1450};

constexpr int kTasksLength = 1000;
constexpr LegacyField kTaskId{5, 5}, kTaskDesc{10, 60}, kTaskHasDate{70, 5}, kTaskDate{75, 15},
    kTaskType{90, 10}, kTaskPriority{100, 10}, kTaskDone{110, 5}, kTaskNotes{115, 845};

constexpr int kEventsLength = 1000;
constexpr LegacyField kEventId{5, 5}, kEventDate{10, 15}, kEventDesc{25, 60}, kEventType{85, 10},
    kEventTime{95, 10}, kEventRecurrence{105, 5}, kEventSameDate{110, 5},
    kEventRepeatNumber{115, 10}, kEventRepeatDay{125, 10}, kEventRepeatDaily{135, 10},
    kEventEnd{145, 5}, kEventEndDate{150, 15}, kEventNotes{165, 795};

}  // namespace legacy

class LegacyRecordFile {
public:
    // Reads the whole file; false when it cannot be opened or read.
    bool open(const QString& path, int recordLength);
    // The number of complete records; bytes after the last complete one are ignored.
    int count() const;
    // Field f of record n (numbered from 1), decoded, with trailing blanks removed.
    QString field(int n, LegacyField f) const;

private:
    QByteArray bytes_;
    int length_ = 1;
};

// A date text of the older files with every "." and then every "-" made "/"; the order of
// its parts stays as it is. Blanks around it are dropped, as the data files' reader drops
// them from a date field, so that a text that names no day reads back as imported.
QString LegacyDateText(const QString& text);

// The name, as it stands in the folder, of the entry whose name equals name regardless of
// letter case (the exact spelling first); the empty text when there is none.
QString FindFileIgnoringCase(const QString& folder, const QString& name);
