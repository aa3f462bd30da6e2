// Reading a run's inputs from the entry texts.
#include "runinputs.h"

#include "decimaltext.h"
#include "numbertext.h"
#include "texttools.h"

namespace diffusion {

namespace {

bool IsDemeField(std::int16_t index)
{
    return index >= field::FirstDeme && index <= field::LastDeme;
}

// A text's value as the entry panel reads it: in its decimal text, so that a
// decimal comma counts as the point it stands for.
double ValueOf(std::string_view text)
{
    return ParseNumber(FixDecimalText(TrimText(text)));
}

} // namespace

std::int16_t DemesInUse(std::string_view demeCountText)
{
    return DemesInRun(RoundToCount(ValueOf(demeCountText)));
}

bool FieldInUse(std::int16_t index, std::int16_t demesInUse)
{
    if (IsDemeField(index))
        return index <= demesInUse;
    if (index == field::DiffusionRate)
        return demesInUse > 1;
    return index >= field::DemeCount && index <= field::GenerationCount;
}

std::variant<RunInputs, std::string> ReadInputs(const FieldTexts& texts)
{
    const auto text = [&](std::int16_t index) -> const std::string& { return texts[static_cast<std::size_t>(index)]; };
    const std::int16_t n = DemesInUse(text(field::DemeCount));
    for (std::int16_t i = field::DemeCount; i <= field::GenerationCount; ++i) {
        if (FieldInUse(i, n) && TrimText(text(i)).empty()) {
            // "value are" is the program's own wording for the other fields.
            return std::string(IsDemeField(i) ? "One or more values are needed!" : "One or more value are needed!");
        }
    }
    RunInputs inputs;
    inputs.demes = n;
    for (std::int16_t d = 1; d <= n; ++d)
        inputs.starting[static_cast<std::size_t>(d)] = ValueOf(text(d));
    inputs.f = ValueOf(text(field::DiffusionRate));
    inputs.selection.SPrime = ValueOf(text(field::SPrime));
    inputs.selection.MLC = ValueOf(text(field::MLC));
    inputs.selection.S = ValueOf(text(field::SValue));
    inputs.generations = RoundToCount(ValueOf(text(field::GenerationCount)));
    inputs.texts = texts;
    return inputs;
}

} // namespace diffusion
