// What a life-table run shows, as plain values: the table header and lines,
// the curves' colours and plot coordinates, and the x of the 1% mark.
#pragma once

#include "parameters.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lifetable {

// " Time     Curve 1 ... Curve 4" and CR LF: 61 characters.
std::string TableHeader();

// The column of a curve that is not shown; a shown one is its CellText.
std::string BlankColumn();

// The step number right-aligned in five columns, the four column texts each
// after two spaces, then CR LF: 63 characters.
std::string TableLine(std::int16_t step, const std::array<std::string, kCurveCount>& columns);
// The same line put into line, which keeps its storage from step to step:
// from the column texts, or from the step's values (a curve not shown has a
// blank column).
void WriteTableLine(std::string& line, std::int16_t step, const std::array<std::string, kCurveCount>& columns);
void WriteTableLine(std::string& line, std::int16_t step, const std::array<double, kCurveCount>& values,
                    const std::array<bool, kCurveCount>& shown);

// The curves' colours as colour texts ("&H..."), Curve 1 first; the mark
// is drawn in the colour of Curve 1.
std::string_view CurveColourText(int curve);
std::uint32_t CurveColour(int curve);
std::uint32_t MarkColour();

// x of step j on a time axis of `length` units across `scaleWidth` pixels.
double StepX(std::int16_t step, std::int16_t length, float scaleWidth);
// y of a value from 1 (top row) to 0 (last row, scaleHeight - 1).
double ValueY(double value, float scaleHeight);

// The time t, in units of time, at which (1 - wildMortality)^t falls to 0.01;
// not finite when no such time exists.
double OnePercentTime(double wildMortality);

// The x at which (1 - wildMortality)^t falls to 0.01. Not finite when the
// mortality leaves no such time (0, 1 or beyond) or the length is 0: the
// caller draws no mark then.
double OnePercentMarkX(double wildMortality, std::int16_t length, float scaleWidth);

} // namespace lifetable
