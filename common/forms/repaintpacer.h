// Paces the explicit repaints of one control to one per display frame. A run
// may ask a control to repaint thousands of times a second; a screen shows
// about 60 frames. A request that comes within a frame of the last paint is
// kept pending: the next call into the control after the frame has passed
// serves it (the run never returns to the event loop, so nothing else would
// before the run ends), and the event loop serves it once the run returns.
#pragma once

#include <QElapsedTimer>

namespace forms {

class RepaintPacer {
public:
    static constexpr qint64 kFrameMilliseconds = 16;

    bool FrameDue() const { return !clock_.isValid() || clock_.elapsed() >= kFrameMilliseconds; }

    // A repaint is asked for. True when the control is to repaint at once;
    // otherwise the request stays pending.
    bool Request()
    {
        if (FrameDue())
            return true;
        pending_ = true;
        return false;
    }

    // True when a pending request's frame has come. Asked by every call that
    // changes what the control shows, so it must stay cheap.
    bool PendingDue() const { return pending_ && FrameDue(); }

    // Called at every paint of the control, whatever caused it.
    void Painted()
    {
        pending_ = false;
        clock_.start();
    }

private:
    QElapsedTimer clock_;
    bool pending_ = false;
};

} // namespace forms
