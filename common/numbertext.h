// Conversions between field texts and numbers: the reading of a field's text,
// the writing of bounds and example values, counts, and the table format.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reads leading blanks, then the longest prefix of the form
// [sign] digits [. digits] [(e|E) [sign] digits] and nothing else: no "inf",
// "nan", hexadecimal or locale separator. 0 when there is no number.
// A value beyond the double range reads as infinity of its sign; one too small
// reads as its subnormal value or 0.
double ParseNumber(std::string_view text);

// The shortest plain decimal digits (never an exponent) that read back as
// exactly x, with decimalSeparator in place of the point. A value that is not
// finite writes "0": such a value must never reach the screen.
std::string NumberText(double x, char decimalSeparator);
std::string NumberText(std::int16_t n);

// Nearest 16-bit integer, ties to even, saturated to the 16-bit range; NaN is 0.
std::int16_t RoundToCount(double x);
std::int16_t TextToCount(std::string_view text);

// The largest integer not above x.
double WholePart(double x);

// Ten decimals, correctly rounded, at least one integer digit ("0.0000000000"),
// with decimalSeparator in place of the point. Not-finite values write as 0;
// a value that shows as zero carries no minus sign.
std::string FormatFixed10(double x, char decimalSeparator);
// The same with any number of decimals from 0 to 17.
std::string FormatFixed(double x, int decimals, char decimalSeparator);
