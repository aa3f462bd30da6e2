// PaintFigure: every part placed from the plot's size and the texts' metrics.
#include "figure.h"

#include "geometry.h"
#include "picturebox.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

constexpr qreal kMargin = 10;
constexpr qreal kTick = 4;      // a tick mark's length outside the plot
constexpr qreal kGap = 4;       // between a tick mark and its label, and other small gaps
constexpr qreal kLegendGap = 12; // between the plot and the legend
constexpr double kValueTicks[] = {0, 0.25, 0.5, 0.75, 1};

QFont FigureFont(qreal pixels, bool bold = false)
{
    QFont font = DefaultFont();
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(bold);
    return font;
}

QFont TitleFont() { return FigureFont(13, true); }
QFont AxisTitleFont() { return FigureFont(12); }
QFont TickFont() { return FigureFont(11); }
QFont LegendTextFont() { return FigureFont(11); }
QFont CaptionFont() { return FigureFont(11); }

QString ValueText(double value)
{
    return QString::number(value);
}

// Where each part of the figure stands, in its units.
struct Layout {
    QRectF plot;     // the plot box, its frame included
    QRectF inner;    // the drawing inside the frame
    QPointF title;   // the title's baseline centre
    QPointF valueTitle; // the value axis title's centre
    QPointF timeTitle;  // the time axis title's baseline centre
    QPointF legend;  // the legend's top-left corner
    qreal captionTop = 0;
    qreal width = 0;
    qreal height = 0;
};

// The caption's paragraphs laid out within width, as lines.
struct CaptionLine {
    QString text;
    qreal top;
};

std::vector<CaptionLine> CaptionLines(const QStringList& caption, qreal width)
{
    std::vector<CaptionLine> lines;
    const QFontMetricsF metrics(CaptionFont());
    qreal top = 0;
    for (const QString& paragraph : caption) {
        QTextLayout layout(paragraph, CaptionFont());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.push_back({paragraph.mid(line.textStart(), line.textLength()).trimmed(), top});
            top += metrics.lineSpacing();
        }
        layout.endLayout();
    }
    return lines;
}

qreal CaptionHeight(const QStringList& caption, qreal width)
{
    const std::vector<CaptionLine> lines = CaptionLines(caption, width);
    return lines.empty() ? 0 : lines.back().top + QFontMetricsF(CaptionFont()).lineSpacing();
}

Layout Place(const Figure& figure)
{
    Layout at;
    const QSizeF box = figure.plot ? QSizeF(figure.plot->BaseSize()) : QSizeF();
    const qreal border = (box.width() - (figure.plot ? figure.plot->ScaleWidth() : 0)) / 2;
    const QFontMetricsF title(TitleFont());
    const QFontMetricsF axis(AxisTitleFont());
    const QFontMetricsF ticks(TickFont());
    qreal tickWidth = 0;
    for (const double value : kValueTicks)
        tickWidth = std::max(tickWidth, ticks.horizontalAdvance(ValueText(value)));

    // On whole units, so that an image of the figure has the plot's pixels
    // where the screen has them.
    const qreal left = std::ceil(kMargin + axis.height() + kGap + tickWidth + kGap + kTick);
    const qreal top = std::ceil(kMargin + title.height() + kGap);
    at.plot = QRectF(QPointF(left, top), box);
    at.inner = at.plot.adjusted(border, border, -border, -border);
    at.title = QPointF(at.plot.center().x(), kMargin + title.ascent());
    at.valueTitle = QPointF(kMargin + axis.height() / 2, at.plot.center().y());
    const qreal tickLabels = at.plot.bottom() + kTick + kGap;
    at.timeTitle = QPointF(at.plot.center().x(), tickLabels + ticks.height() + kGap + axis.ascent());
    const qreal below = tickLabels + ticks.height() + kGap + axis.height() + kGap;

    const QSizeF legend = LegendSize(figure.legend, LegendTextFont());
    at.legend = QPointF(at.plot.right() + kLegendGap, at.plot.top());
    at.width = (legend.isEmpty() ? at.plot.right() : at.legend.x() + legend.width()) + kMargin;
    // The last tick label may stand out past the plot's right edge.
    at.width = std::max(at.width, at.plot.right() + ticks.horizontalAdvance(QString::number(figure.steps)) / 2 + kMargin);
    at.width = std::max(at.width, title.horizontalAdvance(figure.title) + 2 * kMargin);
    at.captionTop = std::max(below, at.legend.y() + legend.height() + kGap);
    at.height = at.captionTop + CaptionHeight(figure.caption, at.width - 2 * kMargin) + kMargin;
    return at;
}

// A tick mark, as a path: a document keeps polylines for the curves alone.
void Mark(QPainter& painter, const QPointF& from, const QPointF& to)
{
    QPainterPath path(from);
    path.lineTo(to);
    painter.drawPath(path);
}

void PaintValueAxis(QPainter& painter, const Figure& figure, const Layout& at)
{
    const QFontMetricsF metrics(TickFont());
    painter.setFont(TickFont());
    const qreal h = figure.plot ? figure.plot->ScaleHeight() : 0;
    for (const double value : kValueTicks) {
        // As the curves place a value: row (H - 1) x (1 - v), at its centre.
        const qreal y = at.inner.top() + (h - 1) * (1 - value) + 0.5;
        Mark(painter, QPointF(at.plot.left() - kTick, y), QPointF(at.plot.left(), y));
        const QString text = ValueText(value);
        painter.drawText(QPointF(at.plot.left() - kTick - kGap - metrics.horizontalAdvance(text),
                                 y - metrics.height() / 2 + metrics.ascent()),
                         text);
    }
    painter.save();
    painter.setFont(AxisTitleFont());
    const QFontMetricsF axis(AxisTitleFont());
    painter.translate(at.valueTitle);
    painter.rotate(-90);
    painter.drawText(QPointF(-axis.horizontalAdvance(figure.valueTitle) / 2, axis.ascent() - axis.height() / 2),
                     figure.valueTitle);
    painter.restore();
}

void PaintTimeAxis(QPainter& painter, const Figure& figure, const Layout& at)
{
    const QFontMetricsF metrics(TickFont());
    painter.setFont(TickFont());
    const qreal w = figure.plot ? figure.plot->ScaleWidth() : 0;
    for (const int tick : TimeTicks(figure.steps)) {
        // As the curves place a step: x = step x W / steps.
        const qreal x = at.inner.left() + tick * w / figure.steps + 0.5;
        Mark(painter, QPointF(x, at.plot.bottom()), QPointF(x, at.plot.bottom() + kTick));
        const QString text = QString::number(tick);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(text) / 2, at.plot.bottom() + kTick + kGap + metrics.ascent()),
                         text);
    }
    painter.setFont(AxisTitleFont());
    const QFontMetricsF axis(AxisTitleFont());
    painter.drawText(QPointF(at.timeTitle.x() - axis.horizontalAdvance(figure.timeTitle) / 2, at.timeTitle.y()),
                     figure.timeTitle);
}

// The plot's face at place. Into an image, it is drawn on an image of its
// own at the same pixel ratio first, as the screen draws it: the copy has
// the screen's pixels, which coordinates offset by the figure's layout could
// round otherwise.
void PaintPlot(QPainter& painter, const PictureBox& plot, const QRectF& place)
{
    const QPaintEngine* engine = painter.paintEngine();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (engine && engine->type() == QPaintEngine::Raster && painter.transform().isIdentity()) {
        const QSize pixels(static_cast<int>(std::ceil(place.width() * ratio)),
                           static_cast<int>(std::ceil(place.height() * ratio)));
        QImage face(pixels, QImage::Format_RGB32);
        face.setDevicePixelRatio(ratio);
        face.fill(Qt::white);
        QPainter facePainter(&face);
        plot.PaintFace(facePainter);
        facePainter.end();
        painter.drawImage(place.topLeft(), face);
        return;
    }
    painter.save();
    painter.translate(place.topLeft());
    painter.setClipRect(QRectF(QPointF(), place.size()), Qt::IntersectClip);
    plot.PaintFace(painter);
    painter.restore();
}

} // namespace

std::vector<int> TimeTicks(std::int16_t steps)
{
    std::vector<int> ticks;
    if (steps <= 0)
        return ticks;
    int step = 1;
    for (int power = 1; step * 6 < steps; power *= 10) {
        for (const int factor : {1, 2, 5}) {
            step = factor * power;
            if (step * 6 >= steps)
                break;
        }
    }
    for (int tick = 0; tick <= steps; tick += step)
        ticks.push_back(tick);
    return ticks;
}

QSizeF FigureSize(const Figure& figure)
{
    const Layout at = Place(figure);
    return {std::ceil(at.width), std::ceil(at.height)};
}

QRectF PlotPlace(const Figure& figure)
{
    return Place(figure).plot;
}

void PaintFigure(QPainter& painter, const Figure& figure)
{
    const Layout at = Place(figure);
    painter.save();
    painter.fillRect(QRectF(0, 0, std::ceil(at.width), std::ceil(at.height)), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(TitleFont());
    const QFontMetricsF title(TitleFont());
    painter.drawText(QPointF(at.title.x() - title.horizontalAdvance(figure.title) / 2, at.title.y()), figure.title);
    if (figure.plot)
        PaintPlot(painter, *figure.plot, at.plot);
    // Flat ends: a tick stops at the plot's frame and leaves its pixels as
    // the window shows them.
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.setRenderHint(QPainter::Antialiasing);
    PaintValueAxis(painter, figure, at);
    PaintTimeAxis(painter, figure, at);
    PaintLegend(painter, at.legend, figure.legend, LegendTextFont(), Qt::white);
    painter.setFont(CaptionFont());
    const QFontMetricsF caption(CaptionFont());
    for (const CaptionLine& line : CaptionLines(figure.caption, at.width - 2 * kMargin))
        painter.drawText(QPointF(kMargin, at.captionTop + line.top + caption.ascent()), line.text);
    painter.restore();
}

QImage RenderFigure(const Figure& figure, qreal ratio)
{
    const QSizeF size = FigureSize(figure);
    QImage image(QSize(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio))),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const int dotsPerMetre = static_cast<int>(std::lround(ratio * 96.0 / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintFigure(painter, figure);
    return image;
}

} // namespace forms
