// DrawFocusFrame: four filled strips rather than a stroked rectangle, so that
// the frame covers whole pixels at any device pixel ratio, with no
// antialiased edge that would blend into what lies under it.
#include "focusframe.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace forms {

void DrawFocusFrame(QPainter& painter, const QRectF& rect, const QPalette& palette, qreal width)
{
    const qreal across = std::min(width, rect.width() / 2);
    const qreal down = std::min(width, rect.height() / 2);
    if (across <= 0 || down <= 0)
        return;
    const QColor colour = palette.color(QPalette::Highlight);
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), down), colour);
    painter.fillRect(QRectF(rect.left(), rect.bottom() - down, rect.width(), down), colour);
    painter.fillRect(QRectF(rect.left(), rect.top() + down, across, rect.height() - 2 * down), colour);
    painter.fillRect(QRectF(rect.right() - across, rect.top() + down, across, rect.height() - 2 * down), colour);
}

} // namespace forms
