// Sweeps in decimal: a number is a whole mantissa and a power of ten, and
// every value of a range is FROM + k STEP on the mantissas, so no binary
// rounding ever enters (3 x 0.1 is 0.3, not 0.30000000000000004).
#include "sweep.h"

#include "decimaltext.h"
#include "optionreader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

// sign * mantissa * 10^exponent.
struct Decimal {
    // The sign is kept apart from the digits: -0.25 is negative, mantissa 25, exponent -2.
    bool negative = false;
    std::int64_t mantissa = 0;
    int exponent = 0;
};

// 17 digits: a range of up to 10^5 steps of one still fits in 64 bits.
constexpr std::int64_t kMostMantissa = 100000000000000000;

// [sign] digits [. digits] [(e|E) [sign] digits], as IsNumberText allows.
std::optional<Decimal> ReadDecimal(std::string_view given)
{
    const std::string text = FixDecimalText(TrimValue(given));
    if (!IsNumberText(text))
        return std::nullopt;
    Decimal d;
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-')
        d.negative = text[i++] == '-';
    bool point = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        // Refused before multiplying, so the mantissa stays below 10^17: 17 digits pass and an
        // 18th fails, even a trailing zero. Leading zeros cost nothing, as the mantissa is still
        // 0.
        if (d.mantissa >= kMostMantissa / 10)
            return std::nullopt;
        // Digits after the point join the mantissa too, each taking one from the exponent: 1.25
        // becomes 125 with exponent -2.
        d.mantissa = d.mantissa * 10 + (text[i] - '0');
        if (point)
            --d.exponent;
    }
    if (i < text.size()) {
        int power = 0;
        // from_chars takes a minus but no plus, so a plus is stepped over by adding the
        // comparison's 1.
        const auto [end, error] = std::from_chars(text.data() + i + 1 + (text[i + 1] == '+'), text.data() + text.size(), power);
        if (error != std::errc() || end != text.data() + text.size() || power > 60 || power < -60)
            return std::nullopt;
        d.exponent += power;
    }
    return d;
}

// The mantissa of d at the exponent given (no larger than d's).
std::optional<std::int64_t> Scaled(const Decimal& d, int exponent)
{
    std::int64_t m = d.mantissa;
    // Each step down in exponent is a factor of ten: 3 at exponent 0 is 30 at -1. Testing before
    // multiplying keeps the result below 10^17 in size, so the difference of two fits in 64 bits.
    for (int e = d.exponent; e > exponent; --e) {
        if (m >= kMostMantissa / 10)
            return std::nullopt;
        m *= 10;
    }
    return d.negative ? -m : m;
}

// A scaled value as plain decimal digits, without trailing zeros.
std::string DecimalText(std::int64_t value, int exponent)
{
    const bool negative = value < 0;
    std::string digits;
    // The digits come out last first; the test for empty digits makes the loop run once for 0.
    for (std::int64_t v = negative ? -value : value; v > 0 || digits.empty(); v /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    std::string text;
    if (exponent >= 0) {
        text = digits + std::string(static_cast<std::size_t>(exponent), '0');
    } else {
        const auto decimals = static_cast<std::size_t>(-exponent);
        // Pads so that a digit stands before the point: 5 at exponent -2 becomes 005, then 0.05.
        if (digits.size() <= decimals)
            digits.insert(0, decimals - digits.size() + 1, '0');
        text = digits.substr(0, digits.size() - decimals) + "." + digits.substr(digits.size() - decimals);
        // The point stops this loop, so zeros of the whole part stay: 100 at exponent -1 goes from
        // 10.0 to 10.
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    if (negative && text != "0")
        text.insert(text.begin(), '-');
    return text;
}

} // namespace

std::optional<std::vector<std::string>> DecimalRange(std::string_view from, std::string_view to, std::string_view step,
                                                    std::size_t most, std::string* error)
{
    const auto fail = [&](std::string what) -> std::optional<std::vector<std::string>> {
        if (error)
            *error = std::move(what);
        return std::nullopt;
    };
    const std::optional<Decimal> first = ReadDecimal(from);
    const std::optional<Decimal> last = ReadDecimal(to);
    const std::optional<Decimal> by = ReadDecimal(step);
    for (const auto& [value, text] : {std::pair{&first, from}, std::pair{&last, to}, std::pair{&by, step}}) {
        if (!*value)
            return fail(QuotedValue(text) + " is not a number");
    }
    // The smallest exponent makes all three whole on one scale: 0:1:0.25 has exponents 0, 0 and -2
    // and becomes 0, 100 and 25.
    const int exponent = std::min({first->exponent, last->exponent, by->exponent});
    const auto a = Scaled(*first, exponent);
    const auto b = Scaled(*last, exponent);
    const auto s = Scaled(*by, exponent);
    if (!a || !b || !s)
        return fail("too many digits to count on");
    if (*s <= 0)
        return fail("the step " + QuotedValue(step) + " is not above 0");
    if (*b < *a)
        return fail(QuotedValue(to) + " is below " + QuotedValue(from));
    // Whole division drops an incomplete last step: 0:1:0.3 gives 10 / 3 + 1 = 4 values, ending at
    // 0.9. The test of the step above must come first, or this could divide by zero.
    const std::int64_t count = (*b - *a) / *s + 1;
    // Tested before anything is reserved, so that a huge range costs no memory.
    if (count > static_cast<std::int64_t>(most))
        return fail("more than " + std::to_string(most) + " values");
    if (*s > kMostMantissa || *a > kMostMantissa || -*a > kMostMantissa)
        return fail("too many digits to count on");
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(count));
    for (std::int64_t k = 0; k < count; ++k)
        values.push_back(DecimalText(*a + k * *s, exponent));
    return values;
}

std::variant<Sweep, std::string> ParseSweep(std::string_view text, std::size_t most)
{
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || TrimValue(text.substr(0, equals)).empty())
        return QuotedValue(text) + " is not NAME=FROM:TO:STEP or NAME=A,B,C";
    Sweep sweep{TrimValue(text.substr(0, equals)), TrimValue(text.substr(equals + 1)), {}};
    const std::string prefix = sweep.name + ": ";
    // Cuts at each colon and keeps empty parts, so there is one part more than colons: three parts
    // are a range, one is a list.
    const std::vector<std::string> bounds = [&] {
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (std::size_t colon; (colon = sweep.given.find(':', start)) != std::string::npos; start = colon + 1)
            parts.push_back(sweep.given.substr(start, colon - start));
        parts.push_back(sweep.given.substr(start));
        return parts;
    }();
    if (bounds.size() == 3) {
        std::string error;
        auto values = DecimalRange(bounds[0], bounds[1], bounds[2], most, &error);
        if (!values)
            return prefix + error;
        sweep.values = std::move(*values);
        return sweep;
    }
    if (bounds.size() != 1)
        return prefix + QuotedValue(sweep.given) + " is not FROM:TO:STEP";
    // List items are only trimmed here, not checked to be numbers.
    for (const std::string& item : SplitValues(sweep.given))
        sweep.values.push_back(TrimValue(item));
    if (sweep.values.size() > most)
        return prefix + "more than " + std::to_string(most) + " values";
    return sweep;
}

std::size_t GridSize(const std::vector<Sweep>& sweeps, std::size_t most)
{
    std::size_t runs = 1;
    for (const Sweep& sweep : sweeps) {
        if (sweep.values.empty())
            return 0;
        // Dividing first keeps the product from overflowing. With most 100000, sweeps of 400 and
        // 300 values stop here, as 400 is above 100001 / 300 = 333.
        if (runs > (most + 1) / sweep.values.size())
            return most + 1;
        runs *= sweep.values.size();
    }
    return std::min(runs, most + 1);
}

std::vector<std::size_t> GridPlace(const std::vector<Sweep>& sweeps, std::size_t run)
{
    std::vector<std::size_t> place(sweeps.size(), 0);
    // The last sweep is the lowest digit of the run number: with sweeps of 2 and 3 values, run 4
    // gives 4 % 3 = 1, then 1 % 2 = 1. Every sweep must hold a value, or this divides by zero.
    for (std::size_t i = sweeps.size(); i-- > 0;) {
        place[i] = run % sweeps[i].values.size();
        run /= sweeps[i].values.size();
    }
    return place;
}

std::optional<Share> PartShare(std::string_view text, std::size_t runs)
{
    const std::string given = TrimValue(text);
    const std::size_t slash = given.find('/');
    if (slash == std::string::npos)
        return std::nullopt;
    std::size_t k = 0;
    std::size_t n = 0;
    const auto readWhole = [](std::string_view digits, std::size_t& value) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The digits must be used up to the end, so a sign or a blank beside the slash is refused.
        return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
    };
    if (!readWhole(std::string_view(given).substr(0, slash), k) || !readWhole(std::string_view(given).substr(slash + 1), n))
        return std::nullopt;
    // With K from 1 to N, a share's end is the next one's first, so none overlap: 10 runs in 3
    // shares split as 0 to 2, 3 to 5 and 6 to 9. With more shares than runs, some are empty.
    if (n < 1 || k < 1 || k > n || n > 1000000)
        return std::nullopt;
    // Products of at most 10^5 runs and 10^6 shares fit in 64 bits.
    return Share{(k - 1) * runs / n, k * runs / n};
}
