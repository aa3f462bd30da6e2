// A part of a window drawn afresh, for copies and files that stay sharp in a
// document: controls are rendered at the painter's resolution, and plots are
// painted again from their records rather than scaled from what the screen
// shows.
#pragma once

#include <QImage>
#include <QRect>

class QPainter;
class QWidget;

namespace forms {

// The area (in the window's coordinates) of window and the controls in it,
// then every visible plot's face over its place, into any painter: an image,
// an SVG or PDF document, a printer. The painter's origin is the area's
// top-left corner, and its transformation scales the whole.
void PaintArea(QPainter& painter, QWidget* window, const QRect& area);

// The same into an image at the given device pixel ratio: the image has
// area's size times ratio.
QImage RenderArea(QWidget* window, const QRect& area, qreal ratio);

// The ratio a copy is drawn at: twice the screen's.
qreal CopyPixelRatio(const QWidget* window);

} // namespace forms
