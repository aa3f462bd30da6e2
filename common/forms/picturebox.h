// The plot area: a retained drawing in pixel scale, over a layer of earlier
// runs' curves that a user keeps for comparison. Everything drawn since the
// last Cls is kept as a record (segments and texts with their colours), which
// tests read and from which the backing image is drawn again whenever the
// screen's pixel ratio changes. The image is sized by the device pixel ratio,
// so curves stay sharp on high-DPI screens, and survives the window being
// covered or minimised. Beyond the drawing it offers a context menu, a
// readout under the pointer with a guide line over the image, and its face
// painted afresh at any resolution, for copies.
#pragma once

#include "geometry.h"
#include "legend.h"
#include "repaintpacer.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QFontMetricsF;
class QMenu;

namespace forms {

struct DrawItem {
    enum class Kind { Segment, Text };
    Kind kind;
    float x1, y1; // start of a segment, or top-left corner of a text
    float x2, y2; // end of a segment
    Colour colour;
    std::string text;
};

// A curve under the current drawing: a kept run's, dashed in its number's
// pattern, or one of the run shown that the drawing itself does not hold
// (each deme's, under the mean), solid.
struct LayerCurve {
    std::vector<QPointF> points; // inner coordinates, as Line takes them
    Colour colour; // a kept run's: the colour of the same curve in the current drawing
    std::size_t kept = 0; // the kept run's number, 1 to 4; 0: a curve of the run shown
};

class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent);

    // Inner size in pixels, inside the one-pixel border.
    float ScaleWidth() const;
    float ScaleHeight() const;
    // The box's size, its border included, that the drawing's pixels are
    // counted in: its size as laid out at 100%, whatever the window's zoom.
    QSize BaseSize() const { return zoom_ == 1.0 ? size() : baseSize_; }
    // The window's zoom, and the size the box was laid out with: the box
    // draws everything scaled by the zoom, its pixels and coordinates
    // staying those of the layout.
    void SetZoom(qreal zoom, QSize baseSize);
    qreal Zoom() const { return zoom_; }

    void Cls();

    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void SetCurrentX(float x) { currentX_ = x; }
    void SetCurrentY(float y) { currentY_ = y; }

    Colour ForeColor() const { return foreColor_; }
    void SetForeColor(Colour colour) { foreColor_ = colour; }
    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour colour);

    // From the current point in ForeColor; the current point moves to the end.
    void Line(float x, float y);
    // From a given start point in a given colour; the current point moves to the end.
    void Line(float x1, float y1, float x2, float y2, Colour colour);
    // A text whose top-left corner is the current point, in ForeColor.
    void Print(const std::string& text);

    const std::vector<DrawItem>& Record() const { return record_; }

    // The layer under the drawing. It is drawn once into the retained image,
    // which Cls clears back to, so that it costs a run nothing per step.
    void SetLayer(std::vector<LayerCurve> curves);
    const std::vector<LayerCurve>& Layer() const { return layer_; }
    // The colour a layer curve is drawn in: a kept run's is its own, halfway
    // to the background, so that the current drawing always stands out.
    Colour LayerColour(const LayerCurve& curve) const
    {
        return curve.kept ? HalfwayColour(curve.colour, backColor_) : curve.colour;
    }

    // The legend over the drawing, none when empty: placed, as it is set,
    // in the corner where it covers the fewest points of the curves drawn
    // and kept. It is drawn over the retained image, never into it.
    void SetLegend(std::vector<LegendEntry> entries);
    const std::vector<LegendEntry>& Legend() const { return legend_; }
    // Where it stands, in inner coordinates; empty without a legend.
    QRectF LegendRect() const { return legendRect_; }
    QFont LegendFont() const;

    void Refresh();
    // The clock that paces its repaints (tests let frames pass at once).
    void SetRepaintClock(const RepaintClock& clock) { pacer_.SetClock(clock); }

    // The frame, the background, the layer and the whole record, drawn afresh in the
    // painter's coordinates with (0, 0) at the box's top-left corner: sharp
    // at whatever resolution the painter's device has. No guide line. On
    // an image the segments are drawn one by one as on screen; on any other
    // device (SVG, PDF, printer) each curve is one polyline.
    void PaintFace(QPainter& painter) const;

    // Fills the menu that a right-click, the Menu key or Shift+F10 opens;
    // nothing opens while the handler adds nothing.
    using ContextMenuHandler = std::function<void(QMenu&)>;
    void OnContextMenu(ContextMenuHandler handler) { contextMenu_ = std::move(handler); }

    // What the pointer at an inner x, y reads: a tooltip text and the inner x
    // of a guide line. None: no tooltip, no guide.
    struct Readout {
        float x;
        std::string text;
    };
    using ReadoutHandler = std::function<std::optional<Readout>(float x, float y)>;
    void OnReadout(ReadoutHandler handler);
    // The inner x of the guide line shown now, if any.
    std::optional<float> GuideX() const { return guideX_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Add(DrawItem item);
    void EnsureImage();
    void DrawPending();
    void DropImages();
    void DrawLayer(QPainter& painter) const;
    const QImage& LegendImage() const;
    // The one routine that draws record items, into the cache or a copy.
    void DrawItems(QPainter& painter, std::size_t first, std::size_t last) const;
    // The whole record with each curve joined into one polyline, for documents.
    void DrawJoined(QPainter& painter) const;
    void DrawText(QPainter& painter, const DrawItem& item, const QFontMetricsF& metrics) const;
    std::optional<Readout> ReadoutAt(const QPoint& position) const;
    void ShowGuide(std::optional<float> x);
    QRect GuideRect(float x) const;

    std::vector<DrawItem> record_;
    std::size_t drawn_ = 0; // items of record_ already in image_
    QImage image_;
    std::vector<LayerCurve> layer_;
    std::vector<LegendEntry> legend_;
    QRectF legendRect_;
    // For the last two legends: the corners each may take, and how many of
    // the layer's points lie in each, while the layer stays.
    struct LegendPlacing {
        std::vector<LegendEntry> entries;
        std::array<QRectF, 4> corners;
        std::optional<std::array<std::size_t, 4>> layerCovered;
        QImage image; // the legend as drawn, at the screen's resolution
    };
    std::array<LegendPlacing, 2> legendPlacings_;
    LegendPlacing* legendPlacing_ = nullptr; // the legend shown
    QSize placedFor_;
    QImage layerImage_; // the background and the layer, which image_ starts from
    Colour backColor_ = 0xFFFFFF;
    Colour foreColor_ = 0;
    float currentX_ = 0;
    float currentY_ = 0;
    bool updateQueued_ = false;
    RepaintPacer pacer_;
    ContextMenuHandler contextMenu_;
    ReadoutHandler readout_;
    std::optional<float> guideX_;
    qreal zoom_ = 1.0;
    QSize baseSize_;
};

} // namespace forms
