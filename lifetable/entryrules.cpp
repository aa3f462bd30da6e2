// Ranges, example sets and time units of the life-table window.
#include "entryrules.h"

#include "numbertext.h"

namespace lifetable {

namespace {

// Holds the fixed data of the entry panel and hands it out by number. An example number picks a
// set from kExamples, ExampleTexts turns that set's values into field texts, and a set's time unit
// is an index into the words here. Numbers from outside are checked before they index a table, and
// a bad one gives none.
constexpr std::array<std::string_view, kTimeUnitCount> kTimeUnits = {"years", "months", "days", "hours",
                                                                     "undefined"};

constexpr ExampleSet::Value Real(double x) { return {x, false}; }
constexpr ExampleSet::Value Whole(double x) { return {x, true}; }
constexpr std::array<bool, 4> kAllCurves = {true, true, true, true};

// Each row lists the five values in field order, then the unit's index, then the curves. The third
// set's unit 3 is "hours"; the last set leaves curve 3 off.
constexpr std::array<ExampleSet, 6> kExamples = {{
    {{Real(0.1), Real(0.01), Whole(20), Real(0.00001), Whole(70)}, kUndefinedTimeUnit, kAllCurves},
    {{Real(0.1), Whole(0), Whole(20), Real(0.00005), Whole(70)}, kUndefinedTimeUnit, kAllCurves},
    {{Real(0.03), Whole(0), Whole(3), Real(0.00001), Whole(360)}, 3, kAllCurves},
    {{Real(0.1), Real(0.01), Whole(1), Real(0.00001), Whole(120)}, kUndefinedTimeUnit, kAllCurves},
    {{Real(0.05), Real(0.005), Whole(3), Real(0.00001), Whole(200)}, kUndefinedTimeUnit, kAllCurves},
    {{Real(0.076), Whole(0), Whole(100), Real(0.00001), Whole(8)}, kUndefinedTimeUnit, {true, true, false, true}},
}};

} // namespace

std::array<EntryRange, kParameterCount> ParameterRanges()
{
    return {{{0.01, 0.8}, {0, 0.5}, {0, 500}, {0.000001, 0.0001}, {5, 1000, true}}};
}

std::optional<ExampleSet> Example(std::int16_t n)
{
    if (n < 1 || n > static_cast<std::int16_t>(kExamples.size()))
        return std::nullopt;
    return kExamples[static_cast<std::size_t>(n - 1)];
}

std::array<std::string, kParameterCount> ExampleTexts(const ExampleSet& set, char decimalSeparator)
{
    std::array<std::string, kParameterCount> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const ExampleSet::Value& value = set.values[i];
        // The cast to 16 bits loses nothing for these sets, whose largest whole value is 360. The
        // separator matters only for the other values.
        texts[i] = value.integer ? NumberText(static_cast<std::int16_t>(value.number))
                                 : NumberText(value.number, decimalSeparator);
    }
    return texts;
}

std::optional<std::string_view> TimeUnitWord(std::int16_t option)
{
    if (option < 0 || option >= kTimeUnitCount)
        return std::nullopt;
    return kTimeUnits[static_cast<std::size_t>(option)];
}

} // namespace lifetable
