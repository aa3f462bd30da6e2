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
    return static_cast<float>(std::max(0, BaseSize().width() - 2 * kBorder));
}

float PictureBox::ScaleHeight() const
{
    return static_cast<float>(std::max(0, BaseSize().height() - 2 * kBorder));
}

void PictureBox::SetZoom(qreal zoom, QSize baseSize)
{
    if (zoom == zoom_ && baseSize == baseSize_)
        return;
    zoom_ = zoom;
    baseSize_ = baseSize;
    ShowGuide(std::nullopt);
    DropImages();
    update();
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
    for (LegendPlacing& placing : legendPlacings_)
        placing.image = QImage();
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
    for (LegendPlacing& placing : legendPlacings_)
        placing.layerCovered.reset();
    DropImages();
    update();
}

QFont PictureBox::LegendFont() const
{
    QFont small = FontAtPoints(font().family(), 6.5);
    small.setStyleHint(QFont::SansSerif);
    return small;
}

const QImage& PictureBox::LegendImage() const
{
    // Drawn once for its entries, then copied at each paint: a run repaints
    // the plot at every frame while it lasts.
    QImage& image = legendPlacing_->image;
    const qreal ratio = devicePixelRatioF() * zoom_;
    if (image.isNull() || image.devicePixelRatio() != ratio) {
        const QSizeF size = legendRect_.size();
        image = QImage(QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                             static_cast<int>(std::ceil(size.height() * ratio))),
                       QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PaintLegend(painter, QPointF(), legend_, LegendFont(), ToQColor(backColor_));
    }
    return image;
}

void PictureBox::SetLegend(std::vector<LegendEntry> entries)
{
    if (entries.empty() && legend_.empty())
        return;
    legend_ = std::move(entries);
    if (legend_.empty()) {
        legendRect_ = QRectF();
        update();
        return;
    }
    // A run of a comparison shows two legends in turn, without the current
    // run while it is cleared and with it at its end: what each costs to
    // place (the font's metrics, the kept runs' tens of thousands of points)
    // is kept for both.
    LegendPlacing* placing = nullptr;
    for (LegendPlacing& known : legendPlacings_) {
        if (known.entries == legend_)
            placing = &known;
    }
    if (!placing) {
        legendPlacings_[1] = std::move(legendPlacings_[0]);
        LegendPlacing& fresh = legendPlacings_[0];
        fresh.entries = legend_;
        fresh.corners = LegendCorners(LegendSize(legend_, LegendFont()), QRectF(0, 0, ScaleWidth(), ScaleHeight()));
        fresh.layerCovered.reset();
        fresh.image = QImage();
        placing = &fresh;
    }
    legendPlacing_ = placing;
    if (!placing->layerCovered) {
        std::array<std::size_t, 4> covered{};
        CountCovered(placing->corners, [this](const auto& visit) {
            for (const LayerCurve& curve : layer_) {
                for (const QPointF& point : curve.points)
                    visit(point.x(), point.y());
            }
        }, covered);
        placing->layerCovered = covered;
    }
    std::array<std::size_t, 4> covered = *placing->layerCovered;
    CountCovered(placing->corners, [this](const auto& visit) {
        for (const DrawItem& item : record_) {
            if (item.kind == DrawItem::Kind::Segment)
                visit(item.x2, item.y2);
        }
    }, covered);
    legendRect_ = placing->corners[FewestCovered(covered)];
    update();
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
        painter.setPen(CurvePen(ToQColor(LayerColour(curve)), curve.kept, 1.0));
        painter.drawPolyline(curve.points.data(), static_cast<int>(curve.points.size()));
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
    // The legend's corners follow the drawing's size.
    if (BaseSize() != placedFor_) {
        placedFor_ = BaseSize();
        legendPlacings_ = {};
        legendPlacing_ = nullptr;
        SetLegend(std::vector<LegendEntry>(legend_));
    }
    DropImages();
    QWidget::resizeEvent(event);
}

void PictureBox::EnsureImage()
{
    // Zoomed, the image has that many more pixels for the same drawing.
    const qreal ratio = devicePixelRatioF() * zoom_;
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
    painter.fillRect(QRect(QPoint(), BaseSize()), palette().color(QPalette::Dark));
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
    // Rendered into a document, which paints the face instead: the
    // retained image would only add a bitmap under the vectors.
    if (const QPaintEngine* engine = painter.paintEngine(); engine && engine->type() != QPaintEngine::Raster)
        return;
    pacer_.Painted();
    updateQueued_ = false;
    DrawPending();
    painter.setClipRegion(event->region());
    if (zoom_ != 1.0) {
        // The rounded zoomed size may pass the scaled drawing by a pixel.
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        painter.scale(zoom_, zoom_);
    }
    // The frame is filled, not stroked, two pixels deep so that the image
    // overlaps it: at a fractional or double pixel ratio a one-pixel pen
    // leaves device pixels between itself and the image, and an opaque
    // widget would show whatever the backing store held there.
    const QColor frame = palette().color(QPalette::Dark);
    const int depth = 2 * kBorder;
    const QSize box = BaseSize();
    painter.fillRect(0, 0, box.width(), depth, frame);
    painter.fillRect(0, box.height() - depth, box.width(), depth, frame);
    painter.fillRect(0, 0, depth, box.height(), frame);
    painter.fillRect(box.width() - depth, 0, depth, box.height(), frame);
    painter.drawImage(kBorder, kBorder, image_);
    if (!legend_.empty())
        painter.drawImage(legendRect_.topLeft() + QPointF(kBorder, kBorder), LegendImage());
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
    const float x = static_cast<float>(zoom_ == 1.0 ? position.x() - kBorder : std::floor(position.x() / zoom_) - kBorder);
    const float y = static_cast<float>(zoom_ == 1.0 ? position.y() - kBorder : std::floor(position.y() / zoom_) - kBorder);
    if (!readout_ || x < 0 || y < 0 || x > ScaleWidth() || y > ScaleHeight())
        return std::nullopt;
    return readout_(x, y);
}

QRect PictureBox::GuideRect(float x) const
{
    const QRect base(kBorder + static_cast<int>(std::floor(x)) - 1, 0, 4, BaseSize().height());
    if (zoom_ == 1.0)
        return base;
    return QRectF(base.left() * zoom_, 0, base.width() * zoom_, height()).toAlignedRect().adjusted(-1, 0, 1, 0);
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
