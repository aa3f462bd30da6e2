// EntryField: text as UTF-8, background colour, LostFocus, and no drops.
#include "entryfield.h"

#include "form.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QTimer>

namespace forms {

EntryField::EntryField(Form* form, std::int16_t index)
    : QLineEdit(form)
    , form_(form)
    , index_(index)
{
    setFocusPolicy(Qt::StrongFocus);
    // A drop changes the text without the focus ever leaving the field, so
    // the range check would never see it. Fields take typing and pasting.
    setAcceptDrops(false);
}

std::string EntryField::Text() const
{
    return textPending_ ? pending_ : text().toStdString();
}

void EntryField::SetText(const std::string& text)
{
    // The range checks set every field, changed or not: an unchanged text
    // costs no deferred hand-over.
    if (text == Text())
        return;
    pending_ = text;
    textPending_ = true;
    if (pacer_.PendingDue()) {
        ShowText();
        repaint();
        return;
    }
    if (showQueued_)
        return;
    showQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        showQueued_ = false;
        ShowText();
    });
}

void EntryField::ShowText()
{
    if (!textPending_)
        return;
    textPending_ = false;
    const QString value = QString::fromStdString(pending_);
    if (value != text())
        setText(value);
}

void EntryField::Refresh()
{
    if (pacer_.Request()) {
        ShowText();
        repaint();
    } else {
        update();
    }
}

void EntryField::paintEvent(QPaintEvent* event)
{
    pacer_.Painted();
    QLineEdit::paintEvent(event);
}

// Ignored even when delivered directly: no route may drop text in.
void EntryField::dragEnterEvent(QDragEnterEvent* event)
{
    event->ignore();
}

void EntryField::dragMoveEvent(QDragMoveEvent* event)
{
    event->ignore();
}

void EntryField::dropEvent(QDropEvent* event)
{
    event->ignore();
}

bool EntryField::event(QEvent* event)
{
    // Keys, clicks, focus and paint all see the text last set.
    ShowText();
    return QLineEdit::event(event);
}

void EntryField::SetBackColor(Colour colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::All, QPalette::Base, ToQColor(colour));
    setPalette(colours);
}

void EntryField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    if (lostFocus_)
        form_->RunFocusHandler([this] { lostFocus_(index_); });
}

} // namespace forms
