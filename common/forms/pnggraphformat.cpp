// PngGraphFormat: drawn afresh at the copy's pixel ratio.
#include "pnggraphformat.h"

#include "arearender.h"

#include <QImage>
#include <QIODevice>

namespace forms {

PngGraphFormat::PngGraphFormat()
    : GraphFormat(QStringLiteral("PNG"), QStringLiteral("PNG image (*.png)"), {QStringLiteral("png")})
{
}

bool PngGraphFormat::Write(QIODevice& device, const GraphPicture& picture) const
{
    return RenderArea(picture.window, picture.area, CopyPixelRatio(picture.window)).save(&device, "PNG");
}

} // namespace forms
