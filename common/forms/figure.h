// A graph as it leaves the window: one figure, drawn by one routine for the
// clipboard, SVG, PDF, PNG and the printer. The plot as the window shows it
// (at its size at 100%, whatever the window's zoom), its title above, the
// axis titles in words and ticks with round values around it, a legend
// naming every curve beside it, and a caption of the runs' parameters under
// it, wrapped at the figure's width.
#pragma once

#include "legend.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QPainter;

namespace forms {

class PictureBox;

struct Figure {
    const PictureBox* plot = nullptr;
    QString title;      // "In deme 1"
    QString timeTitle;  // "Generation", "Time (hours)"
    QString valueTitle; // "Frequency of C", "Survivors"
    std::int16_t steps = 0; // the time axis runs from 0 to steps
    std::vector<LegendEntry> legend;
    QStringList caption; // one paragraph each: the run shown, then each kept run
};

// The figure's size in its own units, 1/96 inch each.
QSizeF FigureSize(const Figure& figure);
// Where the plot box stands in it, its frame included.
QRectF PlotPlace(const Figure& figure);

// The figure with its top-left corner at the painter's origin, in the
// painter's units: text stays text and each curve one polyline on a vector
// device.
void PaintFigure(QPainter& painter, const Figure& figure);

// The figure as an image at that pixel ratio, its dots per inch set so that
// a document shows it at its size.
QImage RenderFigure(const Figure& figure, qreal ratio);

// The values of the time axis's ticks: round steps (1, 2 or 5 times a power
// of ten) from 0 to at most steps, five or so of them.
std::vector<int> TimeTicks(std::int16_t steps);

} // namespace forms
