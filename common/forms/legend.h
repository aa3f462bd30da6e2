// The legend of a plot: one line per curve or run, its line style and its
// name; the line styles that tell kept runs apart; where on a plot a legend
// covers the fewest curve points. The window and the figures draw legends
// with the same routine.
#pragma once

#include "geometry.h"

#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class QPainter;

namespace forms {

// A kept run's dash pattern, by its number (1 to 4), in units of the pen's
// width: four patterns that stay distinct in a greyscale print. 0 is the
// solid line of a curve of the run shown.
QPen CurvePen(const QColor& colour, std::size_t kept, qreal width);

struct LegendEntry {
    std::string name;     // "now", "1 (f 0.01)", "deme 3", "Wild"
    Colour colour = 0;    // as the line is drawn
    std::size_t kept = 0; // the kept run's number, which gives the dashes; 0: solid
    bool operator==(const LegendEntry&) const = default;
};

// The size of a legend of entries in font, its frame included.
QSizeF LegendSize(const std::vector<LegendEntry>& entries, const QFont& font);

// Where entry's sample line stands in a legend whose top-left corner is at
// topLeft: a strip as high as the entry's line.
QRectF LegendSample(const QPointF& topLeft, std::size_t entry, const QFont& font);

// The legend with its top-left corner at topLeft, over a box of the
// background colour.
void PaintLegend(QPainter& painter, const QPointF& topLeft, const std::vector<LegendEntry>& entries, const QFont& font,
                 const QColor& background);

// The four places of a legend of that size in the corners of area (inset by
// a small margin), in the order top right, top left, bottom right, bottom
// left.
std::array<QRectF, 4> LegendCorners(const QSizeF& size, const QRectF& area);

// How many of the points lie in each of those places, added to covered:
// eachPoint(visit) calls visit(x, y) for every point, in one pass.
template <class EachPoint>
void CountCovered(const std::array<QRectF, 4>& corners, EachPoint eachPoint, std::array<std::size_t, 4>& covered)
{
    // Plain bounds: a run's plot has thousands of points to count.
    std::array<qreal, 4> left, right, top, bottom;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        left[k] = corners[k].left();
        right[k] = corners[k].right();
        top[k] = corners[k].top();
        bottom[k] = corners[k].bottom();
    }
    eachPoint([&](qreal x, qreal y) {
        for (std::size_t k = 0; k < corners.size(); ++k)
            covered[k] += (x >= left[k] && x <= right[k] && y >= top[k] && y <= bottom[k]) ? 1 : 0;
    });
}

// The place that covers the fewest points, the first of equal ones.
std::size_t FewestCovered(const std::array<std::size_t, 4>& covered);

} // namespace forms
