// Reading a run's inputs from the entry texts.
#include "runinputs.h"

#include "numbertext.h"

#include <algorithm>

namespace diffusion {

namespace {

// The deme fields have the indexes 1 to 10, so an index that passes here is also the deme's
// number.
bool IsDemeField(std::int16_t index)
{
    return index >= field::FirstDeme && index <= field::LastDeme;
}


} // namespace

std::int16_t DemesInUse(std::string_view demeCountText)
{
    // The rounding comes before the limit: 2.5 becomes 2, and a count above ten ends as ten.
    return DemesInRun(RoundToCount(EntryValue(demeCountText)));
}

bool FieldInUse(std::int16_t index, std::int16_t demesInUse)
{
    if (IsDemeField(index))
        return index <= demesInUse;
    if (index == field::DiffusionRate)
        return demesInUse > 1;
    // Reached by the model entries that do not depend on the deme count; ExampleNumber and
    // StepCounter lie past GenerationCount and give false.
    return index >= field::DemeCount && index <= field::GenerationCount;
}

EntryState EntriesOf(const FieldTexts& texts)
{
    EntryState state = Program().Blank();
    // Fills fields 0 to 15; the two after them stay blank.
    std::copy(texts.begin(), texts.end(), state.texts.begin());
    return state;
}

std::variant<RunInputs, std::string> ReadInputs(const EntryState& state)
{
    return ReadInputsWith<RunInputs>(Program(), state, [&](RunInputs& inputs, const std::vector<double>& values) {
        const auto value = [&](std::int16_t index) { return values[static_cast<std::size_t>(index)]; };
        inputs.demes = static_cast<std::int16_t>(value(field::DemeCount));
        // Deme d is read from field d. Slot 0 and the slots past the count keep their 0.
        for (std::int16_t d = 1; d <= inputs.demes; ++d)
            inputs.starting[static_cast<std::size_t>(d)] = value(d);
        inputs.f = value(field::DiffusionRate);
        inputs.selection.SPrime = value(field::SPrime);
        inputs.selection.MLC = value(field::MLC);
        inputs.selection.S = value(field::SValue);
        inputs.generations = static_cast<std::int16_t>(value(field::GenerationCount));
        // The texts are kept beside the numbers because ParameterItems describes a run from them.
        std::copy_n(state.texts.begin(), inputs.texts.size(), inputs.texts.begin());
    });
}

std::variant<RunInputs, std::string> ReadInputs(const FieldTexts& texts)
{
    return ReadInputs(EntriesOf(texts));
}

} // namespace diffusion
