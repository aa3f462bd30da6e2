// Records what a control showed at each of its paints, to tell what reached
// the screen while a handler was still running.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class PaintLog : public QObject {
public:
    // shown is asked once each paint of painted is done, so it sees what the
    // paint put on the screen, not what was there before.
    PaintLog(QWidget* painted, std::function<QString()> shown)
        : shown_(std::move(shown))
    {
        painted->installEventFilter(this);
    }

    std::vector<QString> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || delivering_)
            return false;
        // Delivered here, through the other filters (a scroll area paints its
        // viewport from one), while the paint's device is still set up.
        delivering_ = true;
        QCoreApplication::sendEvent(watched, event);
        delivering_ = false;
        paints.push_back(shown_());
        return true;
    }

private:
    std::function<QString()> shown_;
    bool delivering_ = false;
};
