// EntryField: text as UTF-8, background colour, and LostFocus.
#include "entryfield.h"

#include "form.h"

#include <QFocusEvent>
#include <QTimer>

namespace forms {

EntryField::EntryField(Form* form, std::int16_t index)
    : QLineEdit(form)
    , form_(form)
    , index_(index)
{
    setFocusPolicy(Qt::StrongFocus);
}

std::string EntryField::Text() const
{
    return textPending_ ? pending_ : text().toStdString();
}

void EntryField::SetText(const std::string& text)
{
    pending_ = text;
    textPending_ = true;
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
    if (pacer_.FrameDue())
        ShowText();
    pacer_.Refresh(this);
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
