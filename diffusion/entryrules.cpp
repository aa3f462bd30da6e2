// Range table and example sets.
#include "entryrules.h"

#include "decimaltext.h"
#include "numbertext.h"

namespace diffusion {

std::array<EntryRange, field::GenerationCount + 1> RangeTable()
{
    // The fields from 0 to GenerationCount are all filled below; a new field within that span
    // needs its own line, or its bounds stay at their defaults.
    std::array<EntryRange, field::GenerationCount + 1> ranges{};
    ranges[field::DemeCount] = {1, 10, true};
    for (std::int16_t d = field::FirstDeme; d <= field::LastDeme; ++d)
        ranges[d] = {0, 1};
    ranges[field::DiffusionRate] = {0, 0.1};
    ranges[field::SPrime] = {0.01, 0.2};
    ranges[field::MLC] = {0.7, 0.99};
    ranges[field::SValue] = {0.1, 0.5};
    // The lower bound keeps the divisor in PlotX above zero, and the upper one fits the 16-bit
    // generation numbers.
    ranges[field::GenerationCount] = {100, 5000};
    return ranges;
}

namespace {

struct ExampleValues {
    int demes;
    double deme1;
    // One value for demes 2 to 10; a set cannot give them different starts.
    double otherDemes;
    double f;
    double sPrime;
    double mlc;
    double s;
    int generations;
};

// Set n stands at index n - 1, and the stories in the help follow the same order. Sets 5 and 6
// differ only in the start of deme 1, 0.5 and 0.65, which lie on either side of the threshold of
// about 0.633.
constexpr std::array<ExampleValues, 6> kExamples{{
    {2, 0.75, 0, 0.01, 0.01, 0.9, 0.3, 500},
    {10, 0.75, 0, 0.05, 0.01, 0.7, 0.3, 1000},
    {10, 0.5, 0.75, 0.01, 0.01, 0.9, 0.3, 500},
    {1, 0.5, 0, 0.01, 0.01, 0.88, 0.15, 500},
    {1, 0.5, 0, 0.01, 0.01, 0.95, 0.3, 500},
    {1, 0.65, 0, 0.01, 0.01, 0.95, 0.3, 500},
}};

} // namespace

std::optional<ExampleTexts> ExampleSet(std::int16_t number, char decimalSeparator)
{
    // Rejects numbers outside 1 to 6 before number - 1 becomes an unsigned index, where 0 would
    // turn into a huge one.
    if (number < 1 || number > static_cast<std::int16_t>(kExamples.size()))
        return std::nullopt;
    const ExampleValues& set = kExamples[static_cast<std::size_t>(number - 1)];
    // Whole numbers go in as their digits; the others as number texts, which
    // may carry a decimal comma until the range check brings it to a point.
    const auto wholeOrNumber = [&](double x) {
        // Zero is written directly as "0" and does not depend on how NumberText would show it.
        return x == 0 ? std::string("0") : NumberText(x, decimalSeparator);
    };
    ExampleTexts texts;
    texts.text[field::DemeCount] = std::to_string(set.demes);
    texts.text[field::FirstDeme] = NumberText(set.deme1, decimalSeparator);
    // All ten deme fields get a text, whatever the set's number of demes, so nothing typed earlier
    // is left among them. Set 1 has 2 demes and still writes "0" into fields 2 to 10.
    for (std::int16_t d = field::FirstDeme + 1; d <= field::LastDeme; ++d)
        texts.text[d] = wholeOrNumber(set.otherDemes);
    texts.text[field::DiffusionRate] = NumberText(set.f, decimalSeparator);
    texts.text[field::SPrime] = NumberText(set.sPrime, decimalSeparator);
    texts.text[field::MLC] = NumberText(set.mlc, decimalSeparator);
    texts.text[field::SValue] = NumberText(set.s, decimalSeparator);
    texts.text[field::GenerationCount] = std::to_string(set.generations);
    return texts;
}

} // namespace diffusion
