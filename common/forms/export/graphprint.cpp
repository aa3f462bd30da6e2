// PrintGraph: the graph at the top of the page, its caption under it.
#include "forms/export/graphprint.h"

#include "forms/arearender.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

namespace forms {

namespace {
constexpr qreal kCaptionPoints = 10;

// Qt renders widgets into a pixmap, and prints that, when the painter's
// device is a printer: recorded into a picture first, the controls reach the
// printer as text and fills, and the plots as polylines.
QPicture RecordArea(const GraphPicture& picture)
{
    QPicture recorded;
    QPainter painter(&recorded);
    PaintArea(painter, picture.window, picture.area);
    painter.end();
    return recorded;
}
} // namespace

bool PrintGraph(QPagedPaintDevice& printer, int resolution, const GraphPicture& picture, const QString& captionLine)
{
    const QPicture recorded = RecordArea(picture);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page(QPointF(), printer.pageLayout().paintRectPixels(resolution).size());
    QFont font = picture.window->font();
    font.setPointSizeF(kCaptionPoints);
    const QFontMetricsF metrics(font, &printer);
    const qreal captionHeight = metrics.height() * 1.5;

    const QSizeF graph = picture.area.size();
    const qreal scale = graph.isEmpty()
        ? 0
        : std::max<qreal>(0, std::min(page.width() / graph.width(), (page.height() - captionHeight) / graph.height()));
    const qreal left = (page.width() - graph.width() * scale) / 2;
    painter.save();
    painter.translate(left, 0);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(QPointF(), graph));
    // A picture played on a device of another resolution is scaled by the
    // ratio of the two: the scale above already maps the window to the page.
    painter.scale(recorded.logicalDpiX() / qreal(printer.logicalDpiX()), recorded.logicalDpiY() / qreal(printer.logicalDpiY()));
    painter.drawPicture(0, 0, recorded);
    painter.restore();

    painter.setFont(font);
    painter.setPen(Qt::black);
    const qreal width = graph.width() * scale;
    const QString line = metrics.elidedText(captionLine, Qt::ElideRight, width);
    painter.drawText(QPointF(left, graph.height() * scale + captionHeight - metrics.descent()), line);
    return painter.end();
}

bool PrintGraphToPdf(QIODevice& device, const QPrinter& printer, const GraphPicture& picture,
                     const QString& captionLine)
{
    QPdfWriter writer(&device);
    writer.setResolution(printer.resolution());
    writer.setTitle(printer.docName());
    writer.setCreator(QApplication::applicationName());
    if (!writer.setPageLayout(printer.pageLayout()))
        return false;
    return PrintGraph(writer, printer.resolution(), picture, captionLine);
}

} // namespace forms
