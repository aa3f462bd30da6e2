// Reading a life-table run's inputs from the entry texts.
#include "runinputs.h"

#include "texttools.h"

#include <algorithm>

namespace lifetable {

// Turns field texts, ticks and a unit into a run's inputs. EntriesOf lays them out as an
// EntryState, and ReadInputs passes such a state with the table to ReadInputsWith, which gives the
// inputs or a message; the overload with separate arguments goes through EntriesOf, so both read
// alike. The mortality warning compares texts, and two blank fields give none.
std::optional<std::string> EqualMortalityWarning(const ParameterTexts& texts)
{
    if (texts[0] == texts[1] && !TrimText(texts[0]).empty())
        return std::string("Warning: mortality in the wild = mortality in captivity!");
    return std::nullopt;
}

EntryState EntriesOf(const ParameterTexts& texts, const CurveSwitches& curves, std::int16_t timeUnit)
{
    EntryState state = Program().Blank();
    std::copy(texts.begin(), texts.end(), state.texts.begin());
    state.choices[choice::Curves].assign(curves.begin(), curves.end());
    // A unit outside 0 to 4 keeps the blank state's selection.
    if (TimeUnitWord(timeUnit)) {
        state.choices[choice::TimeUnit].assign(kTimeUnitCount, false);
        state.choices[choice::TimeUnit][static_cast<std::size_t>(timeUnit)] = true;
    }
    return state;
}

std::variant<RunInputs, std::string> ReadInputs(const EntryState& state)
{
    return ReadInputsWith<RunInputs>(Program(), state, [&](RunInputs& inputs, const std::vector<double>& values) {
        inputs.values.wildMortality = values[0];
        inputs.values.captiveMortality = values[1];
        inputs.values.tGeneCount = static_cast<std::int16_t>(values[2]);
        inputs.values.mutationRate = values[3];
        inputs.values.simulationLength = static_cast<std::int16_t>(values[4]);
        std::copy_n(state.texts.begin(), inputs.texts.size(), inputs.texts.begin());
        const std::vector<bool>& curves = state.choices[choice::Curves];
        std::copy(curves.begin(), curves.end(), inputs.curves.begin());
        const std::vector<bool>& units = state.choices[choice::TimeUnit];
        // The first tick's place is the option number: hours gives 3. Without a tick the result is
        // the list's size, for which TimeUnitWord has no word at five units.
        inputs.timeUnit = static_cast<std::int16_t>(std::find(units.begin(), units.end(), true) - units.begin());
    });
}

std::variant<RunInputs, std::string> ReadInputs(const ParameterTexts& texts, const CurveSwitches& curves,
                                                std::int16_t timeUnit)
{
    return ReadInputs(EntriesOf(texts, curves, timeUnit));
}

} // namespace lifetable
