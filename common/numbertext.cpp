// Number texts. The standard conversions are used only on texts that this
// file has already checked: strtod and its kin accept "inf", "nan", hex and
// the locale's separator, none of which a field may turn into a number.
#include "numbertext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the first nonzero digit stands, as a power of ten, for a mantissa of
// integer digits and fraction digits, shifted by an exponent already capped.
long long LeadingPowerOfTen(std::string_view intDigits, std::string_view fracDigits, long long exponent)
{
    for (std::size_t k = 0; k < intDigits.size(); ++k) {
        if (intDigits[k] != '0')
            return static_cast<long long>(intDigits.size() - k - 1) + exponent;
    }
    for (std::size_t k = 0; k < fracDigits.size(); ++k) {
        if (fracDigits[k] != '0')
            return -static_cast<long long>(k + 1) + exponent;
    }
    return std::numeric_limits<long long>::min();
}

std::string ReplacePoint(std::string text, char decimalSeparator)
{
    if (const auto point = text.find('.'); point != std::string::npos)
        text[point] = decimalSeparator;
    return text;
}

} // namespace

double ParseNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    const std::size_t intStart = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    const std::string_view intDigits = text.substr(intStart, i - intStart);

    std::string_view fracDigits;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fracStart = ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        fracDigits = text.substr(fracStart, i - fracStart);
    }
    if (intDigits.empty() && fracDigits.empty())
        return 0.0;

    // An exponent counts only when at least one digit follows "e" and its sign.
    std::string_view exponentText;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool exponentNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponentNegative = text[j] == '-';
            ++j;
        }
        const std::size_t digitsStart = j;
        while (j < text.size() && IsDigit(text[j])) {
            // Capped: only its size beyond the double range matters.
            if (exponent < 100000000)
                exponent = exponent * 10 + (text[j] - '0');
            ++j;
        }
        if (j > digitsStart) {
            exponentText = text.substr(i, j - i);
            if (exponentNegative)
                exponent = -exponent;
        }
    }

    std::string number;
    number.reserve(intDigits.size() + fracDigits.size() + exponentText.size() + 3);
    number.append(intDigits.empty() ? std::string_view("0") : intDigits);
    number.push_back('.');
    number.append(fracDigits.empty() ? std::string_view("0") : fracDigits);
    number.append(exponentText);

    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range || end != number.data() + number.size()) {
        value = LeadingPowerOfTen(intDigits, fracDigits, exponent) > 0
            ? std::numeric_limits<double>::infinity()
            : 0.0;
    }
    return negative ? -value : value;
}

std::string NumberText(double x, char decimalSeparator)
{
    if (!std::isfinite(x))
        return "0";
    // Fixed notation without a precision is the shortest text that reads back
    // exactly; the widest is the smallest subnormal, about 330 characters.
    std::array<char, 512> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed);
    return ReplacePoint(std::string(buffer.data(), result.ptr), decimalSeparator);
}

std::string NumberText(std::int16_t n)
{
    return std::to_string(n);
}

std::int16_t RoundToCount(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    if (x <= lowest)
        return std::numeric_limits<std::int16_t>::min();
    if (x >= highest)
        return std::numeric_limits<std::int16_t>::max();
    double whole = std::floor(x);
    const double rest = x - whole; // exact for |x| below 2^15
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    if (whole > highest)
        whole = highest;
    return static_cast<std::int16_t>(whole);
}

std::int16_t TextToCount(std::string_view text)
{
    return RoundToCount(ParseNumber(text));
}

double WholePart(double x)
{
    return std::floor(x);
}

std::string FormatFixed10(double x, char decimalSeparator)
{
    return FormatFixed(x, 10, decimalSeparator);
}

std::string FormatFixed(double x, int decimals, char decimalSeparator)
{
    if (!std::isfinite(x))
        x = 0.0;
    std::array<char, 512> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, decimals);
    const char* first = buffer.data();
    const char* const end = result.ptr;
    // -0 and a negative value that rounds to zero show no sign: a column of
    // zeros with one "-0.0000000000" among them would read as a fault and
    // shift the table by a character.
    if (*first == '-' && std::all_of(first + 1, end, [](char c) { return c == '0' || c == '.'; }))
        ++first;
    return ReplacePoint(std::string(first, end), decimalSeparator);
}
