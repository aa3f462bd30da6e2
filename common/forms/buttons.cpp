// Buttons: Click handlers with their control-array index.
#include "buttons.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <vector>

namespace forms {

// Push, check and option buttons built on Qt's own. Push and option buttons connect a lambda to
// Qt's signal and read click_ only when it fires, so a handler can be set after construction and
// an empty one is skipped. Options have no group object: each arrow key collects the group afresh
// from the parent's direct children.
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
        // animateClick() shows the button pressed and emits clicked a moment later, so the handler
        // has not yet run when this function returns.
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
    // Only the style's left edge and size are kept; the top is centred to match the caption. In a
    // box 40 high, a 16-pixel indicator starts at 12.
    indicator.rect = QRect(indicatorRect.left(), (height() - indicatorRect.height()) / 2, indicatorRect.width(),
                           indicatorRect.height());
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

    // QRect::right() is left + width - 1, hence the + 1: an indicator 16 wide at 0 with a spacing
    // of 6 puts the text at 22.
    const int textLeft = indicator.rect.right() + 1 + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    const QRect textRect(textLeft, 0, width() - textLeft, height());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // Measured with the same rectangle and flags as the drawing below, so that the focus frame
    // fits the caption as wrapped.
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
    // toggled also fires for changes made by code. The option losing the selection sends false,
    // which is dropped, and setting an option already selected sends nothing.
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && click_)
            click_(index_);
    });
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        break;
    }
    // Some platforms mark arrow keys with the keypad modifier, so it is masked out; with Shift or
    // Ctrl the key goes to Qt.
    if (step == 0 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    if (OptionButton* next = Neighbour(step)) {
        next->setFocus(Qt::OtherFocusReason);
        next->click();
    }
    // Accepted even without a neighbour, so that the arrow does not travel on to the parent.
    event->accept();
}

OptionButton* OptionButton::Neighbour(int step) const
{
    // Qt would move to the nearest option on screen, which in a group laid
    // out in rows leaves some options unreachable by one arrow and never wraps.
    std::vector<OptionButton*> group;
    for (OptionButton* option : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
        // This option is kept whatever its state, so the search below always finds it.
        if (option == this || (option->isEnabled() && option->isVisibleTo(parentWidget())))
            group.push_back(option);
    }
    std::sort(group.begin(), group.end(), [](const OptionButton* a, const OptionButton* b) { return a->index_ < b->index_; });
    const auto here = std::find(group.begin(), group.end(), this);
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    if (count < 2)
        return nullptr;
    // Adding count keeps the sum from going negative: of three options, Up from the first gives (0
    // - 1 + 3) % 3 = 2, the last.
    const std::ptrdiff_t at = ((here - group.begin()) + step + count) % count;
    return group[static_cast<std::size_t>(at)];
}

} // namespace forms
