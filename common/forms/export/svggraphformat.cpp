// SvgGraphFormat: the framed area's logical size is the document's size and
// view box, at the 96 dots per inch that the window's pixel fonts assume.
#include "forms/export/svggraphformat.h"

#include "forms/arearender.h"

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
    generator.setSize(picture.area.size());
    generator.setViewBox(QRect(QPoint(), picture.area.size()));
    generator.setResolution(96);
    generator.setTitle(picture.title);
    generator.setDescription(picture.description);
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    PaintArea(painter, picture.window, picture.area);
    return painter.end();
}

} // namespace forms
