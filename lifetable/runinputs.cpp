// Reading a life-table run's inputs from the entry texts.
#include "runinputs.h"

#include "decimaltext.h"
#include "numbertext.h"
#include "texttools.h"

namespace lifetable {

namespace {

// A text's value as the entry panel reads it: in its decimal text, so that a
// decimal comma counts as the point it stands for.
double ValueOf(std::string_view text)
{
    return ParseNumber(FixDecimalText(TrimText(text)));
}

} // namespace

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
    inputs.values.wildMortality = ValueOf(texts[0]);
    inputs.values.captiveMortality = ValueOf(texts[1]);
    inputs.values.tGeneCount = RoundToCount(ValueOf(texts[2]));
    inputs.values.mutationRate = ValueOf(texts[3]);
    inputs.values.simulationLength = RoundToCount(ValueOf(texts[4]));
    inputs.texts = texts;
    inputs.curves = curves;
    inputs.timeUnit = TimeUnitWord(timeUnit) ? timeUnit : kUndefinedTimeUnit;
    return inputs;
}

} // namespace lifetable
