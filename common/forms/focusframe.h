// The frame that a plot or a results table draws just inside its border
// while it has the keyboard focus, so that a keyboard user sees which of
// them the Menu key, the arrows or Tab act on.
#pragma once

#include <QRectF>

class QPainter;
class QPalette;

namespace forms {

// How deep the frame is, in logical pixels, on a control drawn at its own
// size.
constexpr qreal kFocusFrameWidth = 2.0;

// Fills a frame `width` deep just inside `rect`, in the palette's highlight
// colour and in the painter's current coordinates: a caller that scales its
// drawing scales the width with it.
void DrawFocusFrame(QPainter& painter, const QRectF& rect, const QPalette& palette, qreal width);

} // namespace forms
