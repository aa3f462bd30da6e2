// Zoom steps, the proxy style and the window's controls at a zoom.
#include "zoom.h"

#include "picturebox.h"
#include "textbox.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace forms {

QRect ZoomedRect(const QRect& base, qreal zoom)
{
    const auto edge = [zoom](int v) { return static_cast<int>(std::lround(v * zoom)); };
    const int left = edge(base.left());
    const int top = edge(base.top());
    return QRect(left, top, edge(base.left() + base.width()) - left, edge(base.top() + base.height()) - top);
}

QSize ZoomedSize(const QSize& base, qreal zoom)
{
    return ZoomedRect(QRect(QPoint(), base), zoom).size();
}

QFont ZoomedFont(const QFont& base, qreal zoom, qreal dotsPerInch)
{
    QFont font = base;
    const qreal pixels = base.pixelSize() > 0 ? base.pixelSize() : base.pointSizeF() * dotsPerInch / 72.0;
    if (pixels <= 0 || zoom == 1.0)
        return font;
    // Fonts come in whole pixel sizes, their letters' advances rounded to
    // whole pixels: the size taken is the largest at which texts grow no
    // faster than the zoom, so that none wraps in a box that holds it at
    // 100%.
    static const QString sample = QStringLiteral("Value of C frequency for deme i? [from 0 to 1] (Select, End) "
                                                 "0.0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz");
    const QFontMetricsF at100(base);
    const qreal wide = at100.horizontalAdvance(sample) * zoom;
    const qreal high = at100.lineSpacing() * zoom;
    for (int size = static_cast<int>(std::floor(pixels * zoom)); size > 1; --size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(sample) <= wide && metrics.lineSpacing() <= high)
            break;
    }
    return font;
}

namespace {

// The base style afresh: a proxy owns the style it wraps.
QStyle* BaseStyle()
{
    QStyle* style = QStyleFactory::create(QApplication::style()->name());
    return style ? style : QStyleFactory::create(QStringLiteral("Fusion"));
}

bool Scales(QStyle::PixelMetric metric)
{
    switch (metric) {
    case QStyle::PM_ButtonMargin:
    case QStyle::PM_ButtonDefaultIndicator:
    case QStyle::PM_DefaultFrameWidth:
    case QStyle::PM_SpinBoxFrameWidth:
    case QStyle::PM_ComboBoxFrameWidth:
    case QStyle::PM_ScrollBarExtent:
    case QStyle::PM_ScrollBarSliderMin:
    case QStyle::PM_ScrollView_ScrollBarSpacing:
    case QStyle::PM_ScrollView_ScrollBarOverlap:
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_RadioButtonLabelSpacing:
    case QStyle::PM_FocusFrameVMargin:
    case QStyle::PM_FocusFrameHMargin:
    case QStyle::PM_SmallIconSize:
    case QStyle::PM_ButtonIconSize:
        return true;
    default:
        return false;
    }
}

} // namespace

ZoomStyle::ZoomStyle(qreal zoom)
    : QProxyStyle(BaseStyle())
    , zoom_(zoom)
{
}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    return Scales(metric) ? static_cast<int>(std::lround(base * zoom_)) : base;
}

WindowZoom::WindowZoom(QWidget& window)
    : window_(window)
{
}

WindowZoom::~WindowZoom() = default;

void WindowZoom::NoteBases()
{
    if (!bases_.empty())
        return;
    windowFont_ = window_.font();
    for (QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            bases_.push_back({child, child->geometry(), child->font(), child->testAttribute(Qt::WA_SetFont)});
    }
}

void WindowZoom::Apply(qreal zoom)
{
    NoteBases();
    const qreal dpi = window_.logicalDpiY() > 0 ? window_.logicalDpiY() : 96.0;
    const bool actual = zoom == 1.0;
    std::unique_ptr<ZoomStyle> style = actual ? nullptr : std::make_unique<ZoomStyle>(zoom);
    window_.setFont(actual ? windowFont_ : ZoomedFont(windowFont_, zoom, dpi));
    for (const Base& base : bases_) {
        QWidget* widget = base.widget;
        if (!widget)
            continue;
        widget->setStyle(style.get());
        for (QWidget* inner : widget->findChildren<QWidget*>())
            inner->setStyle(style.get());
        if (auto* plot = qobject_cast<PictureBox*>(widget)) {
            // A plot draws in its own pixels, scaled as a whole: its font
            // stays the one it was laid out with.
            plot->setFont(base.font);
            plot->SetZoom(zoom, base.geometry.size());
        } else if (base.ownFont) {
            widget->setFont(actual ? base.font : ZoomedFont(base.font, zoom, dpi));
        }
        if (auto* table = qobject_cast<TextBox*>(widget))
            table->SetZoom(zoom);
        widget->setGeometry(actual ? base.geometry : ZoomedRect(base.geometry, zoom));
    }
    // The widgets hold the old style until now.
    style_ = std::move(style);
}

} // namespace forms
