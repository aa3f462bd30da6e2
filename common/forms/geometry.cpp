// Twips, pixels, colours and fonts.
#include "geometry.h"

#include <cmath>

namespace forms {

QColor ToQColor(Colour colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

int TwipsToPixels(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect TwipsRect(int left, int top, int width, int height)
{
    // Edges are rounded, not sizes, so that controls that meet in twips meet
    // on screen too.
    const int x = TwipsToPixels(left);
    const int y = TwipsToPixels(top);
    return QRect(x, y, TwipsToPixels(left + width) - x, TwipsToPixels(top + height) - y);
}

QFont FontAtPoints(const QString& family, double points)
{
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    return font;
}

QFont FixedPitchFont(double points)
{
    QFont font = FontAtPoints(QStringLiteral("Courier New"), points);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QFont DefaultFont()
{
    QFont font = FontAtPoints(QStringLiteral("Arial"), 8.0);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace forms
