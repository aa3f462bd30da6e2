// Option values read by the entry rules.
#include "optionreader.h"

#include "decimaltext.h"
#include "numbertext.h"
#include "texttools.h"

#include <algorithm>

namespace {

// Turns option values from a command line into checked texts and numbers, and gathers what the run
// reports. A value found by Value goes to BoundedNumber or ExampleNumber, which return nothing
// after recording an error; Finish then gives the outcome. The reader keeps a reference to the
// option map, so the map must outlive it.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips the digits from i on and says how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& i)
{
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i - start;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Empty items are kept: "1,,2" gives "1", "" and "2", and a separator at the end gives a last
// empty item.
std::vector<std::string> SplitAt(std::string_view text, char separator)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        items.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return items;
        start = end + 1;
    }
}

} // namespace

std::string Dashed(std::string_view option)
{
    return "--" + std::string(option);
}

std::string TrimValue(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

std::string EscapedText(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters; as unsigned they are copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xF];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string QuotedValue(std::string_view text)
{
    // Appended piece by piece: GCC 12 warns falsely of overlapping copies in
    // "\"" + a temporary string.
    std::string quoted(1, '"');
    quoted += EscapedText(text);
    quoted += '"';
    return quoted;
}

bool IsNumberText(std::string_view text)
{
    const std::string number = FixDecimalText(TrimValue(text));
    std::size_t i = 0;
    if (i < number.size() && (number[i] == '+' || number[i] == '-'))
        ++i;
    // Digits on both sides of the point are counted together, so one side may be empty but not
    // both.
    std::size_t digits = SkipDigits(number, i);
    if (i < number.size() && number[i] == '.') {
        ++i;
        digits += SkipDigits(number, i);
    }
    if (digits == 0)
        return false;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            ++i;
        // Stricter than ParseNumber, which reads "1e" as 1 and leaves the rest.
        if (SkipDigits(number, i) == 0)
            return false;
    }
    return i == number.size();
}

std::vector<std::string> SplitValues(std::string_view text)
{
    // Without a semicolon a comma always separates, so "0,75" alone gives the two items "0" and
    // "75".
    return SplitAt(text, text.find(';') == std::string_view::npos ? ',' : ';');
}

OptionReader::OptionReader(const OptionValues& values)
    : values_(values)
{
}

std::optional<std::string> OptionReader::Value(std::string_view option) const
{
    const auto found = values_.find(option);
    if (found == values_.end())
        return std::nullopt;
    return TrimValue(found->second);
}

std::optional<std::string> OptionReader::BoundedNumber(std::string_view option, std::string_view given,
                                                       const EntryRange& range)
{
    // Checked first, because ParseNumber would take a number from the start of a text, or 0 from
    // one without any.
    if (!IsNumberText(given)) {
        Fail(option, QuotedValue(given) + " is not a number");
        return std::nullopt;
    }
    const std::string normalised = FixDecimalText(TrimValue(given));
    std::string text = BoundedEntryText(normalised, range, '.');
    // Compared with the normalised text, not the one given, so that spaces or a decimal comma
    // alone cause no notice.
    if (text != normalised) {
        // The bound put in place tells the side: for 0.01 to 0.2, a given 0.5 becomes 0.2, which
        // is not the lower bound, so it was above.
        const bool below = ParseNumber(text) == range.lower;
        Note(Dashed(option) + ": " + QuotedValue(given) + " is " + (below ? "below" : "above") +
             " the range " + NumberText(range.lower, '.') + " to " + NumberText(range.upper, '.') + "; " + text +
             " used");
    }
    return text;
}

std::optional<std::int16_t> OptionReader::ExampleNumber(std::string_view option, std::string_view given,
                                                        std::int16_t sets)
{
    const std::string trimmed = TrimValue(given);
    // The size test also guards trimmed[0] against an empty text. With 4 sets the last digit
    // accepted is '4'; as one character is read, no set above 9 can be named.
    if (trimmed.size() != 1 || trimmed[0] < '1' || trimmed[0] > '0' + sets) {
        Fail(option, QuotedValue(given) + " is not an example set: give 1 to " + std::to_string(sets));
        return std::nullopt;
    }
    return static_cast<std::int16_t>(trimmed[0] - '0');
}

void OptionReader::Fail(std::string_view option, std::string_view what)
{
    // The first error stays. The line built is never empty, so Failed is true after any call.
    if (!Failed())
        outcome_.error = Dashed(option) + ": " + std::string(what);
}

void OptionReader::Note(std::string line)
{
    if (std::find(outcome_.notices.begin(), outcome_.notices.end(), line) == outcome_.notices.end())
        outcome_.notices.push_back(std::move(line));
}

TableOutcome OptionReader::Finish(std::string table)
{
    // An error drops the table and the notices gathered so far.
    if (Failed())
        return {{}, {}, outcome_.error};
    outcome_.table = std::move(table);
    return outcome_;
}
