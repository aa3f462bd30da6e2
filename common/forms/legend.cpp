// Legends: dash patterns, sizes, painting and placement.
#include "legend.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace forms {

namespace {

constexpr qreal kSample = 22;  // the length of an entry's sample line
constexpr qreal kGap = 5;      // between the sample and the name
constexpr qreal kPadding = 4;  // inside the frame
constexpr qreal kMargin = 3;   // between a placed legend and the plot's edge

} // namespace

QPen CurvePen(const QColor& colour, std::size_t kept, qreal width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Dashes, dots, dash-dot and long dash-dot-dot: they differ in rhythm,
    // not in colour, so a greyscale copy tells them apart too.
    static const std::array<QVector<qreal>, 4> patterns = {{
        {5, 3},
        {1.5, 2.5},
        {8, 3, 1.5, 3},
        {12, 3, 1.5, 3, 1.5, 3},
    }};
    if (kept >= 1)
        pen.setDashPattern(patterns[(kept - 1) % patterns.size()]);
    return pen;
}

QSizeF LegendSize(const std::vector<LegendEntry>& entries, const QFont& font)
{
    if (entries.empty())
        return {};
    const QFontMetricsF metrics(font);
    qreal names = 0;
    for (const LegendEntry& entry : entries)
        names = std::max(names, metrics.horizontalAdvance(QString::fromStdString(entry.name)));
    return {2 * kPadding + kSample + kGap + names,
            2 * kPadding + metrics.height() * static_cast<qreal>(entries.size())};
}

QRectF LegendSample(const QPointF& topLeft, std::size_t entry, const QFont& font)
{
    const qreal line = QFontMetricsF(font).height();
    return {topLeft.x() + kPadding, topLeft.y() + kPadding + line * static_cast<qreal>(entry), kSample, line};
}

void PaintLegend(QPainter& painter, const QPointF& topLeft, const std::vector<LegendEntry>& entries, const QFont& font,
                 const QColor& background)
{
    if (entries.empty())
        return;
    const QSizeF size = LegendSize(entries, font);
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.setPen(QPen(QColor(128, 128, 128), 1.0));
    painter.setBrush(background);
    painter.drawRect(QRectF(topLeft + QPointF(0.5, 0.5), size - QSizeF(1, 1)));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QRectF strip = LegendSample(topLeft, i, font);
        const qreal middle = strip.center().y();
        painter.setPen(CurvePen(ToQColor(entries[i].colour), entries[i].kept, 1.0));
        // A path, as the figures' marks are: a document keeps polylines for
        // the curves alone.
        QPainterPath sample(QPointF(strip.left(), middle));
        sample.lineTo(strip.right(), middle);
        painter.drawPath(sample);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(strip.right() + kGap, strip.top() + metrics.ascent()),
                         QString::fromStdString(entries[i].name));
    }
    painter.restore();
}

std::array<QRectF, 4> LegendCorners(const QSizeF& size, const QRectF& area)
{
    const qreal right = std::max(area.left() + kMargin, area.right() - kMargin - size.width());
    const qreal bottom = std::max(area.top() + kMargin, area.bottom() - kMargin - size.height());
    return {QRectF(QPointF(right, area.top() + kMargin), size), QRectF(QPointF(area.left() + kMargin, area.top() + kMargin), size),
            QRectF(QPointF(right, bottom), size), QRectF(QPointF(area.left() + kMargin, bottom), size)};
}

std::size_t FewestCovered(const std::array<std::size_t, 4>& covered)
{
    return static_cast<std::size_t>(std::min_element(covered.begin(), covered.end()) - covered.begin());
}

} // namespace forms
