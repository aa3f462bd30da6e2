// PictureBox: segments and texts go to the record first and reach the image
// and the screen at most once a display frame during a run. The menu, the
// readout and the guide line are drawn over the image, never into it.
#include "picturebox.h"

#include "curvepaths.h"
#include "focusframe.h"
#include "menukey.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {
constexpr int kBorder = 1;

// Coordinates come from model values that are checked before they get here,
// but a NaN or an infinity must never reach the painter.
float Finite(float v)
{
    return std::isfinite(v) ? v : 0.0f;
}

QColor GuideColour()
{
    return QColor(0, 0, 0, 96);
}

// Screen readers announce a plot as a chart, with its name and description,
// not as a bare filler.
QAccessibleInterface* PlotAccessible(const QString&, QObject* object)
{
    if (auto* plot = qobject_cast<PictureBox*>(object))
        return new QAccessibleWidget(plot, QAccessible::Chart);
    return nullptr;
}

void InstallPlotAccessible()
{
    // Qt keeps the factories; one is enough for every plot of the program.
    static const bool installed = (QAccessible::installFactory(PlotAccessible), true);
    (void)installed;
}
} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    // Tab reaches the box and a left click gives it the focus
    // (mousePressEvent); a right click must not, so that opening its menu
    // leaves the field being edited as it is.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallPlotAccessible();
}

float PictureBox::ScaleWidth() const
{
    return static_cast<float>(std::max(0, width() - 2 * kBorder));
}

float PictureBox::ScaleHeight() const
{
    return static_cast<float>(std::max(0, height() - 2 * kBorder));
}

void PictureBox::Cls()
{
    record_.clear();
    drawn_ = 0;
    // Back to the background and the layer: EnsureImage starts from them.
    image_ = QImage();
    currentX_ = 0;
    currentY_ = 0;
    ShowGuide(std::nullopt);
    if (underMouse() && QToolTip::isVisible())
        QToolTip::hideText();
    update();
}

void PictureBox::SetBackColor(Colour colour)
{
    if (colour == backColor_)
        return;
    backColor_ = colour;
    DropImages();
    update();
}

void PictureBox::DropImages()
{
    image_ = QImage();
    layerImage_ = QImage();
    drawn_ = 0;
}

void PictureBox::SetLayer(std::vector<LayerCurve> curves)
{
    // Nothing kept before or now: the images stay as they are, so that a run
    // with nothing kept costs what it always has.
    if (curves.empty() && layer_.empty())
        return;
    layer_ = std::move(curves);
    PlaceLayerLabels();
    DropImages();
    update();
}

QFont PictureBox::LabelFont() const
{
    QFont small = FontAtPoints(font().family(), 6.5);
    small.setStyleHint(QFont::SansSerif);
    return small;
}

void PictureBox::PlaceLayerLabels()
{
    layerLabels_.assign(layer_.size(), QRectF());
    const QFontMetricsF metrics(LabelFont());
    const QRectF inner(0, 0, ScaleWidth(), ScaleHeight());
    std::vector<QRectF> placed;
    for (std::size_t i = 0; i < layer_.size(); ++i) {
        const LayerCurve& curve = layer_[i];
        if (curve.label.empty() || curve.points.empty())
            continue;
        const QSizeF size(metrics.horizontalAdvance(QString::fromStdString(curve.label)) + 2, metrics.height());
        // Just left of the curve's end and above it; further up or down by
        // whole lines until it overlaps no label placed before it.
        const QPointF end = curve.points.back();
        const QPointF first(end.x() - size.width() - 2, end.y() - size.height());
        QRectF chosen;
        for (int step = 0; step < 64; ++step) {
            const int lines = (step + 1) / 2 * (step % 2 == 1 ? 1 : -1);
            QRectF candidate(first + QPointF(0, lines * size.height()), size);
            candidate.moveLeft(std::clamp(candidate.left(), inner.left(), std::max(inner.left(), inner.right() - size.width())));
            candidate.moveTop(std::clamp(candidate.top(), inner.top(), std::max(inner.top(), inner.bottom() - size.height())));
            const bool free = std::none_of(placed.begin(), placed.end(),
                                           [&](const QRectF& other) { return other.intersects(candidate); });
            if (free || step == 63) {
                chosen = candidate;
                break;
            }
        }
        placed.push_back(chosen);
        layerLabels_[i] = chosen;
    }
}

void PictureBox::DrawLayer(QPainter& painter) const
{
    if (layer_.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.5, 0.5);
    for (const LayerCurve& curve : layer_) {
        if (curve.points.size() < 2)
            continue;
        QPen pen(ToQColor(LayerColour(curve)), 1.0, Qt::DashLine);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawPolyline(curve.points.data(), static_cast<int>(curve.points.size()));
    }
    painter.setFont(LabelFont());
    const QFontMetricsF metrics(LabelFont());
    for (std::size_t i = 0; i < layer_.size(); ++i) {
        if (layerLabels_[i].isEmpty())
            continue;
        painter.setPen(ToQColor(LayerColour(layer_[i])));
        painter.drawText(QPointF(layerLabels_[i].left() + 0.5, layerLabels_[i].top() - 0.5 + metrics.ascent()),
                         QString::fromStdString(layer_[i].label));
    }
    painter.restore();
}

void PictureBox::Line(float x, float y)
{
    Line(currentX_, currentY_, x, y, foreColor_);
}

void PictureBox::Line(float x1, float y1, float x2, float y2, Colour colour)
{
    Add(DrawItem{DrawItem::Kind::Segment, Finite(x1), Finite(y1), Finite(x2), Finite(y2), colour, {}});
    currentX_ = x2;
    currentY_ = y2;
}

void PictureBox::Print(const std::string& text)
{
    Add(DrawItem{DrawItem::Kind::Text, Finite(currentX_), Finite(currentY_), 0, 0, foreColor_, text});
}

void PictureBox::Add(DrawItem item)
{
    record_.push_back(std::move(item));
    // The curves grow on screen as they are drawn, a frame at a time.
    if (pacer_.FrameDue()) {
        repaint();
    } else if (!updateQueued_) {
        updateQueued_ = true;
        update();
    }
}

void PictureBox::Refresh()
{
    if (pacer_.Request())
        repaint();
    else
        update();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    DropImages();
    QWidget::resizeEvent(event);
}

void PictureBox::EnsureImage()
{
    const qreal ratio = devicePixelRatioF();
    const QSize inner(static_cast<int>(ScaleWidth()), static_cast<int>(ScaleHeight()));
    const QSize pixels(static_cast<int>(std::ceil(inner.width() * ratio)),
                       static_cast<int>(std::ceil(inner.height() * ratio)));
    if (!image_.isNull() && image_.size() == pixels && image_.devicePixelRatio() == ratio)
        return;
    if (layer_.empty()) {
        // Nothing kept: a fresh image, filled, as without a layer at all.
        layerImage_ = QImage();
        image_ = QImage(pixels, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        image_.fill(ToQColor(backColor_));
        drawn_ = 0;
        return;
    }
    if (layerImage_.isNull() || layerImage_.size() != pixels || layerImage_.devicePixelRatio() != ratio) {
        layerImage_ = QImage(pixels, QImage::Format_RGB32);
        layerImage_.setDevicePixelRatio(ratio);
        layerImage_.fill(ToQColor(backColor_));
        if (!layerImage_.isNull()) {
            QPainter painter(&layerImage_);
            DrawLayer(painter);
        }
    }
    // Shared until the first item is drawn into it.
    image_ = layerImage_;
    drawn_ = 0;
}

void PictureBox::DrawPending()
{
    EnsureImage();
    if (drawn_ == record_.size() || image_.isNull())
        return;
    QPainter painter(&image_);
    DrawItems(painter, drawn_, record_.size());
    drawn_ = record_.size();
}

void PictureBox::DrawItems(QPainter& painter, std::size_t first, std::size_t last) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Pixel (0, 0) is the top-left row and column: its centre is at 0.5.
    painter.translate(0.5, 0.5);
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    for (std::size_t i = first; i < last; ++i) {
        const DrawItem& item = record_[i];
        if (item.kind == DrawItem::Kind::Segment) {
            painter.setPen(QPen(ToQColor(item.colour), 1.0));
            painter.drawLine(QPointF(item.x1, item.y1), QPointF(item.x2, item.y2));
        } else {
            DrawText(painter, item, metrics);
        }
    }
    painter.restore();
}

void PictureBox::DrawText(QPainter& painter, const DrawItem& item, const QFontMetricsF& metrics) const
{
    painter.setPen(ToQColor(item.colour));
    painter.drawText(QPointF(item.x1 - 0.5, item.y1 - 0.5 + metrics.ascent()), QString::fromStdString(item.text));
}

void PictureBox::DrawJoined(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.5, 0.5);
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    for (const CurveStep& step : JoinCurves(record_)) {
        if (step.text) {
            DrawText(painter, *step.text, metrics);
            continue;
        }
        QPen pen(ToQColor(step.colour), 1.0);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawPolyline(step.points);
    }
    painter.restore();
}

void PictureBox::PaintFace(QPainter& painter) const
{
    painter.save();
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    const QRectF inner(kBorder, kBorder, ScaleWidth(), ScaleHeight());
    painter.fillRect(inner, ToQColor(backColor_));
    painter.setClipRect(inner, Qt::IntersectClip);
    painter.translate(kBorder, kBorder);
    DrawLayer(painter);
    // Images get the segments one by one, as the screen does, so that a copy
    // has the screen's pixels; a document gets each curve as one polyline,
    // which also looks smooth at its joints when zoomed.
    const QPaintEngine* engine = painter.paintEngine();
    if (engine && engine->type() == QPaintEngine::Raster)
        DrawItems(painter, 0, record_.size());
    else
        DrawJoined(painter);
    painter.restore();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Rendered into a document, where PaintArea paints the face over the
    // box: the retained image would only add a bitmap under the vectors.
    if (const QPaintEngine* engine = painter.paintEngine(); engine && engine->type() != QPaintEngine::Raster)
        return;
    pacer_.Painted();
    updateQueued_ = false;
    DrawPending();
    painter.setClipRegion(event->region());
    // The frame is filled, not stroked, two pixels deep so that the image
    // overlaps it: at a fractional or double pixel ratio a one-pixel pen
    // leaves device pixels between itself and the image, and an opaque
    // widget would show whatever the backing store held there.
    const QColor frame = palette().color(QPalette::Dark);
    const int depth = 2 * kBorder;
    painter.fillRect(0, 0, width(), depth, frame);
    painter.fillRect(0, height() - depth, width(), depth, frame);
    painter.fillRect(0, 0, depth, height(), frame);
    painter.fillRect(width() - depth, 0, depth, height(), frame);
    painter.drawImage(kBorder, kBorder, image_);
    if (guideX_) {
        painter.setPen(QPen(GuideColour(), 1.0));
        const qreal x = kBorder + *guideX_ + 0.5;
        painter.drawLine(QPointF(x, kBorder), QPointF(x, kBorder + ScaleHeight()));
    }
    if (hasFocus())
        DrawFocusFrame(painter, QRectF(kBorder, kBorder, ScaleWidth(), ScaleHeight()), palette(), kFocusFrameWidth);
}

void PictureBox::OnReadout(ReadoutHandler handler)
{
    readout_ = std::move(handler);
    setMouseTracking(static_cast<bool>(readout_));
}

std::optional<PictureBox::Readout> PictureBox::ReadoutAt(const QPoint& position) const
{
    // The pointer's pixel, in the drawing's own coordinates. The right and
    // bottom frame pixels count: a curve's last point lies at x = ScaleWidth.
    const float x = static_cast<float>(position.x() - kBorder);
    const float y = static_cast<float>(position.y() - kBorder);
    if (!readout_ || x < 0 || y < 0 || x > ScaleWidth() || y > ScaleHeight())
        return std::nullopt;
    return readout_(x, y);
}

QRect PictureBox::GuideRect(float x) const
{
    return QRect(kBorder + static_cast<int>(std::floor(x)) - 1, 0, 4, height());
}

void PictureBox::ShowGuide(std::optional<float> x)
{
    if (x == guideX_)
        return;
    // Only the strips under the old and the new line are painted again, from
    // the retained image: the curves are not drawn anew.
    if (guideX_)
        update(GuideRect(*guideX_));
    guideX_ = x;
    if (guideX_)
        update(GuideRect(*guideX_));
}

bool PictureBox::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const auto readout = ReadoutAt(help->pos())) {
            QToolTip::showText(help->globalPos(), QString::fromStdString(readout->text), this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const auto readout = ReadoutAt(event->position().toPoint());
    ShowGuide(readout ? std::optional<float>(readout->x) : std::nullopt);
    if (QToolTip::isVisible()) {
        if (readout)
            QToolTip::showText(event->globalPosition().toPoint(), QString::fromStdString(readout->text), this);
        else
            QToolTip::hideText();
    }
    QWidget::mouseMoveEvent(event);
}

void PictureBox::leaveEvent(QEvent* event)
{
    ShowGuide(std::nullopt);
    QWidget::leaveEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    if (!IsContextMenuKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QPoint centre = rect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, centre, mapToGlobal(centre));
    contextMenuEvent(&menuEvent);
    event->accept();
}

void PictureBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    if (contextMenu_)
        contextMenu_(menu);
    if (menu.isEmpty()) {
        event->ignore();
        return;
    }
    menu.exec(event->globalPos());
    // The menu may have closed with the pointer elsewhere (over the table
    // where it opened, by Escape or an item): no leave event comes then, and
    // the guide must not stay behind.
    if (!rect().contains(mapFromGlobal(QCursor::pos())))
        ShowGuide(std::nullopt);
    event->accept();
}

} // namespace forms
