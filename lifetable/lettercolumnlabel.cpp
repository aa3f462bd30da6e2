// LetterColumnLabel: a line per blank-separated part of the caption.
#include "lettercolumnlabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace lifetable {

// Draws a caption as a column, one blank-separated part per line, in the label's own font, colour
// and alignment.
LetterColumnLabel::LetterColumnLabel(QWidget* parent)
    : forms::Label(parent)
{
}

void LetterColumnLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    const QRect room = contentsRect();
    int top = room.top();
    // Empty parts are kept, so a leading blank leaves the first line empty and the first letter
    // stands on the second.
    for (const QString& part : text().split(QLatin1Char(' '))) {
        painter.drawText(QRect(room.left(), top, room.width(), metrics.height()), int(alignment()), part);
        top += metrics.lineSpacing();
    }
}

} // namespace lifetable
