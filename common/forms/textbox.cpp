// TextBox: the stored text is the truth; the widget shows one line per CR LF.
#include "textbox.h"

#include "focusframe.h"
#include "menukey.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace forms {

namespace {

QString DisplayText(std::string_view text)
{
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        lines.push_back(text[i]);
    }
    return QString::fromUtf8(lines.data(), static_cast<qsizetype>(lines.size()));
}

} // namespace

TextBox::TextBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    // Tab reaches the box and a left click gives it the focus
    // (mousePressEvent); a right click must not, so that opening its menu
    // leaves the field being edited as it is.
    setFocusPolicy(Qt::TabFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TextBox::SetText(std::string text)
{
    const bool keepsShownPart = text.compare(0, shown_, text_, 0, shown_) == 0 && text.size() >= shown_;
    text_ = std::move(text);
    if (!keepsShownPart)
        replaced_ = true;
    ScheduleFlush();
    ServePendingRepaint();
}

void TextBox::AppendText(std::string_view more)
{
    text_.append(more);
    ScheduleFlush();
    ServePendingRepaint();
}

void TextBox::SetBackColor(Colour colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::All, QPalette::Base, ToQColor(colour));
    setPalette(colours);
}

void TextBox::Refresh()
{
    if (pacer_.Request()) {
        RepaintNow();
    } else {
        ScheduleFlush();
        viewport()->update();
    }
}

void TextBox::ServePendingRepaint()
{
    if (pacer_.PendingDue())
        RepaintNow();
}

void TextBox::RepaintNow()
{
    Flush();
    viewport()->repaint();
}

void TextBox::paintEvent(QPaintEvent* event)
{
    pacer_.Painted();
    if (replaced_ && text_.empty()) {
        // Just emptied: shown empty at once, while the emptying of the
        // document itself (the better part of a millisecond after a long
        // run) waits for the flush once the program waits for input.
        {
            QPainter painter(viewport());
            painter.fillRect(event->rect(), palette().color(QPalette::Base));
        }
        PaintFocusFrame();
        return;
    }
    // A repaint of another control paints this one too when it is waiting
    // for an update: it must show the text as it stands then.
    Flush();
    QPlainTextEdit::paintEvent(event);
    PaintFocusFrame();
}

void TextBox::PaintFocusFrame()
{
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    DrawFocusFrame(painter, QRectF(viewport()->rect()), palette(), kFocusFrameWidth);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    viewport()->update();
    QPlainTextEdit::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    viewport()->update();
    QPlainTextEdit::focusOutEvent(event);
}

void TextBox::scrollContentsBy(int dx, int dy)
{
    QPlainTextEdit::scrollContentsBy(dx, dy);
    // Qt moves the pixels already shown and paints only the strip scrolled
    // in: the focus frame would move with the text and leave its old edges
    // in the middle of the table.
    if (hasFocus())
        viewport()->update();
}

void TextBox::ScheduleFlush()
{
    if (flushQueued_)
        return;
    flushQueued_ = true;
    QTimer::singleShot(0, this, [this] { Flush(); });
}

void TextBox::Flush()
{
    flushQueued_ = false;
    if (replaced_) {
        replaced_ = false;
        shown_ = 0;
        document()->clear();
    }
    if (shown_ == text_.size())
        return;
    // A CR at the very end may be the first half of a line end still to come.
    std::size_t end = text_.size();
    if (text_[end - 1] == '\r')
        --end;
    if (end <= shown_)
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(DisplayText(std::string_view(text_).substr(shown_, end - shown_)));
    shown_ = end;
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    Flush(); // selection works on the text as it stands
    if (event->button() == Qt::LeftButton)
        setFocus(Qt::MouseFocusReason);
    QPlainTextEdit::mousePressEvent(event);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    Flush(); // Select All and Copy take the text as it stands
    if (!IsContextMenuKey(event)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Placed by contextMenuEvent, as a menu asked for from the keyboard.
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    contextMenuEvent(&menuEvent);
    event->accept();
}

bool TextBox::event(QEvent* event)
{
    // QPlainTextEdit scrolls its text cursor into view before it opens a
    // menu asked for from the keyboard, which is how the X11 platform hands
    // on the Menu key. A run leaves the cursor at the end of the table,
    // thousands of lines below the part being read: the table would jump
    // there.
    if (event->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        contextMenuEvent(static_cast<QContextMenuEvent*>(event));
        return true;
    }
    return QPlainTextEdit::event(event);
}

QPoint TextBox::KeyboardMenuPoint() const
{
    const QPoint cursor = cursorRect().center();
    if (viewport()->rect().contains(cursor))
        return cursor;
    return viewport()->rect().topLeft();
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    Flush();
    // Both points are the viewport's: a right-click reaches the box through
    // its viewport.
    const bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    const QPoint at = fromKeyboard ? KeyboardMenuPoint() : event->pos();
    QMenu* const menu = createStandardContextMenu(at);
    if (contextMenu_) {
        menu->addSeparator();
        contextMenu_(*menu);
    }
    menu->exec(fromKeyboard ? viewport()->mapToGlobal(at) : event->globalPos());
    delete menu;
    event->accept();
}

} // namespace forms
