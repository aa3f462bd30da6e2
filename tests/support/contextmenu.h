// Opens a control's context menu the way a user does, with a right-click
// delivered to the window (which makes the context-menu event) or with a key
// on the focused control, and answers the menu with a key: a mnemonic or
// Escape. Returns the menu's items, "(off)" after the disabled ones, and
// "still open" when the key did not close the menu.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace contextmenu {

// whileOpen, if given, runs with the menu open, before the key.
inline QStringList Answer(const std::function<void()>& open, Qt::Key key,
                          const std::function<void()>& whileOpen = {})
{
    QStringList items;
    bool opened = false;
    // Runs inside the menu's own event loop, once it shows.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        opened = true;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                items << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
        }
        if (whileOpen)
            whileOpen();
        QTest::keyClick(menu, key);
        // A disabled item's mnemonic leaves the menu open, as on screen.
        if (menu->isVisible()) {
            items << QStringLiteral("still open");
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    });
    open();
    QCoreApplication::processEvents(); // the timer, should no menu have opened
    if (!opened)
        items << QStringLiteral("no menu");
    return items;
}

// A right-click at a point of the control, in the control's coordinates.
inline QStringList RightClick(QWidget* control, QPoint at, Qt::Key key)
{
    QWidget* window = control->window();
    return Answer([&] { QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, control->mapTo(window, at)); },
                  key);
}

inline QStringList RightClick(QWidget* control, Qt::Key key)
{
    return RightClick(control, control->rect().center(), key);
}

// Shift+F10 on the control, which must have the focus.
inline QStringList ShiftF10(QWidget* control, Qt::Key key)
{
    return Answer([&] { QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier); }, key);
}

} // namespace contextmenu
