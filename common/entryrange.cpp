// Range check of one entry and the example-number rule.
#include "entryrange.h"

#include "decimaltext.h"
#include "numbertext.h"
#include "texttools.h"

std::string BoundedEntryText(std::string_view text, const EntryRange& range, char decimalSeparator)
{
    const std::string trimmed = TrimText(text);
    if (trimmed.empty())
        return std::string(text);
    const std::string normalised = FixDecimalText(trimmed);
    double v = ParseNumber(normalised);
    // The whole part is only compared; the field keeps its fraction.
    if (range.wholePart)
        v = WholePart(v);
    // A NaN cannot arise: ParseNumber reads no "nan", and an infinity is
    // simply beyond a bound.
    if (v < range.lower)
        return FixDecimalText(NumberText(range.lower, decimalSeparator));
    if (v > range.upper)
        return FixDecimalText(NumberText(range.upper, decimalSeparator));
    return normalised;
}

std::string UsableExampleNumber(std::string_view text)
{
    const std::string trimmed = TrimText(text);
    if (TextLength(trimmed) > 1)
        return {};
    if (!trimmed.empty()) {
        const double n = ParseNumber(text);
        if (n < 1 || n > 6)
            return {};
    }
    return std::string(text);
}
