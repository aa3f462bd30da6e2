// HelpWindow: the text, its anchors, its wrapping, the keys (Escape,
// Ctrl+Home, Ctrl+End) and the place beside the main window.
#include "helpwindow.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace forms {

namespace {

// Headings, tables and equations as the texts are written for; Qt's rich
// text knows this much CSS.
const char* const kStyleSheet = R"(
h1 { font-size: x-large; margin-bottom: 6px; }
h2 { font-size: large; margin-top: 18px; margin-bottom: 4px; }
h3 { font-size: medium; margin-top: 12px; margin-bottom: 2px; }
p, li { margin-top: 3px; margin-bottom: 3px; }
th { background-color: #e0ffe0; text-align: left; }
.equation { margin-left: 24px; font-family: serif; font-size: large; }
.note { color: #505050; }
)";

constexpr int kGap = 8; // between the main window and the help, in pixels

// Qt rounds the columns of a table to whole pixels and hands each column's
// rounding on to the next column only, so a table whose columns share out
// its spare width can come out wider than the text, by up to (columns + 1)
// / 4 pixels. The table of the entry fields, whose prompts and meanings
// both wrap, came out a pixel wider at every fourth window width (QUORDA's
// at the default width), which showed a horizontal scroll bar. The text
// wraps this much narrower than the window: enough for the widest table,
// the nine columns of QUORDA's example sets.
constexpr int kTableRounding = 2;

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenExternalLinks(false);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    WrapToViewport();
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    if (!name.adjusted(QUrl::RemoveFragment).isEmpty())
        return;
    QTextBrowser::doSetSource(name, type);
}

void HelpBrowser::WrapToViewport()
{
    const int width = std::max(1, viewport()->width() - kTableRounding);
    if (width != lineWrapColumnOrWidth())
        setLineWrapColumnOrWidth(width);
}

void HelpBrowser::resizeEvent(QResizeEvent* event)
{
    // Also called when the viewport alone changes, as the vertical scroll
    // bar comes or goes.
    WrapToViewport();
    QTextBrowser::resizeEvent(event);
}

void HelpBrowser::keyPressEvent(QKeyEvent* event)
{
    // A read-only browser moves no text cursor by keys and lets these two
    // pass unused.
    const bool start = event->matches(QKeySequence::MoveToStartOfDocument);
    if (start || event->matches(QKeySequence::MoveToEndOfDocument)) {
        moveCursor(start ? QTextCursor::Start : QTextCursor::End);
        QScrollBar* scroll = verticalScrollBar();
        scroll->setValue(start ? scroll->minimum() : scroll->maximum());
        event->accept();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

HelpWindow::HelpWindow(const QString& title, const QString& html)
    : QWidget(nullptr, Qt::Window)
    , browser_(new HelpBrowser(this))
{
    setWindowTitle(title);
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // The browser takes its size before its text: laid out in the few
    // pixels of a browser not yet sized, the text would be scrolled down to
    // keep the text cursor in view, and open a little below its start.
    resize(kHelpSize);
    layout->activate();
    browser_->document()->setDefaultStyleSheet(QString::fromLatin1(kStyleSheet));
    browser_->setHtml(html);
    browser_->setAccessibleName(title);
    setFocusProxy(browser_);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    close->setContext(Qt::WindowShortcut);
    QObject::connect(close, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::Present(const QWidget& main)
{
    if (!placed_) {
        PlaceBeside(main);
        placed_ = true;
    }
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    browser_->setFocus(Qt::ActiveWindowFocusReason);
}

void HelpWindow::PlaceBeside(const QWidget& main)
{
    const QScreen* screen = main.screen();
    if (screen == nullptr)
        return;
    // The frame is not known before the window is first shown: the main
    // window's, drawn by the same window manager, stands in for it.
    const QRect mainFrame = main.frameGeometry();
    const QRect mainClient = main.geometry();
    const QMargins frame(mainClient.left() - mainFrame.left(), mainClient.top() - mainFrame.top(),
                         mainFrame.right() - mainClient.right(), mainFrame.bottom() - mainClient.bottom());
    const QRect place = HelpFramePlacement(mainFrame, screen->availableGeometry(), kHelpSize, frame);
    resize(place.size().shrunkBy(frame));
    move(place.topLeft());
}

QRect HelpFramePlacement(const QRect& mainFrame, const QRect& screen, QSize clientSize, const QMargins& frame)
{
    const int width = std::min(clientSize.width() + frame.left() + frame.right(), screen.width());
    const int height = std::min(clientSize.height() + frame.top() + frame.bottom(), screen.height());
    const int top = std::clamp(mainFrame.top(), screen.top(), screen.top() + screen.height() - height);
    const int right = mainFrame.left() + mainFrame.width() + kGap;
    const int left = mainFrame.left() - kGap - width;
    const int screenEnd = screen.left() + screen.width();
    int x;
    if (right + width <= screenEnd)
        x = right;
    else if (left >= screen.left())
        x = left;
    else if (screenEnd - (mainFrame.left() + mainFrame.width()) >= mainFrame.left() - screen.left())
        x = screenEnd - width;
    else
        x = screen.left();
    return {x, top, width, height};
}

} // namespace forms
