#include "store/StoreColumn.h"

#include <cstring>

#include "platform/Codepage.h"

namespace {

// The texts of the short values filled in so far. Flags, types, dates, times and durations
// repeat from record to record and from column to column: a value whose bytes were turned
// into text before shares that text instead of making one of its own. A value takes the
// slot its bytes hash to, replacing the one there; the table is small enough to stay in
// the cache.
constexpr quint32 kLongestShort = 22;
constexpr int kSlotBits = 10;

struct ShortText {
    quint32 size = 0;
    char bytes[kLongestShort];
    QString text;
};

// Mixes the bytes a word at a time: the first and last eight (which overlap for fewer than
// 16) and the middle eight of a longer value; the first and last four of one of 4 to 7
// bytes; three single bytes of a shorter one.
size_t Hash(const char* p, size_t n) {
    const auto load8 = [](const char* at) {
        quint64 w;
        std::memcpy(&w, at, 8);
        return w;
    };
    const auto load4 = [](const char* at) {
        quint32 w;
        std::memcpy(&w, at, 4);
        return quint64(w);
    };
    quint64 a, b;
    if (n >= 8) {
        a = load8(p) ^ (n > 16 ? load8(p + 8) << 1 : 0);
        b = load8(p + n - 8);
    } else if (n >= 4) {
        a = load4(p);
        b = load4(p + n - 4);
    } else {
        a = static_cast<unsigned char>(p[0]) | quint64(static_cast<unsigned char>(p[n / 2])) << 8;
        b = static_cast<unsigned char>(p[n - 1]);
    }
    quint64 h = (a ^ quint64(n)) * 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 29) ^ b) * 0xBF58476D1CE4E5B9ull;
    return size_t(h >> (64 - kSlotBits));  // the best mixed bits
}

QString ShortValueText(const char* bytes, quint32 size) {
    static std::vector<ShortText> table(size_t(1) << kSlotBits);
    ShortText& slot = table[Hash(bytes, size)];
    if (slot.size != size || std::memcmp(slot.bytes, bytes, size) != 0) {
        slot.size = size;
        std::memcpy(slot.bytes, bytes, size);
        slot.text = platform::FromCp1252(bytes, qsizetype(size));
    }
    return slot.text;
}

}  // namespace

quint64 StoreColumn::addText(const QString& v) {
    if (freeTexts_.empty()) {
        texts_.push_back(v);
        return texts_.size() - 1;
    }
    const quint32 index = freeTexts_.back();
    freeTexts_.pop_back();
    texts_[index] = v;
    return index;
}

void StoreColumn::dropItem(quint64 item) {
    if (item & kBytes) {
        forgetBytes();
    } else {
        texts_[size_t(item)] = QString();
        freeTexts_.push_back(quint32(item));
    }
}

void StoreColumn::appendBytesAsText(const char* data, qsizetype size) {
    append(platform::FromCp1252(data, size));
}

void StoreColumn::growBytes(qsizetype size) {
    // The array grows to the next power of two, as an append would grow it; all of it is
    // taken as the buffer.
    bytes_.resize(used_ + size);
    bytes_.resize(bytes_.capacity());
}

void StoreColumn::fillIn(quint64& item) const {
    const char* const bytes = bytes_.constData() + (item & 0xFFFFFFFF);
    const quint32 size = quint32((item & ~kBytes) >> 32);
    texts_.push_back(size <= kLongestShort ? ShortValueText(bytes, size)
                                           : platform::FromCp1252(bytes, qsizetype(size)));
    item = texts_.size() - 1;
    forgetBytes();
}

void StoreColumn::forgetBytes() const {
    if (--unread_ == 0) {
        bytes_ = QByteArray();
        used_ = 0;
    }
}

void StoreColumn::appendCp1252To(QByteArray& out, int p) const {
    if (p < 1 || p > count()) return;
    const quint64 item = items_[size_t(p - 1)];
    if (item & kBytes)
        out.append(bytes_.constData() + (item & 0xFFFFFFFF), qsizetype((item & ~kBytes) >> 32));
    else
        platform::AppendCp1252(out, texts_[size_t(item)]);
}

void StoreColumn::remove(int p) {
    if (p < 1 || p > count()) return;
    dropItem(items_[size_t(p - 1)]);
    items_.erase(items_.begin() + (p - 1));
    if (items_.empty()) empty();
}

void StoreColumn::replace(int p, const QString& v) {
    if (p < 1 || p > count()) return;
    quint64& item = items_[size_t(p - 1)];
    if (item & kBytes) {
        forgetBytes();
        item = addText(v);
    } else {
        texts_[size_t(item)] = v;
    }
}

void StoreColumn::empty() {
    items_ = std::vector<quint64>();
    texts_ = std::vector<QString>();
    freeTexts_ = std::vector<quint32>();
    bytes_ = QByteArray();
    used_ = 0;
    unread_ = 0;
}

QStringList StoreColumn::values() const {
    QStringList out;
    out.reserve(count());
    for (int p = 1; p <= count(); ++p)
        out.append(value(p));
    return out;
}

bool StoreColumn::contains(const QString& v) const {
    for (int p = 1; p <= count(); ++p)
        if (value(p) == v) return true;
    return false;
}
