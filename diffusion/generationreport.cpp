// Table line and plot coordinates of one generation.
#include "generationreport.h"

#include "celltext.h"
#include "singleprecision.h"

namespace diffusion {

std::string TableLine(std::int16_t g, double c, double cPrime, char decimalSeparator)
{
    std::string line;
    WriteTableLine(line, g, c, cPrime, decimalSeparator);
    return line;
}

void WriteTableLine(std::string& line, std::int16_t g, double c, double cPrime, char /*decimalSeparator*/)
{
    // A cell shows a point whatever the separator it was written with.
    line.clear();
    AppendStepColumn(line, g);
    line += "  ";
    AppendCell(line, c);
    line += "  ";
    AppendCell(line, cPrime);
    line += kLineEnd;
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

} // namespace diffusion
