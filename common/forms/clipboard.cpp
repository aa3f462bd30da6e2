// The clipboard: one QMimeData per copy, handed over to the system.
#include "clipboard.h"

#include "forms/export/graphformat.h"
#include "forms/export/svggraphformat.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace forms {

namespace {
// Puts text or a graph on the system clipboard. A graph is drawn once as an image, stored both as
// Qt's image type and as PNG bytes, and its SVG joins the same object only if the writer reports
// success.
QMimeData* ImageData(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    auto* data = new QMimeData;
    data->setImageData(image);
    data->setData(QStringLiteral("image/png"), png);
    return data;
}
} // namespace

void CopyText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void CopyGraph(const GraphPicture& picture)
{
    QMimeData* data = ImageData(RenderFigure(picture.figure, picture.pixelRatio));
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    if (SvgGraphFormat().Write(buffer, picture))
        data->setData(QStringLiteral("image/svg+xml"), svg);
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace forms
