// EntryField: text as UTF-8, background colour, and LostFocus.
#include "entryfield.h"

#include "form.h"

#include <QFocusEvent>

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
    return text().toStdString();
}

void EntryField::SetText(const std::string& text)
{
    const QString value = QString::fromStdString(text);
    if (value != this->text())
        setText(value);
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
