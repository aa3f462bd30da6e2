// PdfGraphFormat: a unit of the figure is 1/96 inch on the page, as on a
// screen of 96 dots per inch, and the page has no margins.
#include "forms/export/pdfgraphformat.h"

#include <QApplication>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace forms {

namespace {
constexpr int kDotsPerInch = 96;
}

PdfGraphFormat::PdfGraphFormat()
    : GraphFormat(QStringLiteral("PDF"), FilterText("PDF document (*.pdf)"), {QStringLiteral("pdf")})
{
}

bool PdfGraphFormat::Write(QIODevice& device, const GraphPicture& picture) const
{
    QPdfWriter writer(&device);
    writer.setResolution(kDotsPerInch);
    writer.setTitle(picture.title);
    writer.setCreator(QApplication::applicationName());
    const QSizeF size = FigureSize(picture.figure);
    const QSizeF points = size * (72.0 / kDotsPerInch);
    const QPageSize page(points, QPageSize::Point, picture.title, QPageSize::ExactMatch);
    if (!writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF())))
        return false;
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The page has whole points: scale the graph onto it exactly.
    const QRect paint = writer.pageLayout().paintRectPixels(kDotsPerInch);
    painter.scale(paint.width() / size.width(), paint.height() / size.height());
    PaintFigure(painter, picture.figure);
    return painter.end();
}

} // namespace forms
