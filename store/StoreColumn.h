#pragma once
// One store column: an ordered list of text values numbered from 1.
//
// A column filled from a data file holds each value as its bytes until the value is first
// read: most values of a large file (the notes, the descriptions and reminder times of past
// records) are never read in a run, and turning every one into a text of its own was most
// of what a start did and much of the memory it filled. The column keeps a copy of the
// values' bytes, one after the other, in a buffer of its own (without the file's tags),
// released once every value in it has been read. A value handed out is always a text of its
// own (made from the bytes at its first read and kept): it refers to nothing in the column,
// so no later change to the column, nor the column's end, can change or free it.
//
// Reading a value that is still bytes fills it in, so a column must not be read from two
// threads at once (the program reads the store on its main thread only).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstring>
#include <vector>

class StoreColumn {
public:
    int count() const { return int(items_.size()); }
    // The value at position p (1 to count); the empty text for any other position.
    QString value(int p) const {
        if (p < 1 || p > count()) return QString();
        quint64& item = items_[size_t(p - 1)];
        if (item & kBytes) fillIn(item);
        return texts_[size_t(item)];
    }
    QString operator[](int p) const { return value(p); }
    void append(const QString& v) { items_.push_back(addText(v)); }
    // Appends the value whose Windows-1252 bytes are given; the column keeps a copy of
    // them, turned into text when the value is first read.
    // A load appends every value of a file here, so the copy is made in place: the buffer
    // is kept at its whole allocated size and only grows (as an append would grow it) when
    // the value does not fit in what is left.
    void appendBytes(const char* data, qsizetype size) {
        if (size == 0 || used_ + size > kMaxOffset) return appendBytesAsText(data, size);
        if (bytes_.size() - used_ < size) growBytes(size);
        items_.push_back(kBytes | quint64(size) << 32 | quint64(used_));
        std::memcpy(bytes_.data() + used_, data, size_t(size));
        used_ += size;
        ++unread_;
    }
    // Inserts after position p (0 inserts at the front); a position past the count appends,
    // one below 0 inserts at the front.
    void insertAfter(int p, const QString& v) {
        items_.insert(items_.begin() + qBound(0, p, count()), addText(v));
    }
    // Removes position p; every value behind it moves up by one.
    void remove(int p);
    // Changes the value at p in place.
    void replace(int p, const QString& v);
    void empty();
    void reserve(int n) { items_.reserve(size_t(n)); }
    // The length of the value at p in characters, and the value appended to out as
    // Windows-1252 bytes (what the code page cannot hold as "?"); a value still held as
    // bytes is not turned into text for either.
    int length(int p) const {
        if (p < 1 || p > count()) return 0;
        const quint64 item = items_[size_t(p - 1)];
        return item & kBytes ? int((item & ~kBytes) >> 32) : int(texts_[size_t(item)].size());
    }
    void appendCp1252To(QByteArray& out, int p) const;
    // Every value in order.
    QStringList values() const;
    // Whether a value is the text v.
    bool contains(const QString& v) const;

private:
    // One item per position: the index of the value's text in texts_, or, with kBytes set,
    // where its bytes lie in bytes_ (the offset in the low 32 bits, the length above them).
    static constexpr quint64 kBytes = quint64(1) << 63;
    static constexpr qsizetype kMaxOffset = qsizetype(0xFFFFFFFF);

    quint64 addText(const QString& v);
    void dropItem(quint64 item);
    void appendBytesAsText(const char* data, qsizetype size);
    void growBytes(qsizetype size);
    void fillIn(quint64& item) const;
    void forgetBytes() const;

    mutable std::vector<quint64> items_;
    // The texts; an index no item uses is in freeTexts_, its text empty, for the next text.
    mutable std::vector<QString> texts_;
    std::vector<quint32> freeTexts_;
    // The bytes of the values held as bytes, one after the other, in the first used_ bytes;
    // released once none is left.
    mutable QByteArray bytes_;
    mutable qsizetype used_ = 0;
    mutable qsizetype unread_ = 0;  // values still held as bytes
};
