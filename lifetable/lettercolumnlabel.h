// A label one character wide whose caption, letters separated by blanks,
// reads one letter per line from top to bottom.
#pragma once

#include "forms/label.h"

namespace lifetable {

class LetterColumnLabel : public forms::Label {
    Q_OBJECT

public:
    explicit LetterColumnLabel(QWidget* parent);

protected:
    // Qt's line breaking keeps a leading blank on one line with the first
    // letter, two characters in a box one wide: the letter would be cut off.
    // Every blank ends a line here instead, a leading one included, as the
    // caption's wrapping within its width does.
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lifetable
