// Writes a field as an assistive technology does (AT-SPI's setTextContents
// goes through the widget's accessible editable text): the text changes
// while the focus stays wherever it is, so no LostFocus is raised.
#pragma once

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QWidget>

inline bool WriteAsAssistiveTechnology(QWidget* field, const QString& text)
{
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(field);
    if (!access || !access->editableTextInterface() || !access->textInterface())
        return false;
    access->editableTextInterface()->replaceText(0, access->textInterface()->characterCount(), text);
    return true;
}
