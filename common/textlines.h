// The lines of a results table's text as a reader sees them: the text kept
// as it was set, CR LF line ends included, and an index of where each line
// starts. Appending only appends: the index catches up with the text when it
// is next read, in proportion to what was appended, so that a run pays for
// its lines once the program waits rather than while it runs. A line
// is what lies between two line ends; after a final CR LF there is one more,
// empty line, as in any text box. A CR at the very end is held back: it may
// be the first half of a line end still to come. Offsets count UTF-16 units
// of the lines joined by LF, as a screen reader and Copy see them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TextLines {
public:
    const std::string& Text() const { return text_; }
    void Assign(std::string text);
    void Append(std::string_view more);

    // At least one (an empty text is one empty line).
    std::size_t Count() const
    {
        CatchUp();
        return starts_.size();
    }
    // Line i's bytes, without its line end.
    std::string_view Line(std::size_t i) const;
    // Where line i starts, and how long it is, in UTF-16 units of the
    // joined text.
    int Offset(std::size_t i) const
    {
        CatchUp();
        return offsets_[i];
    }
    int Length(std::size_t i) const
    {
        CatchUp();
        return offsets_[i + 1] - offsets_[i] - 1;
    }
    // The joined text's length.
    int Size() const
    {
        CatchUp();
        return offsets_.back() - 1;
    }
    // The line that holds offset (0 to Size()), the last one for Size().
    std::size_t LineAt(int offset) const;

    // The joined text from one offset to another, as UTF-8.
    std::string Joined(int from, int to) const;

private:
    // The index, brought up to the text.
    void CatchUp() const
    {
        if (indexed_ != text_.size())
            Index();
    }
    void Index() const;

    std::string text_;
    // What the index has of the text; kept up to date by CatchUp, which
    // reading calls.
    mutable std::vector<std::size_t> starts_{0}; // byte where each line starts
    mutable std::vector<std::size_t> ends_;      // byte where each finished line's text ends
    mutable std::vector<int> offsets_{0, 1};     // joined offset of each line, then Size() + 1
    mutable std::size_t indexed_ = 0;            // bytes of text_ the index has seen
};
