// The entry rules that both windows' range checks apply: one field brought
// within its bounds, and the example number kept to one of the digits 1 to 6.
#pragma once

#include <string>
#include <string_view>

struct EntryRange {
    double lower;
    double upper;
    bool wholePart = false; // compare the whole part of the value, not the value
};

// The text a field holds after the range check: a blank text stays as it is,
// spaces and all; any other is trimmed and normalised, and one whose value
// lies outside the range becomes the bound it crossed, written so that it
// reads back as exactly that bound. Both comparisons are strict.
std::string BoundedEntryText(std::string_view text, const EntryRange& range, char decimalSeparator);

// The example number after the check: a single character reading 1 to 6,
// blanks around it kept, or empty.
std::string UsableExampleNumber(std::string_view text);
