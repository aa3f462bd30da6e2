// A label: a caption wrapped within its width, colours, alignment, border.
#pragma once

#include "geometry.h"

#include <QLabel>

#include <string>

namespace forms {

class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    void SetBackColor(Colour colour);
    void SetForeColor(Colour colour);
    void SetCentred(bool centred);
    void SetBorder(bool singleLine);
};

} // namespace forms
