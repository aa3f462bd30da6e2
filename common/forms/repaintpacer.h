// Coalesces explicit repaints to one per display frame. A run may ask a
// control to repaint thousands of times a second; a screen shows about 60
// frames, so the requests in between are served by one deferred update,
// which also puts the last state on the screen once the run returns.
#pragma once

#include <QElapsedTimer>
#include <QRect>
#include <QWidget>

namespace forms {

class RepaintPacer {
public:
    static constexpr qint64 kFrameMilliseconds = 16;

    // Repaints now when a frame has passed since the last repaint; otherwise
    // leaves an update queued, which the event loop serves after the handler.
    void Refresh(QWidget* widget)
    {
        if (!clock_.isValid() || clock_.elapsed() >= kFrameMilliseconds) {
            widget->repaint();
            clock_.start();
        } else {
            widget->update();
        }
    }

    bool FrameDue() const { return !clock_.isValid() || clock_.elapsed() >= kFrameMilliseconds; }
    void Restart() { clock_.start(); }

private:
    QElapsedTimer clock_;
};

} // namespace forms
