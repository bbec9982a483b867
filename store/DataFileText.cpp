#include "store/DataFileText.h"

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
        bool got = false;
        while ((got = next(line)) && TrimBlankBytes(line).empty()) {
        }
        pos_ = saved;
        return got;
    }

private:
    const char* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
};

class Parser {
public:
    Parser(Store& store, Kind kind, const QByteArray& bytes, int& counter)
        : store_(store), table_(KindTableFor(kind)), lines_(bytes), counter_(counter) {
        rootStart_ = std::string("<") + table_.root + ">";
        rootEnd_ = std::string("</") + table_.root + ">";
        recordStart_ = std::string("<") + table_.record + ">";
        recordEnd_ = std::string("</") + table_.record + ">";
        for (const FieldDef& f : table_.fields)
            columns_.push_back(&(store_.*f.column));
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

        int index = -1;
        for (size_t i = 0; i < table_.fields.size(); ++i)
            if (tag == table_.fields[i].tag) {
                index = int(i);
                break;
            }
        // A root or record tag standing where a field should is a damaged file, not a
        // field to drop: dropping it would silently lose every record inside it.
        if (index < 0 && (tag == table_.root || tag == table_.record)) return false;

        endTag_.assign("</");
        endTag_.append(tag);
        endTag_.push_back('>');
        const auto endsWithEndTag = [this](std::string_view v) {
            return v.size() >= endTag_.size() &&
                   v.substr(v.size() - endTag_.size()) == std::string_view(endTag_);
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
            // A value over several lines is no date. Its separators stay as they are: made
            // "/", a line such as "x<.end>" would end in the value's own end tag, and the
            // saved file would cut the value short there.
            if (!joined)
                for (char& c : dateBuffer_)
                    if (c == '.' || c == '-') c = '/';
            column.append(platform::FromCp1252(dateBuffer_.data(), qsizetype(dateBuffer_.size())));
            return true;
        }
        const QString text = platform::FromCp1252(value.data(), qsizetype(value.size()));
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
    std::string rootStart_, rootEnd_, recordStart_, recordEnd_;
    std::string endTag_, joined_, dateBuffer_;
};

}  // namespace

bool ParseDataText(Store& store, Kind kind, const QByteArray& bytes, int& counter) {
    return Parser(store, kind, bytes, counter).run();
}
