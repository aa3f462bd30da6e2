// A single-line entry field: one element of the window's control array, with
// the LostFocus event that the range checks hang on.
#pragma once

#include "geometry.h"
#include "repaintpacer.h"

#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <string>

namespace forms {

class Form;

class EntryField : public QLineEdit {
    Q_OBJECT

public:
    EntryField(Form* form, std::int16_t index);

    std::int16_t Index() const { return index_; }

    // Typing and pasting change the text; a drop does not. Setting the text
    // raises no handler. The widget is handed the text when
    // it is next repainted or receives any event, or once the program waits
    // for input again: laying out a line edit's text costs microseconds, and
    // a run may set a counter thousands of times between two frames.
    std::string Text() const;
    void SetText(const std::string& text);

    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    void SetBackColor(Colour colour);

    // Raised whenever the field loses the focus to another control of the
    // window (mouse, Tab, Shift+Tab or code), before the Click of a button
    // that took the focus; not when only a context menu, another window or a
    // message box takes it.
    using LostFocusHandler = std::function<void(std::int16_t)>;
    void OnLostFocus(LostFocusHandler handler) { lostFocus_ = std::move(handler); }

    void Refresh();
    // The clock that paces its repaints (tests let frames pass at once).
    void SetRepaintClock(const RepaintClock& clock) { pacer_.SetClock(clock); }

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ShowText();

    std::string pending_;
    bool textPending_ = false;
    bool showQueued_ = false;
    Form* form_;
    std::int16_t index_;
    LostFocusHandler lostFocus_;
    RepaintPacer pacer_;
};

} // namespace forms
