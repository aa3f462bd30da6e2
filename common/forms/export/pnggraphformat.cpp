// PngGraphFormat: the figure drawn at the picture's pixel ratio.
#include "forms/export/pnggraphformat.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QIODevice>

namespace forms {

PngGraphFormat::PngGraphFormat()
    : GraphFormat(QStringLiteral("PNG"), FilterText("PNG image (*.png)"), {QStringLiteral("png")})
{
}

bool PngGraphFormat::Write(QIODevice& device, const GraphPicture& picture) const
{
    // Encoded in memory first: Qt's PNG writer leaks its row buffer when
    // the device refuses a write (libpng jumps past the buffer's delete), and
    // a full disk would do that at every save.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly)
        || !RenderFigure(picture.figure, picture.pixelRatio).save(&buffer, "PNG"))
        return false;
    return device.write(png) == png.size();
}

} // namespace forms
