// PictureBox: segments and texts go to the record first and reach the image
// and the screen at most once a display frame during a run.
#include "picturebox.h"

#include <QPaintEvent>
#include <QPainter>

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
} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    image_ = QImage();
    currentX_ = 0;
    currentY_ = 0;
    update();
}

void PictureBox::SetBackColor(Colour colour)
{
    if (colour == backColor_)
        return;
    backColor_ = colour;
    image_ = QImage();
    drawn_ = 0;
    update();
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
    image_ = QImage();
    drawn_ = 0;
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
    image_ = QImage(pixels, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(ToQColor(backColor_));
    drawn_ = 0;
}

void PictureBox::DrawPending()
{
    EnsureImage();
    if (drawn_ == record_.size() || image_.isNull())
        return;
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pixel (0, 0) is the top-left row and column: its centre is at 0.5.
    painter.translate(0.5, 0.5);
    painter.setFont(font());
    for (; drawn_ < record_.size(); ++drawn_) {
        const DrawItem& item = record_[drawn_];
        if (item.kind == DrawItem::Kind::Segment) {
            painter.setPen(QPen(ToQColor(item.colour), 1.0));
            painter.drawLine(QPointF(item.x1, item.y1), QPointF(item.x2, item.y2));
        } else {
            painter.setPen(ToQColor(item.colour));
            const QFontMetricsF metrics(font());
            painter.drawText(QPointF(item.x1 - 0.5, item.y1 - 0.5 + metrics.ascent()),
                             QString::fromStdString(item.text));
        }
    }
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    pacer_.Painted();
    updateQueued_ = false;
    DrawPending();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // The frame colour goes under the whole face, not just along a pen: at a
    // fractional or double pixel ratio a one-pixel pen leaves device pixels
    // between itself and the image, and an opaque widget would show whatever
    // the backing store held there.
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    painter.drawImage(kBorder, kBorder, image_);
}

} // namespace forms
