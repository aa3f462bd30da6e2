// TextBox: the stored text is the truth; the rows are drawn from it until a
// user or a screen reader needs the document, which then holds it.
#include "textbox.h"

#include "focusframe.h"
#include "menukey.h"
#include "tablerows.h"

#include <QAccessible>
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

#include <algorithm>
#include <memory>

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

// A screen reader that starts reads the document: each box fills it then.
class TextBox::AccessibilityWatch : public QAccessible::ActivationObserver {
public:
    explicit AccessibilityWatch(TextBox& box)
        : box_(box)
        , active_(QAccessible::isActive())
    {
        QAccessible::installActivationObserver(this);
    }
    ~AccessibilityWatch() override { QAccessible::removeActivationObserver(this); }
    AccessibilityWatch(const AccessibilityWatch&) = delete;
    AccessibilityWatch& operator=(const AccessibilityWatch&) = delete;

    void accessibilityActiveChanged(bool active) override
    {
        active_ = active;
        if (active)
            box_.FillDocument();
    }
    // Whether a screen reader runs, as the platform last told.
    bool Active() const { return active_ || QAccessible::isActive(); }

private:
    TextBox& box_;
    bool active_;
};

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
    // The text box pages by its scroll bar through its document, which may
    // be empty: the rows page the same way, whether it holds them or not.
    disconnect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, nullptr);
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int action) { PageRows(action); });
    watch_ = std::make_unique<AccessibilityWatch>(*this);
}

TextBox::~TextBox() = default;

void TextBox::SetText(std::string text)
{
    const std::string& old = lines_.Text();
    const bool keepsShownPart = text.size() >= shown_ && text.compare(0, shown_, old, 0, shown_) == 0;
    const bool extends = text.size() >= old.size() && text.compare(0, old.size(), old) == 0;
    lines_.Assign(std::move(text));
    if (!keepsShownPart) {
        // The document empties when the program next waits; the rows show
        // the new text at once, from their top.
        if (filled_ || shown_ > 0)
            clearPending_ = true;
        filled_ = false;
        shown_ = 0;
    }
    if (!extends) {
        layouts_.Clear();
        if (!filled_) {
            topRow_ = 0;
            rowsAdjusted_ = 0;
        }
    }
    ScheduleFlush();
    ServePendingRepaint();
}

void TextBox::AppendText(std::string_view more)
{
    lines_.Append(more);
    ScheduleFlush();
    ServePendingRepaint();
}

QString TextBox::toPlainText() const
{
    const std::string joined = lines_.Joined(0, lines_.Size());
    return QString::fromUtf8(joined.data(), static_cast<qsizetype>(joined.size()));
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
        return;
    }
    // The scroll bar must stand before the rows are painted: changed while
    // the window paints, it is painted again at the next event.
    if (!filled_ && rowsAdjusted_ != lines_.Count())
        AdjustRows();
    ScheduleFlush();
    viewport()->update();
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

template <class Run>
void TextBox::KeepingRows(Run run)
{
    if (filled_) {
        run();
        return;
    }
    const bool keeping = keepingRows_;
    keepingRows_ = true;
    run();
    keepingRows_ = keeping;
    rowsAdjusted_ = 0;
    AdjustRows();
}

void TextBox::AdjustRows()
{
    if (filled_ || keepingRows_)
        return;
    const auto rows = static_cast<int>(lines_.Count());
    QScrollBar* bar = verticalScrollBar();
    RowScrolling scrolling;
    const qreal margin = document()->documentMargin();
    if (isVisible()) {
        scrolling = RowScrollRange(rows, RowHeight(), margin, viewport()->height());
    } else {
        // As the text box counts before it is shown.
        const int spacing = fontMetrics().lineSpacing();
        scrolling = {std::max(0, rows - 1), spacing != 0 ? viewport()->height() / spacing : 0};
    }
    const bool keeping = keepingRows_;
    keepingRows_ = true;
    bar->setRange(0, scrolling.maximum);
    bar->setPageStep(scrolling.page);
    topRow_ = std::clamp(topRow_, 0, scrolling.maximum);
    bar->setValue(topRow_);
    keepingRows_ = keeping;
    rowsAdjusted_ = lines_.Count();
}

qreal TextBox::RowHeight()
{
    if (rowHeight_ < 0)
        rowHeight_ = forms::RowHeight(font(), viewport());
    return rowHeight_;
}

void TextBox::ForgetLayouts()
{
    layouts_.Clear();
    rowHeight_ = -1;
}

void TextBox::PageRows(int action)
{
    // As the text box pages by its scroll bar, the text cursor left where
    // it is: down to the first row that the page shows only in part (at the
    // end, a page step), up to the first row whose top lies in the page
    // above.
    const auto rows = static_cast<int>(lines_.Count());
    const int first = verticalScrollBar()->value();
    const qreal height = RowHeight();
    const qreal margin = document()->documentMargin();
    const auto blockHeight = [&](int row) { return height + (row == rows - 1 ? margin : 0); };
    const qreal visibleTop = -RowTop(first, first, height, margin);
    const qreal visibleBottom = visibleTop + viewport()->height();
    int top = first;
    if (action == QAbstractSlider::SliderPageStepAdd) {
        qreal h = 0;
        while (h + blockHeight(top) <= visibleBottom) {
            if (top + 1 >= rows)
                return;
            h += blockHeight(top);
            ++top;
        }
    } else if (action == QAbstractSlider::SliderPageStepSub) {
        const qreal pageTop = visibleTop - viewport()->height();
        qreal h = 0;
        while (h >= pageTop && top > 0) {
            --top;
            h -= blockHeight(top);
        }
        if (h < pageTop && top + 1 != first)
            ++top;
    } else {
        return;
    }
    verticalScrollBar()->setValue(top);
}

void TextBox::paintEvent(QPaintEvent* event)
{
    pacer_.Painted();
    // A repaint of another control paints this one too when it is waiting
    // for an update: it must show the text as it stands then.
    Flush();
    if (filled_) {
        QPlainTextEdit::paintEvent(event);
    } else {
        if (viewport()->width() != layoutWidth_) {
            layouts_.Clear();
            layoutWidth_ = viewport()->width();
        }
        QPainter painter(viewport());
        painter.setPen(palette().text().color());
        PaintRows(painter, lines_, topRow_, RowHeight(), layouts_, font(), viewport(), document()->documentMargin(),
                  viewport()->rect(), event->rect());
    }
    PaintFocusFrame();
}

void TextBox::PaintFocusFrame()
{
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    DrawFocusFrame(painter, QRectF(viewport()->rect()), palette(), kFocusFrameWidth * zoom_);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    FillDocument();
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
    if (!filled_) {
        if (!keepingRows_)
            topRow_ = verticalScrollBar()->value();
        viewport()->update();
        return;
    }
    QPlainTextEdit::scrollContentsBy(dx, dy);
    // Qt moves the pixels already shown and paints only the strip scrolled
    // in: the focus frame would move with the text and leave its old edges
    // in the middle of the table.
    if (hasFocus())
        viewport()->update();
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    KeepingRows([&] { QPlainTextEdit::resizeEvent(event); });
}

void TextBox::showEvent(QShowEvent* event)
{
    KeepingRows([&] { QPlainTextEdit::showEvent(event); });
}

void TextBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        ForgetLayouts();
    KeepingRows([&] { QPlainTextEdit::changeEvent(event); });
}

void TextBox::ScheduleFlush()
{
    if (flushQueued_)
        return;
    flushQueued_ = true;
    QTimer::singleShot(0, this, [this] { Flush(); });
}

void TextBox::ClearReplacedDocument()
{
    if (!clearPending_)
        return;
    clearPending_ = false;
    KeepingRows([this] { document()->clear(); });
}

void TextBox::Flush()
{
    flushQueued_ = false;
    ClearReplacedDocument();
    if (!filled_) {
        if (watch_->Active()) {
            FillDocument();
            return;
        }
        if (rowsAdjusted_ != lines_.Count())
            AdjustRows();
        return;
    }
    const std::string& text = lines_.Text();
    if (shown_ == text.size())
        return;
    // A CR at the very end may be the first half of a line end still to come.
    std::size_t end = text.size();
    if (text[end - 1] == '\r')
        --end;
    if (end <= shown_)
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(DisplayText(std::string_view(text).substr(shown_, end - shown_)));
    shown_ = end;
}

void TextBox::FillDocument()
{
    if (filled_)
        return;
    ClearReplacedDocument();
    AdjustRows();
    const int top = topRow_;
    filled_ = true;
    shown_ = 0;
    // Handed over as a run's lines are, at the end of the empty document:
    // the text cursor, at the same place, moves on with them to the end.
    Flush();
    verticalScrollBar()->setValue(top);
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    FillDocument(); // selection works on the text as it stands
    if (event->button() == Qt::LeftButton)
        setFocus(Qt::MouseFocusReason);
    QPlainTextEdit::mousePressEvent(event);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    FillDocument();
    QPlainTextEdit::mouseDoubleClickEvent(event);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    FillDocument(); // Select All and Copy take the text as it stands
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
    FillDocument();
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
