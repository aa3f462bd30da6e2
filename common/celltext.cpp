// Cell texts of the results tables.
#include "celltext.h"

#include "decimaltext.h"
#include "numbertext.h"
#include "texttools.h"

namespace {
constexpr int kStepWidth = 5;
} // namespace

std::string CellText(double value, char decimalSeparator)
{
    return FixDecimalText(FormatFixed10(value, decimalSeparator));
}

std::string TableValue(double value)
{
    return CellText(value, '.');
}

std::string SpokenValue(double value, int decimals)
{
    return FormatFixed(value, decimals, '.');
}

std::string StepColumn(std::int16_t step)
{
    const std::string number = NumberText(step);
    return Blanks(kStepWidth - static_cast<int>(TextLength(number))) + number;
}
