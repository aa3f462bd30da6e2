// Table texts and plot coordinates of a life-table run.
#include "lifetablereport.h"

#include "celltext.h"
#include "texttools.h"

#include <cmath>

namespace lifetable {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kColumnGap = "  ";
// Ten decimals, the point and one leading digit make 12, as in 0.1234567890. A blank column has
// the same width, so the columns after it stay in line.
constexpr int kColumnWidth = 12;
constexpr std::array<std::string_view, kCurveCount> kCurveColours = {"&H0", "&H000000FF", "&H00008000", "&H00004080"};
} // namespace

std::string TableHeader()
{
    std::string header(" Time     Curve 1       Curve 2       Curve 3       Curve 4");
    header += kLineEnd;
    return header;
}

std::string BlankColumn()
{
    return Blanks(kColumnWidth);
}

std::string TableLine(std::int16_t step, const std::array<std::string, kCurveCount>& columns)
{
    std::string line;
    WriteTableLine(line, step, columns);
    return line;
}

void WriteTableLine(std::string& line, std::int16_t step, const std::array<std::string, kCurveCount>& columns)
{
    line = StepColumn(step);
    for (const std::string& column : columns) {
        line += kColumnGap;
        line += column;
    }
    line += kLineEnd;
}

void WriteTableLine(std::string& line, std::int16_t step, const std::array<double, kCurveCount>& values,
                    const std::array<bool, kCurveCount>& shown)
{
    line.clear();
    AppendStepColumn(line, step);
    for (std::size_t c = 0; c < values.size(); ++c) {
        line += kColumnGap;
        if (shown[c])
            AppendCell(line, values[c]);
        else
            line.append(kColumnWidth, ' ');
    }
    line += kLineEnd;
}

std::string_view CurveColourText(int curve)
{
    // at() throws std::out_of_range for a curve outside 0 to 3; a negative one is caught too,
    // since the cast turns it into a huge index.
    return kCurveColours.at(static_cast<std::size_t>(curve));
}

std::uint32_t CurveColour(int curve)
{
    return ColourFromText(CurveColourText(curve));
}

std::uint32_t MarkColour()
{
    return ColourFromText("&H0");
}

double StepX(std::int16_t step, std::int16_t length, float scaleWidth)
{
    // Without the casts the division would be done in whole numbers and give 0 before the last
    // step. Step 20 of 80 across 400 pixels gives 0.25 * 400 = 100.
    return static_cast<double>(step) / static_cast<double>(length) * static_cast<double>(scaleWidth);
}

double ValueY(double value, float scaleHeight)
{
    // Pixel rows count downwards, hence 1 - value: at a height of 201, the value 1 gives y 0, 0.25
    // gives 150 and 0 gives 200.
    return (static_cast<double>(scaleHeight) - 1) * (1 - value);
}

double OnePercentTime(double wildMortality)
{
    const double logSurvival = std::log(1 - wildMortality);
    // For a mortality of 0.1 this is -4.605 / -0.1054, about 43.7. A mortality of 0 makes the
    // divisor 0 and the result minus infinity; above 1 the logarithm is NaN.
    return std::log(0.01) / logSurvival;
}

double OnePercentMarkX(double wildMortality, std::int16_t length, float scaleWidth)
{
    // Left to right: the time, divided by the length, times the width.
    return OnePercentTime(wildMortality) / static_cast<double>(length) * static_cast<double>(scaleWidth);
}

} // namespace lifetable
