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
#include "repaintpacer.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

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

// An earlier run's curve, drawn dashed under the current drawing.
struct LayerCurve {
    std::vector<QPointF> points; // inner coordinates, as Line takes them
    Colour colour; // the colour of the same curve in the current drawing
    std::string label; // in small type near the curve's right end
};

class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent);

    // Inner size in pixels, inside the one-pixel border.
    float ScaleWidth() const;
    float ScaleHeight() const;

    void Cls();

    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void SetCurrentX(float x) { currentX_ = x; }
    void SetCurrentY(float y) { currentY_ = y; }

    Colour ForeColor() const { return foreColor_; }
    void SetForeColor(Colour colour) { foreColor_ = colour; }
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
    // The colour a layer curve is drawn in: its own, halfway to the
    // background, so that the current drawing always stands out.
    Colour LayerColour(const LayerCurve& curve) const { return HalfwayColour(curve.colour, backColor_); }
    // Where the layer's labels stand, in inner coordinates, by curve (an
    // empty rectangle for a curve without a label): no two overlap.
    const std::vector<QRectF>& LayerLabels() const { return layerLabels_; }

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
    void PlaceLayerLabels();
    void DrawLayer(QPainter& painter) const;
    QFont LabelFont() const;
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
    std::vector<QRectF> layerLabels_;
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
};

} // namespace forms
