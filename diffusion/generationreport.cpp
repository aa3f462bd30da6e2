// Table line and plot coordinates of one generation.
#include "generationreport.h"

#include "decimaltext.h"
#include "numbertext.h"
#include "singleprecision.h"
#include "texttools.h"

std::string ValueText(double value, char decimalSeparator)
{
    return FixDecimalText(FormatFixed10(value, decimalSeparator));
}

std::string TableLine(std::int16_t g, double c, double cPrime, char decimalSeparator)
{
    const std::string number = NumberText(g);
    std::string line = Blanks(5 - static_cast<int>(TextLength(number)));
    line += number;
    line += "  ";
    line += ValueText(c, decimalSeparator);
    line += "  ";
    line += ValueText(cPrime, decimalSeparator);
    line += kLineEnd;
    return line;
}

float PlotX(std::int16_t g, float w, std::int16_t generations)
{
    // No run has fewer than 100 generations; a count of 0 would put the
    // point at infinity.
    if (generations <= 0)
        return w;
    const double product = static_cast<double>(static_cast<float>(g)) * static_cast<double>(w);
    return ToSingle(product / static_cast<double>(static_cast<float>(generations)));
}

float PlotY(float h, double value)
{
    return ToSingle((static_cast<double>(h) - 1) * (1 - value));
}

float StartY(float h, double value)
{
    return ToSingle((1 - value) * static_cast<double>(h));
}
