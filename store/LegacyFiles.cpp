/*
 * Reads an older fixed-record file whole and cuts fields out of it by byte offset; open must run
 * before count or field, which use the bytes and the record length it keeps. It also mends older
 * date texts and finds file names in any letter case.
 */
#include "store/LegacyFiles.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Codepage.h"
#include "platform/Files.h"
#include "store/StoredText.h"

bool LegacyRecordFile::open(const QString& path, int recordLength) {
    length_ = recordLength;
    bytes_.clear();
    return QFileInfo(path).isFile() && platform::ReadWholeFile(path, bytes_);
}

int LegacyRecordFile::count() const {
    return int(bytes_.size() / length_);
}

QString LegacyRecordFile::field(int n, LegacyField f) const {
    // Records count from 1: kTermName (offset 5) of record 2 at length 100 starts at byte 105.
    const char* start = bytes_.constData() + qsizetype(n - 1) * length_ + f.offset;
    qsizetype width = f.width;
    while (width > 0 && start[width - 1] == ' ')
        --width;
    return platform::FromCp1252(start, width);
}

QString LegacyDateText(const QString& text) {
    QString out = TrimBlanks(text);
    out.replace(u'.', u'/');
    out.replace(u'-', u'/');
    return out;
}

QString FindFileIgnoringCase(const QString& folder, const QString& name) {
    if (QFileInfo::exists(QDir(folder).filePath(name))) return name;
    const QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& candidate : names)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0) return candidate;
    return QString();
}
