// The multi-line results box. It keeps the exact text that was set, CR LF line
// ends included, and hands the widget only what it has not shown yet: a table
// that grows by one line per step then costs in proportion to the line, not to
// the whole text, however long the run. While it has the keyboard focus a
// frame just inside its border shows it.
#pragma once

#include "geometry.h"
#include "repaintpacer.h"

#include <QPlainTextEdit>

#include <functional>
#include <string>
#include <string_view>

class QMenu;

namespace forms {

class TextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent);

    const std::string& Text() const { return text_; }
    // Both also serve a repaint that is still pending from a Refresh once a
    // frame has passed.
    void SetText(std::string text);
    // The same as setting the present text followed by more.
    void AppendText(std::string_view more);

    void SetBackColor(Colour colour);
    // Repaints at once, or within a frame of the last paint (see RepaintPacer).
    void Refresh();
    // The clock that paces its repaints (tests let frames pass at once).
    void SetRepaintClock(const RepaintClock& clock) { pacer_.SetClock(clock); }

    // The window's zoom, which the box's own marks follow.
    void SetZoom(qreal zoom) { zoom_ = zoom; }
    qreal Zoom() const { return zoom_; }

    // Hands the widget the text it does not show yet. Runs by itself when a
    // repaint is due and once the program waits for input again.
    void Flush();

    // Adds to the standard menu (Copy, Select All) that a right-click, the
    // Menu key or Shift+F10 opens. From the keyboard it opens at the text
    // cursor while that is in the part shown, else at that part's top-left
    // corner, and the table stays where it is scrolled.
    using ContextMenuHandler = std::function<void(QMenu&)>;
    void OnContextMenu(ContextMenuHandler handler) { contextMenu_ = std::move(handler); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void PaintFocusFrame();
    QPoint KeyboardMenuPoint() const;
    void ScheduleFlush();
    void ServePendingRepaint();
    void RepaintNow();

    std::string text_;
    std::size_t shown_ = 0;     // bytes of text_ that the widget shows
    bool replaced_ = false;     // the widget's text is no prefix of text_
    bool flushQueued_ = false;
    RepaintPacer pacer_;
    ContextMenuHandler contextMenu_;
    qreal zoom_ = 1.0;
};

} // namespace forms
