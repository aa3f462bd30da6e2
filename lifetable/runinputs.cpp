// Reading a life-table run's inputs from the entry texts.
#include "runinputs.h"

#include "numbertext.h"
#include "texttools.h"

namespace lifetable {

std::optional<std::string> EqualMortalityWarning(const ParameterTexts& texts)
{
    if (texts[0] == texts[1] && !TrimText(texts[0]).empty())
        return std::string("Warning: mortality in the wild = mortality in captivity!");
    return std::nullopt;
}

std::variant<RunInputs, std::string> ReadInputs(const ParameterTexts& texts, const CurveSwitches& curves,
                                                std::int16_t timeUnit)
{
    for (const std::string& text : texts) {
        if (TrimText(text).empty())
            return std::string("One or more values are needed!");
    }
    RunInputs inputs;
    inputs.values.wildMortality = ParseNumber(texts[0]);
    inputs.values.captiveMortality = ParseNumber(texts[1]);
    inputs.values.tGeneCount = RoundToCount(ParseNumber(texts[2]));
    inputs.values.mutationRate = ParseNumber(texts[3]);
    inputs.values.simulationLength = RoundToCount(ParseNumber(texts[4]));
    inputs.texts = texts;
    inputs.curves = curves;
    inputs.timeUnit = TimeUnitWord(timeUnit) ? timeUnit : kUndefinedTimeUnit;
    return inputs;
}

} // namespace lifetable
