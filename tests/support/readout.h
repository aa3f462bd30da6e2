// Reading what leaves a window: the lines of the clipboard's text, and the
// readout that a plot shows with the pointer over it.
#pragma once

#include "forms/picturebox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QToolTip>

namespace readout {

inline QStringList ClipboardLines()
{
    QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // after the last LF
    return lines;
}

// The tooltip with the pointer over the plot at inner x, halfway down; empty
// when none shows.
inline QString At(forms::PictureBox* plot, int x)
{
    const QPoint at(1 + x, plot->height() / 2);
    // Sent straight to the plot: the offscreen platform's cursor does not
    // follow QTest::mouseMove on a scaled screen.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(plot->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(plot, &move);
    QHelpEvent help(QEvent::ToolTip, at, plot->mapToGlobal(at));
    QCoreApplication::sendEvent(plot, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace readout
