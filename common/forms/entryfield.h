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
public:
    EntryField(Form* form, std::int16_t index);

    std::int16_t Index() const { return index_; }

    // Setting the text raises no handler.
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

    void Refresh() { pacer_.Refresh(this); }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    Form* form_;
    std::int16_t index_;
    LostFocusHandler lostFocus_;
    RepaintPacer pacer_;
};

} // namespace forms
