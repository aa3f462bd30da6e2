// Decimal entry normalisation: every number the programs show passes through
// FixDecimalText, so that a point is the decimal separator and a fraction
// never begins with a bare point.
#pragma once

#include <string>
#include <string_view>

// Replaces the first comma by a point and puts "0" before a leading point.
// Texts of one character or none come back unchanged, so "," and "." stay.
std::string FixDecimalText(std::string_view text);
