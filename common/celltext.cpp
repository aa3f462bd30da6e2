// Cell texts of the results tables.
#include "celltext.h"

#include "decimaltext.h"
#include "numbertext.h"
#include "texttools.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {
constexpr int kStepWidth = 5;
} // namespace

std::string CellText(double value, char decimalSeparator)
{
    return FixDecimalText(FormatFixed10(value, decimalSeparator));
}

std::string TableValue(double value)
{
    return CellText(value, '.');
}

std::string SpokenValue(double value, int decimals)
{
    return FormatFixed(value, decimals, '.');
}

std::string StepColumn(std::int16_t step)
{
    const std::string number = NumberText(step);
    return Blanks(kStepWidth - static_cast<int>(TextLength(number))) + number;
}

namespace {

// "00" to "99": two digits per division halves the divisions of a cell,
// which are most of the cost of writing a long table.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// |value| x 10^10, rounded half to even as printf rounds, when |value| is
// below 10^8 and has bits below the units: value is m x 2^-shift, so
// m x 10^10 is exact in 128 bits, and the quotient and remainder of its
// shift give the rounding exactly. None otherwise (the caller falls back
// to std::to_chars).
std::optional<std::uint64_t> ScaledTen(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0)
        return std::uint64_t{0}; // zero or subnormal: far under half of 10^-10
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased; // |value| = m x 2^-shift
    if (shift <= 0 || std::fabs(value) >= 1e8)
        return std::nullopt;
    if (shift >= 120)
        return std::uint64_t{0}; // below 2^-67
    __extension__ using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(m) * 10000000000ULL;
    const Wide quotient = product >> shift;
    const Wide remainder = product - (quotient << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    const bool up = remainder > half || (remainder == half && (quotient & 1) != 0);
    return static_cast<std::uint64_t>(quotient + (up ? 1 : 0));
}

} // namespace

void AppendCell(std::string& out, double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    if (const auto scaled = ScaledTen(value)) {
        // Written backwards from the last decimal: ten decimals, the point,
        // the whole digits, and (as FormatFixed10) no sign on a value that
        // shows as zero.
        std::array<char, 24> text;
        char* first = text.data() + text.size();
        std::uint64_t rest = *scaled;
        for (int i = 0; i < 5; ++i) {
            first -= 2;
            std::memcpy(first, kDigitPairs.data() + 2 * (rest % 100), 2);
            rest /= 100;
        }
        *--first = '.';
        do {
            *--first = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (value < 0 && *scaled != 0)
            *--first = '-';
        out.append(first, static_cast<std::size_t>(text.data() + text.size() - first));
        return;
    }
    // Ten decimals of any double fit: the largest has 309 integer digits.
    std::array<char, 340> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 10);
    const char* first = buffer.data();
    const char* const last = result.ptr;
    if (*first == '-' && std::all_of(first + 1, last, [](char c) { return c == '0' || c == '.'; }))
        ++first;
    out.append(first, static_cast<std::size_t>(last - first));
}

void AppendStep(std::string& out, std::int16_t step)
{
    std::array<char, 8> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), step);
    out.append(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
}

void AppendStepColumn(std::string& out, std::int16_t step)
{
    std::array<char, 8> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), step);
    const auto length = static_cast<int>(result.ptr - buffer.data());
    out.append(static_cast<std::size_t>(std::max(0, kStepWidth - length)), ' ');
    out.append(buffer.data(), static_cast<std::size_t>(length));
}
