#include "platform/Codepage.h"

#include <cstring>

namespace platform {

namespace {
// Code points of the bytes 0x80 to 0x9F; the undefined ones map to themselves.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int ByteFor(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return 0x80 + i;
    return -1;
}
// Whether a byte from 0x80 to 0x9F (top bits 100) is among the bytes, eight at a time: a
// byte of (w & 0xE0..) ^ 0x80.. is zero exactly where w has such a byte, and the
// expression below is non-zero exactly when some byte of its operand is zero.
bool HasC1Byte(const char* data, qsizetype size) {
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    constexpr quint64 kHighBits = 0x8080808080808080ULL;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 w;
        std::memcpy(&w, data + i, 8);
        const quint64 x = (w & 0xE0E0E0E0E0E0E0E0ULL) ^ kHighBits;
        if ((x - kOnes) & ~x & kHighBits) return true;
    }
    for (; i < size; ++i)
        if ((static_cast<unsigned char>(data[i]) & 0xE0) == 0x80) return true;
    return false;
}

}  // namespace

QString FromCp1252(const char* data, qsizetype size) {
    // Most texts hold no byte from 0x80 to 0x9F, the only ones that differ from Latin-1;
    // those are widened by Qt's fast Latin-1 conversion.
    if (size > 0 && !HasC1Byte(data, size)) return QString::fromLatin1(data, size);
    QString out(size, Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const auto* src = reinterpret_cast<const unsigned char*>(data);
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = src[i];
        dst[i] = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char16_t(b);
    }
    return out;
}

QString FromCp1252(const QByteArray& bytes) {
    return FromCp1252(bytes.constData(), bytes.size());
}

void AppendCp1252(QByteArray& out, const QString& text) {
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* dst = out.data() + start;
    const char16_t* src = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    qsizetype o = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        if (c < 0x80) {
            dst[o++] = char(c);
            continue;
        }
        const int b = ByteFor(c);
        dst[o++] = b < 0 ? '?' : char(b);
        // A surrogate pair is one character: one "?" for both halves.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1])) ++i;
    }
    out.resize(start + o);
}

QByteArray ToCp1252(const QString& text) {
    QByteArray out;
    AppendCp1252(out, text);
    return out;
}

bool FitsCp1252(const QString& text) {
    for (QChar c : text)
        if (ByteFor(c.unicode()) < 0) return false;
    return true;
}

}  // namespace platform
