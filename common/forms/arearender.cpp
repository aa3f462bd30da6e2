// PaintArea: the window's own rendering, then every plot's face on top.
#include "arearender.h"

#include "picturebox.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace forms {

void PaintArea(QPainter& painter, QWidget* window, const QRect& area)
{
    painter.fillRect(QRect(QPoint(), area.size()), window->palette().color(QPalette::Window));
    window->render(&painter, QPoint(), QRegion(area));

    // A plot renders its retained image, which has the screen's resolution
    // and may carry a guide line: paint each one again over itself.
    for (const PictureBox* plot : window->findChildren<PictureBox*>()) {
        const QRect where(plot->mapTo(window, QPoint()), plot->size());
        if (!plot->isVisible() || !where.intersects(area))
            continue;
        painter.save();
        painter.translate(where.topLeft() - area.topLeft());
        painter.setClipRect(plot->rect(), Qt::IntersectClip);
        plot->PaintFace(painter);
        painter.restore();
    }
}

QImage RenderArea(QWidget* window, const QRect& area, qreal ratio)
{
    QImage image(QSize(static_cast<int>(std::ceil(area.width() * ratio)),
                       static_cast<int>(std::ceil(area.height() * ratio))),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // So that a document pastes the image at the size the window shows.
    const int dotsPerMetre = static_cast<int>(std::lround(ratio * 96.0 / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    PaintArea(painter, window, area);
    return image;
}

qreal CopyPixelRatio(const QWidget* window)
{
    return 2.0 * window->devicePixelRatioF();
}

} // namespace forms
