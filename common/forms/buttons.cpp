// Buttons: Click handlers with their control-array index.
#include "buttons.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace forms {

CommandButton::CommandButton(QWidget* parent, const std::string& caption, std::int16_t index)
    : QPushButton(QString::fromStdString(caption), parent)
    , index_(index)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (click_)
            click_(index_);
    });
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the focus, as on the system's own
    // dialog buttons.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

CheckBox::CheckBox(QWidget* parent, const std::string& caption)
    : QCheckBox(QString::fromStdString(caption), parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void CheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    QStyleOptionButton indicator = option;
    const QRect indicatorRect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    indicator.rect = QRect(indicatorRect.left(), (height() - indicatorRect.height()) / 2, indicatorRect.width(),
                           indicatorRect.height());
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

    const int textLeft = indicator.rect.right() + 1 + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    const QRect textRect(textLeft, 0, width() - textLeft, height());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QRect used = painter.boundingRect(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = used.adjusted(-1, 0, 1, 0).intersected(rect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool CheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

OptionButton::OptionButton(QWidget* parent, const std::string& caption, std::int16_t index)
    : QRadioButton(QString::fromStdString(caption), parent)
    , index_(index)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && click_)
            click_(index_);
    });
}

} // namespace forms
