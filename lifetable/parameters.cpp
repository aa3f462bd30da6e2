// BRISEL's table. The prompts are the program's own, "unity of time" and the
// mutation rate's range written from the upper bound down included.
#include "parameters.h"

#include "runinputs.h"

#include "numbertext.h"

#include <array>

namespace lifetable {

namespace {

// The message of a run when a needed field is empty.
constexpr std::string_view kValuesNeeded = "One or more values are needed!";

// A word's place is its option number, as TimeUnitWord reads it: 3 gives hours and
// kUndefinedTimeUnit, 4, gives the last word. Reordering the words would change the unit of the
// example sets and of stored inputs.
constexpr std::array<std::string_view, kTimeUnitCount> kTimeUnits = {"years", "months", "days", "hours",
                                                                     "undefined"};

// An example's number with the form its text takes; the flag decides which NumberText overload
// ExampleEntries calls.
struct ExampleValue {
    double number;
    bool integer; // written as a whole number
};
// Real is for values written with the decimal separator, Whole for counts and for a plain 0, whose
// number must fit in 16 bits.
constexpr ExampleValue Real(double x) { return {x, false}; }
constexpr ExampleValue Whole(double x) { return {x, true}; }
constexpr std::array<bool, kCurveCount> kAllCurves = {true, true, true, true};

// One example set: the values stand in the order of fields 0 to 4, the unit is a place in
// kTimeUnits and the curves are ticks for Curves 1 to 4.
struct ExampleValues {
    std::array<ExampleValue, kParameterCount> values;
    std::int16_t timeUnit;
    std::array<bool, kCurveCount> curves;
};

// Set n stands at place n - 1. Only set 3 names a unit (3, hours), and only set 6 leaves a curve
// unticked (Curve 3). The size is written in the type, so a new set needs it raised too.
constexpr std::array<ExampleValues, 6> kExamples = {{
    {{Real(0.1), Real(0.01), Whole(20), Real(0.00001), Whole(70)}, kUndefinedTimeUnit, kAllCurves},
    {{Real(0.1), Whole(0), Whole(20), Real(0.00005), Whole(70)}, kUndefinedTimeUnit, kAllCurves},
    {{Real(0.03), Whole(0), Whole(3), Real(0.00001), Whole(360)}, 3, kAllCurves},
    {{Real(0.1), Real(0.01), Whole(1), Real(0.00001), Whole(120)}, kUndefinedTimeUnit, kAllCurves},
    {{Real(0.05), Real(0.005), Whole(3), Real(0.00001), Whole(200)}, kUndefinedTimeUnit, kAllCurves},
    {{Real(0.076), Whole(0), Whole(100), Real(0.00001), Whole(8)}, kUndefinedTimeUnit, {true, true, false, true}},
}};

// Set n as loading it leaves the window: its five texts, its curves ticked
// and its unit selected; for another n all four curves and "undefined".
EntryState ExampleEntries(std::int16_t n, char decimalSeparator)
{
    // The blank entries are also the answer for a number without a set, such as 0 or 7.
    EntryState state = Program().Blank();
    if (n < 1 || n > static_cast<std::int16_t>(kExamples.size()))
        return state;
    // The check above keeps n within 1 to 6, so n = 3 reads place 2: mortality 0.03, length 360,
    // unit hours.
    const ExampleValues& set = kExamples[static_cast<std::size_t>(n - 1)];
    for (std::size_t i = 0; i < set.values.size(); ++i) {
        const ExampleValue& value = set.values[i];
        // A whole number has no decimal part, so only the other overload needs the separator: 0.1
        // follows the caller's choice of it, while 70 is the same text everywhere.
        state.texts[i] = value.integer ? NumberText(static_cast<std::int16_t>(value.number))
                                       : NumberText(value.number, decimalSeparator);
    }
    state.choices[choice::Curves].assign(set.curves.begin(), set.curves.end());
    // All five ticks are cleared before one is set, because the blank state may already have a
    // unit selected and ReadInputs takes the first tick it finds.
    state.choices[choice::TimeUnit].assign(kTimeUnitCount, false);
    state.choices[choice::TimeUnit][static_cast<std::size_t>(set.timeUnit)] = true;
    return state;
}

// Builds the whole table in one value. ReadInputs takes the numbers by place, 0 for wild mortality
// up to 4 for the length, so their order here must stay in step with the indexes there.
ProgramEntries MakeProgram()
{
    ProgramEntries p;
    p.numbers = {
        {.field = 0, .name = "WildMortality", .label = "wild mortality", .option = "wild-mortality",
         .valueName = "X", .meaning = "Extrinsic mortality rate in the wild",
         .prompt = "Extrinsic mortality rate in the wild? [from 0.01 to 0.8]", .symbol = "m<sub>w</sub>",
         .anchor = "field-wild",
         .help = "The share of the wild cohort that dies in each unit of time from causes outside the "
                 "individual (<a href=\"#curve1\">Curves 1</a> and <a href=\"#curve2\">2</a>).",
         .range = {0.01, 0.8}, .missing = kValuesNeeded},
        {.field = 1, .name = "CaptiveMortality", .label = "captive mortality", .option = "captive-mortality",
         .valueName = "X", .meaning = "Extrinsic mortality rate in captivity",
         .prompt = "Extrinsic mortality rate in captivity? [from 0 to 0.5]", .symbol = "m<sub>c</sub>",
         .anchor = "field-captive",
         .help = "The same in captivity, usually much lower (<a href=\"#curve3\">Curve 3</a>).",
         .range = {0, 0.5}, .missing = kValuesNeeded},
        {.field = 2, .name = "TGeneCount", .label = "t genes", .option = "t-genes", .valueName = "N",
         .meaning = "Number of t genes for each unit of time",
         .prompt = "Number of t genes for each unity of time? [from 0 to 500]", .symbol = "n",
         .anchor = "field-tgenes",
         .help = "How many t genes can be switched on in each unit of time; a fraction passes the check and is "
                 "rounded when the run reads it (<a href=\"#curve2\">Curves 2 to 4</a>).",
         .range = {0, 500}, .count = true, .missing = kValuesNeeded},
        {.field = 3, .name = "MutationRate", .label = "mutation rate", .option = "mutation-rate", .valueName = "X",
         .meaning = "Mutation rate to an active t gene",
         .prompt = "Mutation rate from an inactive allele to an active t gene? (from 0.0001 to .000001)",
         .symbol = "u", .anchor = "field-mutation",
         .help = "The rate at which an inactive allele mutates into an active t gene. The prompt names the bounds "
                 "upper first; the range applied is the one in this table (<a href=\"#curve2\">Curves 2 to 4</a>).",
         .range = {0.000001, 0.0001}, .missing = kValuesNeeded},
        {.field = 4, .name = "SimulationLength", .label = "length", .option = "length", .valueName = "N",
         .meaning = "Length of the simulation in units of time",
         .prompt = "Length of simulation in unity of time? (from 5 to 1000)", .symbol = "L",
         .anchor = "field-length",
         .help = "How many units of time the run computes. The check compares the whole part, so 1000.5 passes; "
                 "the run rounds it. The length is shown at the right end of the time axis.",
         .range = {5, 1000, true}, .count = true, .missing = kValuesNeeded},
    };
    // Place 0 must stay the curves and place 1 the unit, since choice::Curves and choice::TimeUnit
    // index this list.
    p.choices = {
        {.kind = ChoiceEntry::Kind::Switches, .name = "Check1", .option = "curves", .valueName = "1,2,3,4",
         .meaning = "The curves to tabulate (all four, or the example set's).", .item = "curve",
         .words = {"1", "2", "3", "4"}},
        {.kind = ChoiceEntry::Kind::OneOf, .name = "Option1", .label = "unit", .option = "unit",
         .valueName = "unit",
         .meaning = "Time unit: years, months, days, hours or undefined (or the example set's).", .item = "unit",
         .words = {kTimeUnits.begin(), kTimeUnits.end()}, .first = kUndefinedTimeUnit},
    };
    // CurveName reads these by curve index, 0 to 3. CurrentDescription lowers a first letter by
    // arithmetic alone, so each name has to begin with a capital from A to Z.
    p.series = {"Wild", "Wild with t genes", "Captive with t genes", "Mortality rate due to t genes"};
    p.outputs = {{"Survivor curves", "", "brisel"}};
    p.valueAxis = "Survivors";
    p.fields = {kFieldCount, kExampleNumberIndex, kStepCounterIndex};
    p.step = {"Time", "unit of time", "j"};
    p.examples = {static_cast<std::int16_t>(kExamples.size()), ExampleEntries};
    p.name = "BRISEL";
    p.caption = "BRISEL simulation";
    p.summary = "BRISEL simulation: life tables in the wild and in captivity with t genes.";
    // The state holds texts for more fields than the parameters; the comparison takes a fixed
    // array of five, so only the first five are copied.
    p.warning = [](const EntryState& state) {
        ParameterTexts texts;
        std::copy_n(state.texts.begin(), texts.size(), texts.begin());
        return EqualMortalityWarning(texts);
    };
    return p;
}

} // namespace

const ProgramEntries& Program()
{
    // Built on the first call and then kept, so references and pointers to the table stay valid
    // while the program runs. MakeProgram must not call Program() itself, as that would enter this
    // initialisation again; it only stores the address of ExampleEntries, which calls it later.
    static const ProgramEntries program = MakeProgram();
    return program;
}

std::optional<std::string_view> TimeUnitWord(std::int16_t option)
{
    // Both ends are tested before the cast, so -1 and 5 give no word instead of a read outside the
    // array.
    if (option < 0 || option >= kTimeUnitCount)
        return std::nullopt;
    return kTimeUnits[static_cast<std::size_t>(option)];
}

} // namespace lifetable
