// PrintGraph: the figure at the top of the page, centred across it.
#include "forms/export/graphprint.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

namespace forms {

bool PrintGraph(QPagedPaintDevice& printer, int resolution, const GraphPicture& picture)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Only the size is taken, since the painter's origin is already the printable area's corner.
    // The resolution must be the device's own, or these pixels would not match the painter's
    // units.
    const QRectF page(QPointF(), printer.pageLayout().paintRectPixels(resolution).size());
    const QSizeF figure = FigureSize(picture.figure);
    // The smaller ratio fits both ways: 600 x 400 on a page of 1200 x 1600 gives min(2, 4) = 2. An
    // empty figure would divide by zero.
    const qreal scale = figure.isEmpty()
        ? 0
        : std::max<qreal>(0, std::min(page.width() / figure.width(), page.height() / figure.height()));
    // Moved before scaling, so the offset is in page pixels.
    painter.translate((page.width() - figure.width() * scale) / 2, 0);
    painter.scale(scale, scale);
    PaintFigure(painter, picture.figure);
    return painter.end();
}

bool PrintGraphToPdf(QIODevice& device, const QPrinter& printer, const GraphPicture& picture)
{
    QPdfWriter writer(&device);
    writer.setResolution(printer.resolution());
    writer.setTitle(printer.docName());
    writer.setCreator(QApplication::applicationName());
    if (!writer.setPageLayout(printer.pageLayout()))
        return false;
    return PrintGraph(writer, printer.resolution(), picture);
}

} // namespace forms
