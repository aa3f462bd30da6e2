// Label: plain text only, so that a caption can never be read as markup.
#include "label.h"

namespace forms {

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

std::string Label::Caption() const
{
    return text().toStdString();
}

void Label::SetCaption(const std::string& caption)
{
    // A run sets the axis ends to what they already show: that must not lay
    // the caption out again.
    const QString text = QString::fromStdString(caption);
    if (text != this->text())
        setText(text);
}

void Label::SetBackColor(Colour colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::All, QPalette::Window, ToQColor(colour));
    setPalette(colours);
    setAutoFillBackground(true);
}

void Label::SetForeColor(Colour colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::All, QPalette::WindowText, ToQColor(colour));
    setPalette(colours);
}

void Label::SetCentred(bool centred)
{
    setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
}

void Label::SetBorder(bool singleLine)
{
    setFrameStyle(singleLine ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

} // namespace forms
