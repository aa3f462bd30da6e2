// The palette and the fixed-pitch font sizes that both windows share.
#pragma once

#include "geometry.h"

namespace forms::palette {

constexpr Colour kInUse = RgbColour(224, 255, 224);          // entry fields, plots and tables in use
constexpr Colour kOutOfUse = RgbColour(224, 224, 224);       // fields, plots and tables out of use
constexpr Colour kExampleNumber = RgbColour(255, 224, 192);  // the example-number field
constexpr Colour kStepCounter = RgbColour(255, 255, 192);    // the step counter
constexpr Colour kAxisLabel = RgbColour(192, 255, 255);      // axis labels and plot titles
constexpr Colour kExamplePrompt = RgbColour(192, 64, 0);     // text of the example prompt

constexpr double kAxisFontPoints = 8.25;  // "Courier New" of the axis labels
constexpr double kTableFontPoints = 9.75; // "Courier New" of the tables and step counter

} // namespace forms::palette
