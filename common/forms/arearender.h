// A part of a window drawn afresh into an image, for copies that stay sharp
// when pasted into a document: controls are rendered at the image's
// resolution, and plots are painted again from their records rather than
// scaled from what the screen shows.
#pragma once

#include <QImage>
#include <QRect>

class QWidget;

namespace forms {

// The area (in the window's coordinates) of window and the controls in it,
// at the given device pixel ratio: the image has area's size times ratio.
QImage RenderArea(QWidget* window, const QRect& area, qreal ratio);

// The ratio a copy is drawn at: the screen's, and never below 2.
qreal CopyPixelRatio(const QWidget* window);

} // namespace forms
