// Small text operations of the forms runtime: trimming, blanks, length in
// characters and the "&H" colour text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Drops leading and trailing spaces (spaces only, as the runtime does).
std::string TrimText(std::string_view text);

// n spaces; none for n below 1.
std::string Blanks(int n);

// Length in characters of a UTF-8 text (not in bytes).
std::size_t TextLength(std::string_view text);

// "&H" followed by hexadecimal digits, read as a 32-bit colour 0x00BBGGRR.
// Reading stops at the first character that is not a hex digit; a text without
// the "&H" prefix reads as 0.
std::uint32_t ColourFromText(std::string_view text);
