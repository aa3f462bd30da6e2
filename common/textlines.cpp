// TextLines: the index of line starts and offsets, brought up to the text
// when it is read.
#include "textlines.h"

#include <algorithm>

namespace {

// UTF-16 units of a UTF-8 sequence's lead byte: continuation bytes count
// nothing, a four-byte sequence two.
int UnitsOf(unsigned char byte)
{
    if ((byte & 0xC0) == 0x80)
        return 0;
    return byte >= 0xF0 ? 2 : 1;
}

// The byte of line that holds the unit-th UTF-16 unit (its length past
// the end).
std::size_t ByteOfUnit(std::string_view line, int unit)
{
    std::size_t byte = 0;
    int units = 0;
    while (byte < line.size()) {
        const int next = UnitsOf(static_cast<unsigned char>(line[byte]));
        if (next > 0 && units >= unit)
            return byte;
        units += next;
        ++byte;
    }
    return line.size();
}

// The UTF-16 units of bytes that hold no line end.
int Units(const char* bytes, std::size_t size)
{
    int units = 0;
    for (std::size_t i = 0; i < size; ++i)
        units += UnitsOf(static_cast<unsigned char>(bytes[i]));
    return units;
}

} // namespace

void TextLines::Assign(std::string text)
{
    text_ = std::move(text);
    starts_.assign(1, 0);
    ends_.clear();
    offsets_.assign({0, 1});
    indexed_ = 0;
}

void TextLines::Append(std::string_view more)
{
    text_.append(more);
}

void TextLines::Index() const
{
    // From the start of the open last line, which appends may have grown: a
    // CR held back at its end may now be followed by its LF.
    const char* const text = text_.data();
    const std::size_t size = text_.size();
    std::size_t start = starts_.back();
    std::size_t i = start;
    // A line's UTF-16 units: its bytes while all are ASCII, counted only
    // for a line that has any other.
    unsigned char high = 0;
    while (i < size) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            high |= static_cast<unsigned char>(c);
            ++i;
            continue;
        }
        if (c == '\r' && i + 1 == size)
            break; // perhaps the first half of a CR LF
        const std::size_t end = i;
        i += (c == '\r' && text[i + 1] == '\n') ? 2 : 1;
        const int units = (high & 0x80) ? Units(text + start, end - start) : static_cast<int>(end - start);
        high = 0;
        ends_.push_back(end);
        offsets_.back() = offsets_[offsets_.size() - 2] + units + 1;
        starts_.push_back(i);
        offsets_.push_back(offsets_.back() + 1);
        start = i;
    }
    // The open last line, to the held-back CR if any.
    const std::size_t end = (size > start && text[size - 1] == '\r') ? size - 1 : size;
    offsets_.back() = offsets_[offsets_.size() - 2] + Units(text + start, end - start) + 1;
    indexed_ = size;
}

std::string_view TextLines::Line(std::size_t i) const
{
    CatchUp();
    const std::size_t start = starts_[i];
    std::size_t end = i < ends_.size() ? ends_[i] : text_.size();
    if (i >= ends_.size() && end > start && text_[end - 1] == '\r')
        --end;
    return std::string_view(text_).substr(start, end - start);
}

std::size_t TextLines::LineAt(int offset) const
{
    CatchUp();
    // offsets_ has a line's start at i and Size() + 1 at the end.
    const auto after = std::upper_bound(offsets_.begin(), offsets_.end() - 1, offset);
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, (after - offsets_.begin()) - 1));
}

std::string TextLines::Joined(int from, int to) const
{
    from = std::clamp(from, 0, Size());
    to = std::clamp(to, from, Size());
    std::string joined;
    if (from == to)
        return joined;
    const std::size_t first = LineAt(from);
    const std::size_t last = LineAt(to);
    for (std::size_t i = first; i <= last; ++i) {
        const std::string_view line = Line(i);
        const int begin = i == first ? from - Offset(i) : 0;
        const int end = i == last ? to - Offset(i) : Length(i) + 1;
        const std::size_t a = ByteOfUnit(line, begin);
        const std::size_t b = ByteOfUnit(line, std::min(end, Length(i)));
        joined.append(line.substr(a, b - a));
        if (end > Length(i))
            joined += '\n';
    }
    return joined;
}
