#pragma once
// Helpers shared by the store's tests: records from value lists, data-file text from
// lines, and the checks of the data store's messages.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/testsupport/TestSupport.h"
#include "store/Store.h"

namespace storetest {

// Appends one record whose fields, in file order, are the given values.
void AddRecord(Store& s, Kind kind, const QStringList& values);

// The values of one column of a kind, by tag.
QStringList Column(const Store& s, Kind kind, const char* tag);

// Lines joined into file bytes, each ended by CR LF, in Windows-1252.
QByteArray FileBytes(const QStringList& lines);

// The header, root start tag, the given lines and the root end tag of a kind.
QByteArray KindFile(Kind kind, const QStringList& body);

// The lines of one record in a data file: its start tag, "  <tag>value</tag>" for each
// value in the kind's field order, its end tag.
QStringList RecordLines(Kind kind, const QStringList& values);

// A store whose folders are those of the drive (the folders are created).
Store StoreOn(const testsupport::TempDrive& drive);

QString DataFile(const Store& s, const QString& name);

// Checks the one message recorded: the file error with its verb and name.
void ExpectFileError(const testsupport::MessageRecorder& rec, const QString& name,
                     const QString& verb);
void ExpectDirectoryError(const testsupport::MessageRecorder& rec);

}  // namespace storetest
