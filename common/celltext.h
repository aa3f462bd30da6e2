// The texts of a results table's cells, which both programs write alike and
// which the copied data and the readout repeat exactly.
#pragma once

#include <cstdint>
#include <string>

// A value as a number column shows it: ten decimals, written with the
// locale's separator and brought back to a point; 12 characters from 0 to 1.
std::string CellText(double value, char decimalSeparator);

// A value as the tables show it, whatever the locale's separator: for the
// copied data, the files and the readout.
std::string TableValue(double value);

// A value with a few decimals, to be read out.
std::string SpokenValue(double value, int decimals);

// A step or generation number right-aligned in the table's five columns.
std::string StepColumn(std::int16_t step);

// The same texts appended to out, with no text of their own in between:
// a table is written straight into one buffer. A cell's text is the same
// whatever the locale's separator, since the table brings it to a point.
void AppendCell(std::string& out, double value);
void AppendStepColumn(std::string& out, std::int16_t step);
// The step's number alone, as the copied data's first column has it.
void AppendStep(std::string& out, std::int16_t step);
