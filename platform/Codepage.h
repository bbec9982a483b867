#pragma once
// The single-byte code page of the data files: Windows-1252 in both directions. Its five
// undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) pass through as the code points of the
// same number, so any byte sequence survives a read and a write unchanged. A character
// the code page cannot hold is written as "?".
#include <QByteArray>
#include <QString>

namespace platform {

QString FromCp1252(const QByteArray& bytes);
QString FromCp1252(const char* data, qsizetype size);
QByteArray ToCp1252(const QString& text);
void AppendCp1252(QByteArray& out, const QString& text);

// True when every character of the text has a byte in the code page.
bool FitsCp1252(const QString& text);

}  // namespace platform
