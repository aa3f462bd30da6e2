// FixDecimalText: looks at commas and at the first character only; signs,
// blanks and letters pass through untouched, and nothing checks for a number.
#include "decimaltext.h"

std::string FixDecimalText(std::string_view text)
{
    std::string result(text);
    if (result.size() <= 1)
        return result;
    if (const auto comma = result.find(','); comma != std::string::npos)
        result[comma] = '.';
    if (result.front() == '.')
        result.insert(result.begin(), '0');
    return result;
}
