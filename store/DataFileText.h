#pragma once
// The text of the data files, byte for byte, apart from the files themselves: what the
// writers put in a file and what the readers take from it.
//
// A data file is line-based, not general XML: the header line, the root start tag, each
// record as its start tag, one "  <tag>value</tag>" line per field in the kind's order and
// its end tag, then the root end tag; every line ends with CR LF, one byte per character
// in Windows-1252, and nothing is escaped. Multi-line values simply continue over lines.
#include <QByteArray>
#include <string_view>

#include "store/Store.h"

// The 43-character header line, without its CR LF.
extern const char kDataFileHeader[];

// The whole file of a kind from its columns. Date fields are written as yyyy/MM/dd; a
// date field that does not read as a date, and every other field, is written as stored.
QByteArray FormatDataText(const Store& store, Kind kind);

// The three-line file of a kind without records.
QByteArray EmptyDataText(Kind kind);

// Appends what the text of a kind's file holds to the kind's columns and keeps counter
// (the kind's next free id) as the readers do. Returns false at a read error; what was
// appended before it stays in the columns.
bool ParseDataText(Store& store, Kind kind, const QByteArray& bytes, int& counter);

// Whether a data file gives the text back unchanged as the value of the field `tag` of the
// kind (characters outside Windows-1252 aside: the editors refuse those on their own).
// Two kinds of text would come back changed: one holding a carriage return without a line
// feed after it, which ends a line of the file; and one with a line, not its last, that
// ends in the field's own end tag while the text's lines after it would end the value
// there by the reader's rule. Which fields are written after it never matters. The
// editors refuse such texts where they are typed; a text the reader took from a file is
// always one the file keeps.
bool DataFileKeepsText(Kind kind, std::string_view tag, const QString& text);

// The same, saying why a text would not be kept.
enum class TextKeeping { Kept, LoneCarriageReturn, EndTagLine };
TextKeeping HowDataFileKeepsText(Kind kind, std::string_view tag, const QString& text);
