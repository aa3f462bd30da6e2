// Trimming, blanks, character counts and colour texts.
#include "texttools.h"

std::string TrimText(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    // Covers an empty text and one of spaces only; past this test the search from the end must
    // find something.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string Blanks(int n)
{
    return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string();
}

std::size_t TextLength(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes of a UTF-8 sequence do not start a character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

std::uint32_t ColourFromText(std::string_view text)
{
    if (text.size() < 2 || text[0] != '&' || (text[1] != 'H' && text[1] != 'h'))
        return 0;
    std::uint32_t value = 0;
    for (const char c : text.substr(2)) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        // Each digit moves the earlier ones up four bits: &H1F gives 1, then 16 + 15 = 31. Beyond
        // eight digits the earliest are shifted out, so the last eight count.
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    // With no digit after the prefix this is still 0.
    return value;
}
