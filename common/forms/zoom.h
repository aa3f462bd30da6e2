// The zoom of a window, for a projector or a small screen: its steps, and a
// window's controls laid out, lettered and drawn at a step. Each control's
// place and size and every font grow from what the window laid out at 100%,
// and the style's metrics that do not follow the font (check and option
// indicators, scroll bars, frames) grow with them through a proxy style.
// At 100% every control is exactly as it was laid out.
#pragma once

#include "zoomsteps.h"

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QProxyStyle>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

class QWidget;

namespace forms {

// A rectangle of the layout at 100%, at zoom: its edges scaled and rounded,
// so that controls that meet still meet.
QRect ZoomedRect(const QRect& base, qreal zoom);
QSize ZoomedSize(const QSize& base, qreal zoom);
// A font at zoom times its size, fractional sizes kept, for a device of
// that many dots per inch.
QFont ZoomedFont(const QFont& base, qreal zoom, qreal dotsPerInch);

// The style's size metrics times the zoom.
class ZoomStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit ZoomStyle(qreal zoom);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    qreal zoom_;
};

// Sets the controls of a window (its children that are not windows) at a
// zoom, from their places and fonts at 100%, which it notes the first time.
class WindowZoom {
public:
    explicit WindowZoom(QWidget& window);
    ~WindowZoom();

    void Apply(qreal zoom);

private:
    struct Base {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        bool ownFont;
    };
    void NoteBases();

    QWidget& window_;
    QFont windowFont_;
    std::vector<Base> bases_;
    std::unique_ptr<ZoomStyle> style_;
};

} // namespace forms
