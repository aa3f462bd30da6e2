// QUORDA's table. The prompts and the odd spellings in them ("diffusione",
// "deme" for "demes", "value are") are the program's own.
#include "parameters.h"

#include "runinputs.h"

#include "numbertext.h"

#include <array>

namespace diffusion {

namespace {

// The message of a run when a needed field is empty; "value are" is the
// program's own.
constexpr std::string_view kValueNeeded = "One or more value are needed!";

// One example set, a row of kExamples. The demes are not stored one by one: deme1 is the starting
// frequency of the first, and otherDemes is shared by demes 2 to 10.
struct ExampleValues {
    int demes;
    double deme1;
    double otherDemes;
    double f;
    double sPrime;
    double mlc;
    double s;
    int generations;
};

// The position gives the set its number, counted from 1, so a reordering changes what each number
// loads. Set 3 starts deme 1 at 0.5 and the other nine at 0.75, with f 0.01 over 500 generations.
// In sets 4 to 6, with one deme, otherDemes and f are still written to their fields but take no
// part in a run.
constexpr std::array<ExampleValues, 6> kExamples{{
    {2, 0.75, 0, 0.01, 0.01, 0.9, 0.3, 500},
    {10, 0.75, 0, 0.05, 0.01, 0.7, 0.3, 1000},
    {10, 0.5, 0.75, 0.01, 0.01, 0.9, 0.3, 500},
    {1, 0.5, 0, 0.01, 0.01, 0.88, 0.15, 500},
    {1, 0.5, 0, 0.01, 0.01, 0.95, 0.3, 500},
    {1, 0.65, 0, 0.01, 0.01, 0.95, 0.3, 500},
}};

// The fields set n writes (all ten deme fields, whatever its count), as
// loading it writes them: whole numbers as their digits, the others as
// number texts, which may carry a decimal comma until the range check.
EntryState ExampleEntries(std::int16_t n, char decimalSeparator)
{
    // Starts from blank entries, so fields that no line below writes keep their blank state. This
    // calls Program(), so it must not run while MakeProgram is still building the table; there it
    // is only stored as a function.
    EntryState state = Program().Blank();
    // A number outside 1 to 6 gives the blank entries, not an error, and keeps the index n - 1
    // below within the array.
    if (n < 1 || n > static_cast<std::int16_t>(kExamples.size()))
        return state;
    const ExampleValues& set = kExamples[static_cast<std::size_t>(n - 1)];
    // Zero is written directly as "0" and does not pass through NumberText; in the sets above this
    // concerns otherDemes, which is 0 in five of the six.
    const auto wholeOrNumber = [&](double x) { return x == 0 ? std::string("0") : NumberText(x, decimalSeparator); };
    auto& texts = state.texts;
    texts[field::DemeCount] = std::to_string(set.demes);
    texts[field::FirstDeme] = NumberText(set.deme1, decimalSeparator);
    // Runs to the last deme field even when the set has fewer demes: set 4 has one deme, yet
    // fields 2 to 10 all receive "0". No text from an earlier set can remain there.
    for (std::int16_t d = field::FirstDeme + 1; d <= field::LastDeme; ++d)
        texts[static_cast<std::size_t>(d)] = wholeOrNumber(set.otherDemes);
    texts[field::DiffusionRate] = NumberText(set.f, decimalSeparator);
    texts[field::SPrime] = NumberText(set.sPrime, decimalSeparator);
    texts[field::MLC] = NumberText(set.mlc, decimalSeparator);
    texts[field::SValue] = NumberText(set.s, decimalSeparator);
    texts[field::GenerationCount] = std::to_string(set.generations);
    return state;
}

// Builds the whole description in one place. The rows name their fields by index, and the
// functions stored in it (the examples and the rule for fields in use) are called later with an
// entry state.
ProgramEntries MakeProgram()
{
    ProgramEntries p;
    // Seven rows describe sixteen fields: the InitialCFrequency row spans ten of them, 10 - 1 + 1,
    // and its number in use is counted by DemeCount. ExampleNumber and StepCounter have no row, as
    // they are not inputs of the model.
    p.numbers = {
        {.field = field::DemeCount, .name = "DemeCount", .label = "demes", .option = "demes", .valueName = "N",
         .meaning = "Number of demes", .prompt = "Number of demes? [from 1 to 10]", .symbol = "N",
         .anchor = "field-demes",
         .help = "How many demes the run follows. The range check compares the whole part, so a fraction "
                 "passes; it is rounded to the nearest whole number, and never more than ten demes are followed. "
                 "Leaving the field enables the fields of the demes in use, by that rounded count.",
         .range = {1, 10, true}, .count = true, .most = kMaxDemes, .missing = kValueNeeded},
        {.field = field::FirstDeme, .fields = field::LastDeme - field::FirstDeme + 1, .name = "InitialCFrequency",
         .label = "start", .option = "frequencies", .valueName = "A,B,...",
         .meaning = "Starting frequencies of C in demes 1 to N", .rangeNote = " each",
         .prompt = "Value of C frequency for deme i? [from 0 to 1]", .symbol = "C<sub>d</sub>", .anchor = "field-c",
         .help = "The frequency of C in each deme at the start, one field per deme, numbered 1 to 10. Only the "
                 "fields of the demes in use are enabled; the others are emptied.",
         .range = {0, 1}, .missing = "One or more values are needed!", .countedBy = field::DemeCount,
         .item = "deme", .items = "demes"},
        {.field = field::DiffusionRate, .name = "DiffusionRate", .label = "f", .option = "f", .valueName = "X",
         .meaning = "Share f that each deme gives to each other deme", .rangeNote = " (more than one deme)",
         .prompt = "Value of f (% diffusione between a deme and each of the other deme)? (from 0 to .1)",
         .symbol = "f", .anchor = "field-f",
         .help = "The share of its C and of its C' that a deme gives to each other deme in a generation "
                 "(<a href=\"#diffusion\">diffusion</a>). In use only with more than one deme.",
         .range = {0, 0.1}, .missing = kValueNeeded},
        {.field = field::SPrime, .name = "SPrime", .label = "S'", .option = "s-prime", .valueName = "X",
         .meaning = "S'", .prompt = "Value of S' (disadvantage due to a reduced ML)? (from .01 to .2)",
         .symbol = "S'", .anchor = "field-sprime",
         .help = "The loss of fitness that C costs, through the reduced mean duration of life of its carriers "
                 "(<a href=\"#selection\">selection</a>).",
         .range = {0.01, 0.2}, .missing = kValueNeeded},
        {.field = field::MLC, .name = "MLC", .label = "ML[C]", .option = "mlc", .valueName = "X",
         .meaning = "ML[C]", .prompt = "Value of ML[C] (mean duration of life for individuals with C)? (from .7 to .99)",
         .symbol = "ML[C]", .anchor = "field-mlc",
         .help = "The mean duration of life of carriers of C, taking that of carriers of C' as 1: the shorter "
                 "it is, the larger the advantage S &times; (1 &divide; ML[C] &minus; 1) "
                 "(<a href=\"#selection\">selection</a>).",
         .range = {0.7, 0.99}, .missing = kValueNeeded},
        {.field = field::SValue, .name = "SValue", .label = "S", .option = "s", .valueName = "X", .meaning = "S",
         .prompt = "Value of S (summation of advantages of all favourable genes in diffusion)? (from .1 to .5)",
         .symbol = "S", .anchor = "field-s",
         .help = "The sum of the advantages of all favourable genes in diffusion, which C's shorter life lets "
                 "spread (<a href=\"#selection\">selection</a>).",
         .range = {0.1, 0.5}, .missing = kValueNeeded},
        {.field = field::GenerationCount, .name = "GenerationCount", .label = "generations",
         .option = "generations", .valueName = "N", .meaning = "Number of generations",
         .prompt = "Number of generations for simulation? (from 100 to 5000)", .symbol = "G",
         .anchor = "field-generations",
         .help = "How many generations the run computes; rounded to a whole number when the run reads it, and "
                 "shown at the right end of both generation axes.",
         .range = {100, 5000}, .count = true, .missing = kValueNeeded},
    };
    // Read by position: series[0] names the C column and series[1] the C' column wherever a table
    // is built.
    p.series = {"C frequency", "C' frequency"};
    // The order is that of the record's outputs, 0 for deme 1 and 1 for the mean. The middle text
    // is put straight before a series name, so its final space is needed: "Deme 1 " and "C
    // frequency" give "Deme 1 C frequency".
    p.outputs = {{"In deme 1", "Deme 1 ", "quorda-deme-1"}, {"In all demes", "Mean ", "quorda-all-demes"}};
    p.valueAxis = "Frequency of C";
    // Count, the last enumerator, is the number of fields: 18, with indexes 0 to 17.
    p.fields = {field::Count, field::ExampleNumber, field::StepCounter};
    p.step = {"Generation", "generation", "g"};
    p.examples = {static_cast<std::int16_t>(kExamples.size()), ExampleEntries};
    p.name = "QUORDA";
    p.caption = "Diffusion of C gene simulation";
    p.summary = "Diffusion of C gene simulation: selection and diffusion of a gene among demes.";
    // Works from the current DemeCount text at each call, so the answer follows what the field
    // holds. With "1", field 1 is in use, while fields 2 to 10 and DiffusionRate are not; with
    // "3", fields 1 to 3 and DiffusionRate are.
    p.inUse = [](const EntryState& state, std::int16_t index) {
        return FieldInUse(index, DemesInUse(state.texts.at(field::DemeCount)));
    };
    p.unusedBecause = "with one deme";
    return p;
}

} // namespace

const ProgramEntries& Program()
{
    // Built at the first call and kept until the program ends, so references and pointers to it,
    // such as the one Commands() stores, stay valid. Initialization of a local static is also safe
    // when several threads make the first call together.
    static const ProgramEntries program = MakeProgram();
    return program;
}

} // namespace diffusion
