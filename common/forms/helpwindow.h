// The program's help: a top-level window of read-only rich text that the
// user keeps open beside the main window. Links move within the text only.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QTextBrowser>
#include <QWidget>

namespace forms {

// The browser of the help: a link that names anything but an anchor of the
// text it shows is ignored, so no click can blank the help by loading a file
// or hand a page to another program. The text wraps to the window's width
// with no horizontal scroll bar, and Ctrl+Home and Ctrl+End go to its start
// and end.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget* parent);

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void WrapToViewport();
};

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    HelpWindow(const QString& title, const QString& html);

    QTextBrowser* Browser() const { return browser_; }

    // Shows the window, beside `main` the first time, raises it and gives it
    // the keyboard focus.
    void Present(const QWidget& main);

private:
    void PlaceBeside(const QWidget& main);

    HelpBrowser* browser_;
    bool placed_ = false;
};

// The help window's default client size, in logical pixels.
constexpr QSize kHelpSize{640, 720};

// Where the help window's frame goes: beside the main window's frame, on the
// right when it fits there, else on the left, else against the screen edge
// on the side with more room; never taller or wider than the screen.
// `frame` is the window frame's thickness around the client area.
QRect HelpFramePlacement(const QRect& mainFrame, const QRect& screen, QSize clientSize, const QMargins& frame);

} // namespace forms
