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

std::string_view WithoutLeadingBlanks(std::string_view v) {
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    return v;
}

bool EndsWith(std::string_view v, std::string_view end) {
    return v.size() >= end.size() && v.substr(v.size() - end.size()) == end;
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
        EndedBetweenFields,  // the lines ran out after a complete field
        EndedInsideField,    // the lines ran out inside a field
    };

    bool IsRecordOrRootEnd(std::string_view trimmed) const {
        return trimmed == recordEnd_ || trimmed == rootEnd_;
    }

    // `likely` names the field most likely to follow, which is tried first.
    bool StartsOwnField(std::string_view trimmed, std::string_view likely = {}) const {
        const std::string_view name = StartTagName(trimmed);
        if (!likely.empty() && name == likely) return true;
        for (const std::string_view tag : tags_)
            if (name == tag) return true;
        return false;
    }

    // The element name of the field that a line starts ("<", a name, ">"), or the empty
    // text when the line starts none. The root and record elements start no field.
    std::string_view FieldStartName(std::string_view line) const {
        const std::string_view name = StartTagName(WithoutLeadingBlanks(line));
        return name == root_ || name == record_ ? std::string_view() : name;
    }

    // Whether the value ends at a line that ends in its end tag, by what follows it:
    // nothing but empty lines, (a), (b) or a complete run of (c).
    template <class Lines>
    bool ValueEndsBefore(Lines lines, std::string_view likely = {}) const {
        std::string_view next;
        do {
            if (!lines.next(next)) return true;
        } while (TrimBlankBytes(next).empty());
        const std::string_view t = TrimBlankBytes(next);
        if (IsRecordOrRootEnd(t) || StartsOwnField(t, likely)) return true;
        return ReadRun(lines, next) == Run::Complete;
    }

    // Reads the run of (c) that begins with `first` and goes on with `lines`.
    template <class Lines>
    Run ReadRun(Lines& lines, std::string_view first) const {
        std::string endTag;
        bool inside = false;
        std::string_view line = first;
        while (true) {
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

// The texts of one column's short values seen so far: flags, types, dates, times and
// durations repeat from record to record, so most values are found here and share one
// text instead of each being converted and stored anew. A value takes the slot its bytes
// hash to, replacing the one there.
class RepeatedValues {
public:
    QString text(std::string_view bytes) {
        if (bytes.size() > kLongest)
            return platform::FromCp1252(bytes.data(), qsizetype(bytes.size()));
        if (slots_.empty()) slots_.resize(kSlots);
        quint32 hash = 2166136261u;
        for (const char c : bytes)
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        Slot& slot = slots_[hash % kSlots];
        if (slot.used && std::string_view(slot.bytes, slot.size) == bytes) return slot.text;
        slot.used = true;
        slot.size = bytes.size();
        std::memcpy(slot.bytes, bytes.data(), bytes.size());
        slot.text = platform::FromCp1252(bytes.data(), qsizetype(bytes.size()));
        return slot.text;
    }

private:
    static constexpr size_t kLongest = 24;
    static constexpr size_t kSlots = 256;
    struct Slot {
        bool used = false;
        size_t size = 0;
        char bytes[kLongest];
        QString text;
    };
    std::vector<Slot> slots_;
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
        repeated_.resize(table_.fields.size());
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

    // After a line that ends with the value's end tag: does the value end here? Looks
    // ahead from a copy of the line source, so no line is taken.
    bool valueEndsHere() const {
        return rule_.ValueEndsBefore(
            lines_, expected_ < tags_.size() ? tags_[expected_] : std::string_view());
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
        const auto endsWithEndTag = [this](std::string_view v) { return EndsWith(v, endTag_); };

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
            column.append(repeated_[size_t(index)].text(dateBuffer_));
            return true;
        }
        const QString text = repeated_[size_t(index)].text(value);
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
    const EndRule rule_;
    LineSource::LastLine lastLine_;
    LineSource lines_;
    int& counter_;
    std::vector<StoreColumn*> columns_;
    std::vector<std::string_view> tags_;
    std::vector<std::string> endTags_;
    std::vector<RepeatedValues> repeated_;
    size_t expected_ = 0;
    std::string rootStart_, rootEnd_, recordStart_, recordEnd_;
    std::string_view endTag_;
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

    const KindTable& table = KindTableFor(kind);
    const EndRule rule(table);
    // After the last field of a record comes the record's end tag; after any other field
    // come fields whose texts this check does not know.
    const bool lastField = !table.fields.empty() && table.fields.back().tag == tag;
    const std::vector<std::string_view> views(fileLines.begin(), fileLines.end());
    for (size_t i = 0; i + 1 < views.size(); ++i) {
        if (!EndsWith(views[i], endTag)) continue;
        LineList rest(views, i + 1);
        std::string_view next;
        // The last line is never empty: it holds the end tag.
        while (rest.next(next) && TrimBlankBytes(next).empty()) {
        }
        const std::string_view t = TrimBlankBytes(next);
        if (rule.IsRecordOrRootEnd(t) || rule.StartsOwnField(t)) return TextKeeping::EndTagLine;
        switch (rule.ReadRun(rest, next)) {
            case EndRule::Run::Broken:
                break;
            case EndRule::Run::EndedInsideField:
                // The record's end tag breaks the run; other fields might close it.
                if (!lastField) return TextKeeping::EndTagLine;
                break;
            case EndRule::Run::Complete:
            case EndRule::Run::EndedBetweenFields:
                return TextKeeping::EndTagLine;
        }
    }
    return TextKeeping::Kept;
}

bool DataFileKeepsText(Kind kind, std::string_view tag, const QString& text) {
    return HowDataFileKeepsText(kind, tag, text) == TextKeeping::Kept;
}
