// Options to field texts, curves and unit, to a run and its table.
#include "commandline.h"

#include "modelrun.h"
#include "runtexts.h"
#include "texttools.h"

#include <string>
#include <variant>

namespace lifetable {

namespace {

// The options of the five parameter fields, in field order.
constexpr const char* kParameterOptions[kParameterCount] = {"wild-mortality", "captive-mortality", "t-genes",
                                                            "mutation-rate", "length"};

// What the window holds besides the field texts.
struct Entries {
    ParameterTexts texts;
    CurveSwitches curves{true, true, true, true}; // as a fresh window has them
    std::int16_t timeUnit = kUndefinedTimeUnit;
};

// The window after the set is loaded: its texts through the range check,
// its curves and its unit.
bool LoadExample(OptionReader& reader, Entries& entries)
{
    // Without --example the texts keep their initial state, so each value then has to come from
    // its own option or AllNeededGiven stops the run.
    const auto given = reader.Value("example");
    if (!given)
        return true;
    const auto number = reader.ExampleNumber(*given);
    if (!number)
        return false;
    // Example yields none outside 1 to 6, so the dereference relies on ExampleNumber having turned
    // such numbers down before this point.
    const ExampleSet set = *Example(*number);
    const auto texts = ExampleTexts(set, '.');
    const auto ranges = ParameterRanges();
    for (std::size_t i = 0; i < texts.size(); ++i)
        entries.texts[i] = BoundedEntryText(texts[i], ranges[i], '.');
    entries.curves = set.curves;
    entries.timeUnit = set.timeUnit;
    return true;
}

bool ApplyParameters(OptionReader& reader, Entries& entries)
{
    // Only options that were given overwrite a text, so an example set's values stay in the other
    // fields. The first value that BoundedNumber rejects ends the loop, and later options are not
    // looked at.
    const auto ranges = ParameterRanges();
    for (std::size_t i = 0; i < entries.texts.size(); ++i) {
        const auto given = reader.Value(kParameterOptions[i]);
        if (!given)
            continue;
        const auto text = reader.BoundedNumber(kParameterOptions[i], *given, ranges[i]);
        if (!text)
            return false;
        entries.texts[i] = *text;
    }
    return true;
}

bool ApplyCurves(OptionReader& reader, Entries& entries)
{
    const auto given = reader.Value("curves");
    if (!given)
        return true;
    // The switches start all off, so a given list replaces the example set's curves instead of
    // adding to them: "1,3" leaves 1 and 3 on, 2 and 4 off. Naming a curve twice has no further
    // effect.
    CurveSwitches curves{};
    for (const std::string& item : SplitList(*given)) {
        const std::string curve = TrimValue(item);
        // The length is tested first, so curve[0] is read only when there is exactly one
        // character. An empty item, as between the commas of "1,,2", is refused here too.
        if (curve.size() != 1 || curve[0] < '1' || curve[0] > '0' + kCurveCount) {
            reader.Fail("curves", QuotedValue(item) + " is not a curve: give 1 to 4, separated by commas");
            return false;
        }
        curves[static_cast<std::size_t>(curve[0] - '1')] = true;
    }
    entries.curves = curves;
    return true;
}

bool ApplyUnit(OptionReader& reader, Entries& entries)
{
    const auto given = reader.Value("unit");
    if (!given)
        return true;
    for (std::int16_t option = 0; option < kTimeUnitCount; ++option) {
        // The match is exact, so "Years" or a word with a blank beside it is refused. The
        // dereference holds because the loop stays within 0 to 4, where TimeUnitWord has a word.
        if (*given == *TimeUnitWord(option)) {
            entries.timeUnit = option;
            return true;
        }
    }
    reader.Fail("unit", QuotedValue(*given) + " is not a unit: give years, months, days, hours or undefined");
    return false;
}

bool AllNeededGiven(OptionReader& reader, const Entries& entries)
{
    for (std::size_t i = 0; i < entries.texts.size(); ++i) {
        // A text of blanks alone counts as missing. The failure names the field's own option, and
        // only the first missing field is reported.
        if (TrimText(entries.texts[i]).empty()) {
            reader.Fail(kParameterOptions[i], "a value is needed (not given, and no example set gives it)");
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<OptionSpec> TableOptions()
{
    return {
        {"example", "N", "Start from example set N (1 to 6); the options below override its values."},
        {"wild-mortality", "X", "Extrinsic mortality rate in the wild, 0.01 to 0.8."},
        {"captive-mortality", "X", "Extrinsic mortality rate in captivity, 0 to 0.5."},
        {"t-genes", "N", "Number of t genes for each unit of time, 0 to 500."},
        {"mutation-rate", "X", "Mutation rate to an active t gene, 0.000001 to 0.0001."},
        {"length", "N", "Length of the simulation in units of time, 5 to 1000."},
        {"curves", "1,2,3,4", "The curves to tabulate (all four, or the example set's)."},
        {"unit", "unit", "Time unit: years, months, days, hours or undefined (or the example set's)."},
    };
}

std::optional<RunInputs> TableInputs(OptionReader& reader)
{
    Entries entries;
    // The order matters: the example set fills the entries first, then the single options override
    // it. The || chain stops at the first step that fails, so no later step runs after a failure.
    if (!LoadExample(reader, entries) || !ApplyParameters(reader, entries) || !ApplyCurves(reader, entries) ||
        !ApplyUnit(reader, entries))
        return std::nullopt;
    if (const auto warning = EqualMortalityWarning(entries.texts))
        reader.Note(*warning);
    if (!AllNeededGiven(reader, entries))
        return std::nullopt;
    // ReadInputs hands back either the inputs or a message. The message is tested first, so the
    // std::get at the end cannot meet the wrong alternative.
    auto read = ReadInputs(entries.texts, entries.curves, entries.timeUnit);
    if (const auto* message = std::get_if<std::string>(&read)) {
        reader.Fail("table", *message);
        return std::nullopt;
    }
    return std::get<RunInputs>(std::move(read));
}

TableOutcome TableRun(const OptionValues& values)
{
    OptionReader reader(values);
    const auto inputs = TableInputs(reader);
    if (!inputs)
        return reader.Finish({});
    return reader.Finish(RunDataText(Run(*inputs), *TimeUnitWord(inputs->timeUnit)));
}

} // namespace lifetable
