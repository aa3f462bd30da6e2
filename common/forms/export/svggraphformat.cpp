// SvgGraphFormat: the figure's size is the document's size and view box, at
// the 96 dots per inch that its pixel fonts assume; its caption is the
// document's description.
#include "forms/export/svggraphformat.h"

#include <QIODevice>
#include <QPainter>
#include <QSvgGenerator>

namespace forms {

SvgGraphFormat::SvgGraphFormat()
    : GraphFormat(QStringLiteral("SVG"), FilterText("SVG image (*.svg)"), {QStringLiteral("svg")})
{
}

bool SvgGraphFormat::Write(QIODevice& device, const GraphPicture& picture) const
{
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    const QSize size = FigureSize(picture.figure).toSize();
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(), size));
    generator.setResolution(96);
    generator.setTitle(picture.title);
    generator.setDescription(picture.description);
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    PaintFigure(painter, picture.figure);
    return painter.end();
}

} // namespace forms
