#include "store/DataFileText.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    for (const FieldDef& f : t.fields) {
        const StoreColumn& column = store.*f.column;
        for (int p = 1; p <= column.count(); ++p)
            estimate += column.length(p) + 24;
    }
    out.reserve(estimate);

    AppendLine(out, kDataFileHeader);
    AppendLine(out, "<", t.root, ">");
    for (int p = 1; p <= records; ++p) {
        AppendLine(out, "<", t.record, ">");
        for (const FieldDef& f : t.fields) {
            const StoreColumn& column = store.*f.column;
            AppendView(out, "  <");
            AppendView(out, f.tag);
            AppendView(out, ">");
            if (f.isDate)
                platform::AppendCp1252(out, DateForFile(column.value(p)));
            else
                column.appendCp1252To(out, p);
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

std::string_view WithoutLeadingBlanks(std::string_view v) {
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    return v;
}

// Whether n bytes (from one to two words) are the same at p and q: the first and the last
// word of each, which overlap where n is less than two words.
template <class Word>
bool SameWords(const char* p, const char* q, size_t n) {
    Word p0, p1, q0, q1;
    std::memcpy(&p0, p, sizeof(Word));
    std::memcpy(&q0, q, sizeof(Word));
    std::memcpy(&p1, p + n - sizeof(Word), sizeof(Word));
    std::memcpy(&q1, q + n - sizeof(Word), sizeof(Word));
    return ((p0 ^ q0) | (p1 ^ q1)) == 0;
}

// Whether two texts are the same bytes. The reader compares a few short tags and values on
// every line; up to 16 bytes they are compared a word at a time in place, with no call.
inline bool SameBytes(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char* const p = a.data();
    const char* const q = b.data();
    if (n > 16) return std::memcmp(p, q, n) == 0;
    if (n >= 8) return SameWords<quint64>(p, q, n);
    if (n >= 4) return SameWords<quint32>(p, q, n);
    for (size_t i = 0; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
}

bool EndsWith(std::string_view v, std::string_view end) {
    return v.size() >= end.size() && SameBytes(v.substr(v.size() - end.size()), end);
}

// The tag of the start tag a text begins with: "<", then the tag up to the first ">". As
// the reader takes any text there for a tag, so does this, but for the empty text and an
// end tag ("/" first) or a text holding another "<", which start no field. The empty
// text when the text begins with no start tag.
std::string_view StartTagName(std::string_view s) {
    if (s.size() < 3 || s.front() != '<' || s[1] == '/') return {};
    const size_t gt = s.find('>');
    if (gt == std::string_view::npos || gt == 1) return {};
    const std::string_view name = s.substr(1, gt - 1);
    return name.find('<') == std::string_view::npos ? name : std::string_view();
}

// How many lines of the text begin with `start`, a text beginning with "<": the text's
// first line, and every line after an LF that begins with it, as the writers put a
// record's start tag. One quick pass looking for an LF followed by "<".
int CountLinesStartingWith(std::string_view text, std::string_view start) {
    const char* const p = text.data();
    const size_t n = text.size();
    const auto startsAt = [&](size_t at) {
        return n - at >= start.size() && std::memcmp(p + at, start.data(), start.size()) == 0;
    };
    int count = startsAt(0) ? 1 : 0;
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), lt = _mm_set1_epi8('<');
    for (; i + 17 <= n; i += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
        unsigned hits = unsigned(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(here, lf), _mm_cmpeq_epi8(next, lt))));
        for (; hits != 0; hits &= hits - 1)
            if (startsAt(i + unsigned(__builtin_ctz(hits)) + 1)) ++count;
    }
#endif
    for (; i + 1 < n; ++i)
        if (p[i] == '\n' && startsAt(i + 1)) ++count;
    return count;
}

// Splits the file into lines: a line ends at a CR, and an LF right after it is skipped.
// A last line without CR still counts. Copies read on from the same place.
class LineSource {
public:
    // The last line found by a source or any of its copies: where it starts and ends and
    // where the line after it starts. A look ahead from a copy so leaves the line it read
    // for the source to take without searching for its end again.
    struct LastLine {
        qsizetype start = -1, end = 0, after = 0;
    };

    LineSource(const QByteArray& bytes, LastLine* last)
        : data_(bytes.constData()), size_(bytes.size()), last_(last) {}
    bool next(std::string_view& line) {
        if (pos_ >= size_) return false;
        if (last_->start == pos_) {
            line = std::string_view(data_ + pos_, size_t(last_->end - pos_));
            pos_ = last_->after;
            return true;
        }
        const qsizetype start = pos_;
        const void* cr = std::memchr(data_ + pos_, '\r', size_t(size_ - pos_));
        const qsizetype end = cr ? static_cast<const char*>(cr) - data_ : size_;
        line = std::string_view(data_ + pos_, size_t(end - pos_));
        pos_ = end;
        if (pos_ < size_) {
            ++pos_;  // the CR
            if (pos_ < size_ && data_[pos_] == '\n') ++pos_;
        }
        *last_ = {start, end, pos_};
        return true;
    }

    // The text not yet taken.
    std::string_view rest() const { return std::string_view(data_ + pos_, size_t(size_ - pos_)); }

private:
    const char* data_;
    qsizetype size_;
    LastLine* last_;
    qsizetype pos_ = 0;
};

// Given lines, one after the other; used to try the rule below on a text before it is
// stored.
class LineList {
public:
    explicit LineList(const std::vector<std::string_view>& lines, size_t from = 0)
        : lines_(lines), pos_(from) {}
    bool next(std::string_view& line) {
        if (pos_ >= lines_.size()) return false;
        line = lines_[pos_++];
        return true;
    }

private:
    const std::vector<std::string_view>& lines_;
    size_t pos_;
};

// The rule for where a value ends. A value's line that ends in the value's own end tag
// ends the value when the next line that is not empty, trimmed,
//   (a) is the kind's record or root end tag, or
//   (b) starts with "<", one of the kind's own field tags and ">", or
//   (c) begins a run of lines, up to the record's end tag, that reads as complete fields
//       (fields of other tags, of one line or several, which the reader drops);
// otherwise that line belongs to the value and the value goes on. The files this program
// writes always meet (a) or (b) at a value's end, so (c) is only looked at where they fail.
//
// A run of (c) stops at a line that ends in the value's own end tag and is followed by
// nothing, (a) or (b): the value itself may end there (a saved file always has (a) or (b)
// after a value's last line), so what comes after that line may be laid out anew by a save
// and must not decide where the value ends; the value goes on past the line the run
// started after. So whether a line of a value ends it depends only on the value's own
// lines, and whatever a file holds, the values read from it are written back so that they
// read the same. A line ending in the value's end tag that is followed by anything else
// is an ordinary line of the run, as it was before this stop was added, so texts saved by
// earlier versions read as they did.
class EndRule {
public:
    explicit EndRule(const KindTable& t) : root_(t.root), record_(t.record) {
        rootEnd_ = std::string("</") + t.root + ">";
        recordEnd_ = std::string("</") + t.record + ">";
        for (const FieldDef& f : t.fields)
            tags_.push_back(f.tag);
    }

    // What a run of (c) comes to.
    enum class Run {
        Complete,            // complete fields, then the record's (or the root's) end tag
        Broken,              // a line that is no field, or a field not closed before the end tag
        AtValuesEnd,         // a place where the value itself may end
        EndedBetweenFields,  // the lines ran out after a complete field
        EndedInsideField,    // the lines ran out inside a field
    };

    bool IsRecordOrRootEnd(std::string_view trimmed) const {
        return SameBytes(trimmed, recordEnd_) || SameBytes(trimmed, rootEnd_);
    }

    bool IsOwnTag(std::string_view name, std::string_view likely = {}) const {
        if (name.empty()) return false;
        if (!likely.empty() && SameBytes(name, likely)) return true;
        for (const std::string_view tag : tags_)
            if (SameBytes(name, tag)) return true;
        return false;
    }

    // The element name of the field that a line starts ("<", a name, ">"), or the empty
    // text when the line starts none. The root and record elements start no field.
    std::string_view FieldStartName(std::string_view line) const {
        const std::string_view name = StartTagName(WithoutLeadingBlanks(line));
        return name == root_ || name == record_ ? std::string_view() : name;
    }

    // Where the next line starts one of the kind's fields: where its text starts, without
    // its leading blanks, the field's tag, and whether that is the likely one.
    struct OwnField {
        const char* at = nullptr;
        std::string_view tag;
        bool likely = false;
    };

    // Whether what follows a line ending in a value's end tag ends the value by itself:
    // nothing but empty lines, (a) or (b). Otherwise `next` is the next line that is not
    // empty, and `lines` go on after it. `likely` names the field most likely to follow,
    // which is tried first; where the next line starts one of the kind's fields, `own`
    // tells which, so the caller need not read the start tag again.
    template <class Lines>
    bool NextEndsValue(Lines& lines, std::string_view& next, std::string_view likely = {},
                       OwnField* own = nullptr) const {
        std::string_view t;
        do {
            if (!lines.next(next)) return true;
            t = TrimBlankBytes(next);
        } while (t.empty());
        if (IsRecordOrRootEnd(t)) return true;
        // Most often the line starts the likely field: "<", its tag, ">". The kind's tags
        // hold no "<", ">" or leading "/", so that is the start tag the search below finds.
        const bool isLikely = !likely.empty() && t.size() >= likely.size() + 2 && t[0] == '<' &&
                              t[likely.size() + 1] == '>' &&
                              SameBytes(t.substr(1, likely.size()), likely);
        const std::string_view name = isLikely ? likely : StartTagName(t);
        if (!isLikely && !IsOwnTag(name, likely)) return false;
        if (own) *own = {t.data(), name, isLikely};
        return true;
    }

    // Whether the value ends at a line that ends in its end tag `endTag`, by what follows
    // it: nothing but empty lines, (a), (b) or a complete run of (c).
    template <class Lines>
    bool ValueEndsBefore(Lines lines, std::string_view endTag, std::string_view likely = {},
                         OwnField* own = nullptr) const {
        std::string_view next;
        return NextEndsValue(lines, next, likely, own) ||
               ReadRun(lines, next, endTag) == Run::Complete;
    }

    // Reads the run of (c) that begins with `first` and goes on with `lines`, after a line
    // of a value ending in the value's end tag `valueEndTag`.
    template <class Lines>
    Run ReadRun(Lines& lines, std::string_view first, std::string_view valueEndTag) const {
        std::string endTag;
        bool inside = false;
        std::string_view line = first;
        while (true) {
            if (EndsWith(line, valueEndTag)) {
                Lines after = lines;
                std::string_view next;
                if (NextEndsValue(after, next)) return Run::AtValuesEnd;
            }
            const std::string_view t = TrimBlankBytes(line);
            if (IsRecordOrRootEnd(t)) return inside ? Run::Broken : Run::Complete;
            if (inside) {
                if (EndsWith(WithoutLeadingBlanks(line), endTag)) inside = false;
            } else if (!t.empty()) {
                const std::string_view name = FieldStartName(line);
                if (name.empty()) return Run::Broken;
                endTag.assign("</").append(name).append(">");
                // The start line may close the field itself, past its start tag.
                const std::string_view s = WithoutLeadingBlanks(line);
                inside = !(s.size() >= name.size() + 2 + endTag.size() && EndsWith(s, endTag));
            }
            if (!lines.next(line)) return inside ? Run::EndedInsideField : Run::EndedBetweenFields;
        }
    }

private:
    std::string_view root_, record_;
    std::string rootEnd_, recordEnd_;
    std::vector<std::string_view> tags_;
};

class Parser {
public:
    Parser(Store& store, Kind kind, const QByteArray& bytes, int& counter)
        : store_(store),
          table_(KindTableFor(kind)),
          rule_(table_),
          lines_(bytes, &lastLine_),
          counter_(counter) {
        rootStart_ = std::string("<") + table_.root + ">";
        rootEnd_ = std::string("</") + table_.root + ">";
        recordStart_ = std::string("<") + table_.record + ">";
        recordEnd_ = std::string("</") + table_.record + ">";
        for (const FieldDef& f : table_.fields) {
            columns_.push_back(&(store_.*f.column));
            tags_.emplace_back(f.tag);
            endTags_.push_back(std::string("</") + f.tag + ">");
        }
    }

    bool run() {
        std::string_view line;
        if (!lines_.next(line)) return false;  // not even a header line
        if (!lines_.next(line)) return false;
        const std::string_view second = TrimBlankBytes(line);
        if (!second.empty() && second != rootStart_) return false;

        counter_ = 1;
        reserveColumns();
        bool inRecord = false;
        while (lines_.next(line)) {
            const std::string_view t = TrimBlankBytes(line);
            if (t.empty() || SameBytes(t, rootEnd_)) continue;
            if (!inRecord && SameBytes(t, recordStart_)) {
                inRecord = true;
                expected_ = 0;
            } else if (inRecord && SameBytes(t, recordEnd_)) {
                inRecord = false;
                if (!countsEqual()) return false;
            } else if (!field(std::string_view(t.data(), size_t(line.data() + line.size() - t.data())))) {
                return false;
            }
        }
        return countsEqual();
    }

private:
    // Room in every column for as many more values as the text has records, counted by
    // the lines that begin with the record's start tag, so that each column's array is
    // allocated once and not copied again and again as it grows. Only a guess: a record
    // tag set in by blanks is not counted, and a damaged file merely wastes the room.
    void reserveColumns() {
        const int records = CountLinesStartingWith(lines_.rest(), recordStart_);
        if (records == 0) return;
        for (StoreColumn* c : columns_)
            c->reserve(c->count() + records);
    }

    // Every column of the kind holds the same number of values: a record that lacked a
    // field or held one twice would otherwise shift values into other records.
    bool countsEqual() const {
        const int n = columns_.front()->count();
        for (const StoreColumn* c : columns_)
            if (c->count() != n) return false;
        return true;
    }

    // After a line that ends with the value's end tag: does the value end here? Looks
    // ahead from a copy of the line source, so no line is taken.
    bool valueEndsHere() {
        return rule_.ValueEndsBefore(
            lines_, endTag_, expected_ < tags_.size() ? tags_[expected_] : std::string_view(),
            &nextField_);
    }

    // A field's line, without its leading blanks.
    bool field(std::string_view s) {
        std::string_view tag;
        // The look ahead after the last value read this line's start tag already.
        const bool seen = s.data() == nextField_.at && !s.empty();
        if (seen) {
            tag = nextField_.tag;
        } else {
            const size_t gt = s.find('>');
            if (gt == std::string_view::npos || gt < 1) return false;
            tag = s.substr(1, gt - 1);
        }

        // Fields come in the file's order, so the one after the last is tried first.
        int index = -1;
        if (expected_ < tags_.size() &&
            ((seen && nextField_.likely) || SameBytes(tag, tags_[expected_]))) {
            index = int(expected_);
        } else {
            for (size_t i = 0; i < tags_.size(); ++i)
                if (SameBytes(tag, tags_[i])) {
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
        const auto endsWithEndTag = [this](std::string_view v) { return EndsWith(v, endTag_); };

        // A value's lines are joined with CR LF. Where the file itself parts them with CR LF,
        // as the writers do, the joined text is the file's own bytes and is used in place;
        // only lines parted otherwise (a CR alone) are copied to be joined.
        bool joined = false, copied = false;
        while (!(endsWithEndTag(s) && valueEndsHere())) {
            std::string_view more;
            if (!lines_.next(more)) return false;  // the field is never closed
            joined = true;
            const char* const end = s.data() + s.size();
            if (!copied && more.data() == end + 2 && end[0] == '\r' && end[1] == '\n') {
                s = std::string_view(s.data(), size_t(more.data() + more.size() - s.data()));
                continue;
            }
            if (!copied) {
                joined_.assign(s);
                copied = true;
            }
            joined_.append(kCrLf);
            joined_.append(more);
            s = joined_;
        }
        if (index < 0) return true;  // a tag the kind does not have: dropped

        const size_t prefix = tag.size() + 2, suffix = tag.size() + 3;
        std::string_view value =
            s.size() >= prefix + suffix ? s.substr(prefix, s.size() - prefix - suffix) : "";
        const FieldDef& f = table_.fields[size_t(index)];
        StoreColumn& column = store_.*f.column;
        if (f.isDate) {
            std::string_view date = TrimBlankBytes(value);
            // A value over several lines is no date. Its separators stay as they are: made
            // "/", a line such as "x<.end>" would end in the value's own end tag, and the
            // saved file would cut the value short there.
            if (!joined && date.find_first_of(".-") != std::string_view::npos) {
                dateBuffer_.assign(date);
                for (char& c : dateBuffer_)
                    if (c == '.' || c == '-') c = '/';
                date = dateBuffer_;
            }
            column.appendBytes(date.data(), qsizetype(date.size()));
            return true;
        }
        column.appendBytes(value.data(), qsizetype(value.size()));
        if (f.column == table_.idColumn) return checkId(value);
        return true;
    }

    // An id raises the kind's counter above it; an id that is not a number, or whose
    // successor does not fit 16 bits, is a read error. Plain digits, as every id the
    // program writes, are read from the bytes; anything else as its text, by the rules of
    // the stored numbers.
    bool checkId(std::string_view bytes) {
        double id = 0;
        if (!bytes.empty() && bytes.size() <= 9 &&
            std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            qint64 n = 0;
            for (const char c : bytes)
                n = n * 10 + (c - '0');
            id = double(n);
        } else if (!ReadLocaleNumber(platform::FromCp1252(bytes.data(), qsizetype(bytes.size())), id)) {
            return false;
        }
        if (id < counter_) return true;
        const double next = RoundHalfEven(id + 1);
        if (next > 32767) return false;
        counter_ = int(next);
        return true;
    }

    Store& store_;
    const KindTable& table_;
    const EndRule rule_;
    LineSource::LastLine lastLine_;
    LineSource lines_;
    int& counter_;
    std::vector<StoreColumn*> columns_;
    std::vector<std::string_view> tags_;
    std::vector<std::string> endTags_;
    size_t expected_ = 0;
    std::string rootStart_, rootEnd_, recordStart_, recordEnd_;
    std::string_view endTag_;
    EndRule::OwnField nextField_;
    std::string unknownEndTag_, joined_, dateBuffer_;
};

}  // namespace

bool ParseDataText(Store& store, Kind kind, const QByteArray& bytes, int& counter) {
    return Parser(store, kind, bytes, counter).run();
}

TextKeeping HowDataFileKeepsText(Kind kind, std::string_view tag, const QString& text) {
    const QByteArray bytes = platform::ToCp1252(text);
    // The text's lines as the file holds them: the first after the start tag, the last
    // before the end tag. A CR without an LF after it would end a line of the file.
    std::vector<std::string> fileLines;
    const std::string endTag = std::string("</").append(tag).append(">");
    std::string line = std::string("  <").append(tag).append(">");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r') {
            line.push_back(c);
            continue;
        }
        if (i + 1 >= bytes.size() || bytes.at(i + 1) != '\n')
            return TextKeeping::LoneCarriageReturn;
        ++i;
        fileLines.push_back(std::move(line));
        line.clear();
    }
    if (fileLines.empty())
        return TextKeeping::Kept;  // one line: the value ends where it is written
    fileLines.push_back(line + endTag);

    // Whether a line ends the value depends on the value's lines alone, up to its last,
    // which ends in the end tag and is followed by (a) or (b) in the file: so the fields
    // written after it do not matter here.
    const EndRule rule(KindTableFor(kind));
    const std::vector<std::string_view> views(fileLines.begin(), fileLines.end());
    for (size_t i = 0; i + 1 < views.size(); ++i) {
        if (!EndsWith(views[i], endTag)) continue;
        LineList rest(views, i + 1);
        std::string_view next;
        // The last line is never empty: it holds the end tag.
        if (rule.NextEndsValue(rest, next) ||
            rule.ReadRun(rest, next, endTag) == EndRule::Run::Complete)
            return TextKeeping::EndTagLine;
    }
    return TextKeeping::Kept;
}

bool DataFileKeepsText(Kind kind, std::string_view tag, const QString& text) {
    return HowDataFileKeepsText(kind, tag, text) == TextKeeping::Kept;
}
