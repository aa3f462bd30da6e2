// The texts of a results table's cells, which both programs write alike and
// which the copied data and the readout repeat exactly.
#pragma once

#include <cstdint>
#include <string>

// A value as a number column shows it: ten decimals, written with the
// locale's separator and brought back to a point; 12 characters from 0 to 1.
std::string CellText(double value, char decimalSeparator);

// A step or generation number right-aligned in the table's five columns.
std::string StepColumn(std::int16_t step);
