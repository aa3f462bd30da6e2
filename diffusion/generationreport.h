// What one generation shows: its table line, and where its point lies in a
// plot whose y grows downwards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace diffusion {

// The table header, as long as every line under it: the generation number
// stands under "Gener.", the two values under their column names.
inline constexpr std::string_view kTableHeader = "Gener. C frequency   C' frequency";
inline constexpr std::string_view kLineEnd = "\r\n";

// The 33-character line of generation g, followed by CR LF. The values are
// written with the locale's separator and brought back to a point.
std::string TableLine(std::int16_t g, double c, double cPrime, char decimalSeparator);
// The same line put into line, which keeps its storage from generation to
// generation.
void WriteTableLine(std::string& line, std::int16_t g, double c, double cPrime, char decimalSeparator);

// x of generation g of G in a plot of inner width w: from w / G at the first
// generation to w at the last. Single-precision in and out, double inside.
float PlotX(std::int16_t g, float w, std::int16_t generations);

// y of a value from 0 to 1 in a plot of inner height h: 1 on the top row,
// 0 on the row h - 1.
float PlotY(float h, double value);

// y of a plot's starting point. It uses the full height, so a starting value
// of 0 lies one row below where the later points of 0 lie.
float StartY(float h, double value);

} // namespace diffusion
