// The multi-line results box. It keeps the exact text that was set, CR LF line
// ends included, in one buffer with an index of its lines, and draws only the
// rows in view, as Qt's plain text box draws them: a run's table costs what
// its visible rows cost, however long the run. Qt's text document, which
// carries the caret, the selection, the keys and what a screen reader reads,
// is filled only when a user comes to the table (the focus, a click, a key,
// a menu) or a screen reader is running; a new run empties it again. While it
// has the keyboard focus a frame just inside its border shows it.
#pragma once

#include "geometry.h"
#include "repaintpacer.h"
#include "tablerows.h"

#include "textlines.h"

#include <QPlainTextEdit>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QMenu;

namespace forms {

class TextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent);
    ~TextBox() override;

    const std::string& Text() const { return lines_.Text(); }
    // Both also serve a repaint that is still pending from a Refresh once a
    // frame has passed.
    void SetText(std::string text);
    // The same as setting the present text followed by more.
    void AppendText(std::string_view more);

    // The lines as the box shows them, joined by LF (a CR at the very end
    // held back), whether or not its document holds them yet.
    QString toPlainText() const;
    const TextLines& Lines() const { return lines_; }

    void SetBackColor(Colour colour);
    // Repaints at once, or within a frame of the last paint (see RepaintPacer).
    void Refresh();
    // The clock that paces its repaints (tests let frames pass at once).
    void SetRepaintClock(const RepaintClock& clock) { pacer_.SetClock(clock); }

    // The window's zoom, which the box's own marks follow.
    void SetZoom(qreal zoom) { zoom_ = zoom; }
    qreal Zoom() const { return zoom_; }

    // Brings the box up to its text: the scroll bar, and the document while
    // it is filled. Runs by itself when a repaint is due and once the
    // program waits for input again.
    void Flush();
    // Fills the document with the text, the table scrolled where it was and
    // the text cursor at its end, where handing it the run's lines leaves
    // it; true while the document holds the text.
    void FillDocument();
    bool DocumentFilled() const { return filled_; }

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
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class AccessibilityWatch;

    void PaintFocusFrame();
    QPoint KeyboardMenuPoint() const;
    void ScheduleFlush();
    // Empties the document of a text that was replaced while it held it.
    void ClearReplacedDocument();
    void ServePendingRepaint();
    void RepaintNow();
    // The scroll bar of the rows while the document is empty.
    void AdjustRows();
    void PageRows(int action);
    qreal RowHeight();
    // The rows' layouts and height go with the text, font or width they
    // were made for.
    void ForgetLayouts();
    // Runs what the text box does on its own (laying out its empty document,
    // which resets its scroll bar), keeping the rows' scrolling.
    template <class Run>
    void KeepingRows(Run run);

    TextLines lines_;
    std::size_t shown_ = 0;   // bytes of the text that the document holds
    bool filled_ = false;     // the document holds the text up to shown_
    bool clearPending_ = false; // the document still holds a replaced text
    int topRow_ = 0;          // the first row shown while the document is empty
    bool keepingRows_ = false;
    std::size_t rowsAdjusted_ = 0; // the rows the scroll bar was last set for
    bool flushQueued_ = false;
    RepaintPacer pacer_;
    ContextMenuHandler contextMenu_;
    qreal zoom_ = 1.0;
    RowLayouts layouts_;
    qreal rowHeight_ = -1;
    int layoutWidth_ = -1;
    std::unique_ptr<AccessibilityWatch> watch_;
};

} // namespace forms
