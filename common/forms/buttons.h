// Push buttons, check boxes and option buttons.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <cstdint>
#include <functional>
#include <string>

namespace forms {

class CommandButton : public QPushButton {
    Q_OBJECT

public:
    CommandButton(QWidget* parent, const std::string& caption, std::int16_t index = 0);

    // Clicking takes the focus first, so a field being left raises its
    // LostFocus before this handler runs.
    using ClickHandler = std::function<void(std::int16_t)>;
    void OnClick(ClickHandler handler) { click_ = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::int16_t index_;
    ClickHandler click_;
};

// A check box whose caption wraps within the box, as long captions must.
class CheckBox : public QCheckBox {
    Q_OBJECT

public:
    CheckBox(QWidget* parent, const std::string& caption);

    int Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int value) { setChecked(value == 1); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

// Option buttons that share a parent form one group: exactly one is selected.
class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    OptionButton(QWidget* parent, const std::string& caption, std::int16_t index);

    bool Value() const { return isChecked(); }
    void SetValue(bool value) { setChecked(value); }

    // Raised whenever the option becomes the selected one, by the user or by
    // code.
    using ClickHandler = std::function<void(std::int16_t)>;
    void OnClick(ClickHandler handler) { click_ = std::move(handler); }

protected:
    // Up and Left select the previous option of the group in index order,
    // Down and Right the next one, wrapping at both ends.
    void keyPressEvent(QKeyEvent* event) override;

private:
    OptionButton* Neighbour(int step) const;

    std::int16_t index_;
    ClickHandler click_;
};

} // namespace forms
