// Twips and runtime colours as the window definitions give them, mapped onto
// Qt's logical pixels (15 twips a pixel, 96 dots an inch) and QColor.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>

namespace forms {

// A runtime colour: red in the lowest byte, 0x00BBGGRR.
using Colour = std::uint32_t;

constexpr Colour RgbColour(int red, int green, int blue)
{
    return static_cast<Colour>(red) | (static_cast<Colour>(green) << 8) | (static_cast<Colour>(blue) << 16);
}

QColor ToQColor(Colour colour);

// Each channel halfway between a and b: a curve's colour paled towards a
// background.
constexpr Colour HalfwayColour(Colour a, Colour b)
{
    Colour mixed = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const Colour sum = ((a >> shift) & 0xFF) + ((b >> shift) & 0xFF);
        mixed |= ((sum + 1) / 2) << shift;
    }
    return mixed;
}

int TwipsToPixels(int twips);
QRect TwipsRect(int left, int top, int width, int height);

// A font at a size in points as the window definitions were laid out for,
// 96 dots an inch, so that it keeps its place among controls whose sizes are
// fixed in pixels whatever the screen's own DPI setting says.
QFont FontAtPoints(const QString& family, double points);

// "Courier New" at a size in points; fontconfig gives its metric twin.
QFont FixedPitchFont(double points);

// The windows' default font. The label boxes were laid out for a small
// 8-point sans-serif; Arial at 8 points (fontconfig: Liberation Sans) keeps
// every caption inside its box.
QFont DefaultFont();

} // namespace forms
