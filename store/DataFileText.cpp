#include "store/DataFileText.h"

#include <array>
#include <cstring>
#include <string_view>

#include "platform/Codepage.h"
#include "store/KindTable.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

const char kDataFileHeader[] = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

namespace {

constexpr std::string_view kCrLf = "\r\n";

void AppendView(QByteArray& out, std::string_view v) {
    out.append(v.data(), qsizetype(v.size()));
}

void AppendLine(QByteArray& out, std::string_view a, std::string_view b = {},
                std::string_view c = {}) {
    AppendView(out, a);
    AppendView(out, b);
    AppendView(out, c);
    AppendView(out, kCrLf);
}

// A date field's text as the file holds it; unchanged when it does not read as a date, so
// that a save never fails because of one field.
QString DateForFile(const QString& stored) {
    const QDate d = ReadDateText(stored);
    return d.isValid() ? FormatStoredDate(d) : stored;
}

}  // namespace

QByteArray EmptyDataText(Kind kind) {
    const KindTable& t = KindTableFor(kind);
    QByteArray out;
    AppendLine(out, kDataFileHeader);
    AppendLine(out, "<", t.root, ">");
    AppendLine(out, "</", t.root, ">");
    return out;
}

QByteArray FormatDataText(const Store& store, Kind kind) {
    const KindTable& t = KindTableFor(kind);
    const int records = (store.*t.countColumn).count();
    QByteArray out;
    qsizetype estimate = 128;
    for (const FieldDef& f : t.fields)
        for (const QString& v : (store.*f.column).values())
            estimate += v.size() + 24;
    out.reserve(estimate);

    AppendLine(out, kDataFileHeader);
    AppendLine(out, "<", t.root, ">");
    for (int p = 1; p <= records; ++p) {
        AppendLine(out, "<", t.record, ">");
        for (const FieldDef& f : t.fields) {
            const QString value = (store.*f.column).value(p);
            AppendView(out, "  <");
            AppendView(out, f.tag);
            AppendView(out, ">");
            platform::AppendCp1252(out, f.isDate ? DateForFile(value) : value);
            AppendView(out, "</");
            AppendLine(out, f.tag, ">");
        }
        AppendLine(out, "</", t.record, ">");
    }
    AppendLine(out, "</", t.root, ">");
    return out;
}

namespace {

std::string_view TrimBlankBytes(std::string_view v) {
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ')
        v.remove_suffix(1);
    return v;
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Splits the file into lines: a line ends at a CR, and an LF right after it is skipped.
// A last line without CR still counts.
class LineSource {
public:
    explicit LineSource(const QByteArray& bytes) : data_(bytes.constData()), size_(bytes.size()) {}
    bool next(std::string_view& line) {
        if (pos_ >= size_) return false;
        // The line a peek has just read is taken without reading it again.
        if (pos_ == peekedAt_) {
            line = peeked_;
            pos_ = peekedNext_;
            return true;
        }
        const void* cr = std::memchr(data_ + pos_, '\r', size_t(size_ - pos_));
        const qsizetype end = cr ? static_cast<const char*>(cr) - data_ : size_;
        line = std::string_view(data_ + pos_, size_t(end - pos_));
        pos_ = end;
        if (pos_ < size_) {
            ++pos_;  // the CR
            if (pos_ < size_ && data_[pos_] == '\n') ++pos_;
        }
        return true;
    }
    // The next line that is not empty once trimmed, without taking any line; false when
    // only empty lines are left.
    bool peekNonBlank(std::string_view& line) {
        const qsizetype saved = pos_;
        bool got = next(line);
        if (got) {
            peekedAt_ = saved;
            peeked_ = line;
            peekedNext_ = pos_;
        }
        while (got && TrimBlankBytes(line).empty())
            got = next(line);
        pos_ = saved;
        return got;
    }

private:
    const char* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    qsizetype peekedAt_ = -1, peekedNext_ = 0;
    std::string_view peeked_;
};

// The texts of one column's recent short values: flags, types, times and durations repeat
// from record to record, so most values are found here and share one text instead of each
// being converted and stored anew.
class RecentValues {
public:
    QString text(std::string_view bytes) {
        if (bytes.size() > kLongest)
            return platform::FromCp1252(bytes.data(), qsizetype(bytes.size()));
        for (const Entry& e : entries_)
            if (e.used && std::string_view(e.bytes, e.size) == bytes) return e.text;
        Entry& e = entries_[next_];
        next_ = (next_ + 1) % entries_.size();
        e.used = true;
        e.size = bytes.size();
        std::memcpy(e.bytes, bytes.data(), bytes.size());
        e.text = platform::FromCp1252(bytes.data(), qsizetype(bytes.size()));
        return e.text;
    }

private:
    static constexpr size_t kLongest = 24;
    struct Entry {
        bool used = false;
        size_t size = 0;
        char bytes[kLongest];
        QString text;
    };
    std::array<Entry, 4> entries_;
    size_t next_ = 0;
};

class Parser {
public:
    Parser(Store& store, Kind kind, const QByteArray& bytes, int& counter)
        : store_(store), table_(KindTableFor(kind)), lines_(bytes), counter_(counter) {
        rootStart_ = std::string("<") + table_.root + ">";
        rootEnd_ = std::string("</") + table_.root + ">";
        recordStart_ = std::string("<") + table_.record + ">";
        recordEnd_ = std::string("</") + table_.record + ">";
        for (const FieldDef& f : table_.fields) {
            columns_.push_back(&(store_.*f.column));
            tags_.emplace_back(f.tag);
            startTags_.push_back(std::string("<") + f.tag + ">");
            endTags_.push_back(std::string("</") + f.tag + ">");
        }
        recent_.resize(table_.fields.size());
    }

    bool run() {
        std::string_view line;
        if (!lines_.next(line)) return false;  // not even a header line
        if (!lines_.next(line)) return false;
        const std::string_view second = TrimBlankBytes(line);
        if (!second.empty() && second != rootStart_) return false;

        counter_ = 1;
        bool inRecord = false;
        while (lines_.next(line)) {
            const std::string_view t = TrimBlankBytes(line);
            if (t.empty() || t == rootEnd_) continue;
            if (!inRecord && t == recordStart_) {
                inRecord = true;
                expected_ = 0;
            } else if (inRecord && t == recordEnd_) {
                inRecord = false;
                if (!countsEqual()) return false;
            } else if (!field(line)) {
                return false;
            }
        }
        return countsEqual();
    }

private:
    // Every column of the kind holds the same number of values: a record that lacked a
    // field or held one twice would otherwise shift values into other records.
    bool countsEqual() const {
        const int n = columns_.front()->count();
        for (const StoreColumn* c : columns_)
            if (c->count() != n) return false;
        return true;
    }

    // After a line that ends with the value's end tag: does the value end here? It does
    // when no line but empty ones follows, or when the next line that is not empty is,
    // trimmed, a record or root end tag or starts like a field ("<", a name, ">"). The
    // reader skips empty lines between fields anyway, so looking past them changes nothing
    // for the files this program writes. Otherwise that end tag belongs to the text of the
    // value (a note line ending in "</notes>", perhaps followed by an empty line) and the
    // value goes on.
    bool valueEndsHere() {
        std::string_view next;
        if (!lines_.peekNonBlank(next)) return true;
        const std::string_view t = TrimBlankBytes(next);
        if (t == recordEnd_ || t == rootEnd_) return true;
        if (t.front() != '<') return false;
        // Mostly the field that follows in the file's order.
        if (expected_ < startTags_.size() &&
            t.substr(0, startTags_[expected_].size()) == startTags_[expected_])
            return true;
        size_t i = 1;
        while (i < t.size() && IsNameChar(t[i]))
            ++i;
        return i > 1 && i < t.size() && t[i] == '>';
    }

    bool field(std::string_view line) {
        size_t lead = 0;
        while (lead < line.size() && line[lead] == ' ')
            ++lead;
        std::string_view s = line.substr(lead);
        const size_t gt = s.find('>');
        if (gt == std::string_view::npos || gt < 1) return false;
        const std::string_view tag = s.substr(1, gt - 1);

        // Fields come in the file's order, so the one after the last is tried first.
        int index = -1;
        if (expected_ < tags_.size() && tag == tags_[expected_]) {
            index = int(expected_);
        } else {
            for (size_t i = 0; i < tags_.size(); ++i)
                if (tag == tags_[i]) {
                    index = int(i);
                    break;
                }
        }
        if (index >= 0) expected_ = size_t(index) + 1;
        // A root or record tag standing where a field should is a damaged file, not a
        // field to drop: dropping it would silently lose every record inside it.
        if (index < 0 && (tag == table_.root || tag == table_.record)) return false;

        if (index >= 0) {
            endTag_ = endTags_[size_t(index)];
        } else {
            unknownEndTag_.assign("</");
            unknownEndTag_.append(tag);
            unknownEndTag_.push_back('>');
            endTag_ = unknownEndTag_;
        }
        const auto endsWithEndTag = [this](std::string_view v) {
            return v.size() >= endTag_.size() && v.substr(v.size() - endTag_.size()) == endTag_;
        };

        // A value on one line is used in place; a longer one is joined with CR LF.
        bool joined = false;
        while (!(endsWithEndTag(joined ? std::string_view(joined_) : s) && valueEndsHere())) {
            std::string_view more;
            if (!lines_.next(more)) return false;  // the field is never closed
            if (!joined) {
                joined_.assign(s);
                joined = true;
            }
            joined_.append(kCrLf);
            joined_.append(more);
        }
        if (joined) s = joined_;
        if (index < 0) return true;  // a tag the kind does not have: dropped

        const size_t prefix = tag.size() + 2, suffix = tag.size() + 3;
        std::string_view value =
            s.size() >= prefix + suffix ? s.substr(prefix, s.size() - prefix - suffix) : "";
        const FieldDef& f = table_.fields[size_t(index)];
        StoreColumn& column = store_.*f.column;
        if (f.isDate) {
            dateBuffer_.assign(TrimBlankBytes(value));
            for (char& c : dateBuffer_)
                if (c == '.' || c == '-') c = '/';
            column.append(recent_[size_t(index)].text(dateBuffer_));
            return true;
        }
        const QString text = recent_[size_t(index)].text(value);
        column.append(text);
        if (f.column == table_.idColumn) return checkId(text);
        return true;
    }

    // An id raises the kind's counter above it; an id that is not a number, or whose
    // successor does not fit 16 bits, is a read error.
    bool checkId(const QString& text) {
        double id = 0;
        if (!ReadLocaleNumber(text, id)) return false;
        if (id < counter_) return true;
        const double next = RoundHalfEven(id + 1);
        if (next > 32767) return false;
        counter_ = int(next);
        return true;
    }

    Store& store_;
    const KindTable& table_;
    LineSource lines_;
    int& counter_;
    std::vector<StoreColumn*> columns_;
    std::vector<std::string_view> tags_;
    std::vector<RecentValues> recent_;
    size_t expected_ = 0;
    std::string rootStart_, rootEnd_, recordStart_, recordEnd_;
    std::vector<std::string> startTags_, endTags_;
    std::string_view endTag_;
    std::string unknownEndTag_, joined_, dateBuffer_;
};

}  // namespace

bool ParseDataText(Store& store, Kind kind, const QByteArray& bytes, int& counter) {
    return Parser(store, kind, bytes, counter).run();
}
