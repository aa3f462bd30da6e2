// The keys that open a control's context menu from the keyboard: the Menu
// key and Shift+F10, as in every desktop program.
#pragma once

#include <QKeyEvent>

namespace forms {

inline bool IsContextMenuKey(const QKeyEvent* event)
{
    return (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier)
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
}

} // namespace forms
