// Paces the explicit repaints of one control to one per display frame. A run
// may ask a control to repaint thousands of times a second; a screen shows
// about 60 frames. A request that comes within a frame of the last paint is
// kept pending: the next call into the control after the frame has passed
// serves it (the run never returns to the event loop, so nothing else would
// before the run ends), and the event loop serves it once the run returns.
#pragma once

#include <QtGlobal>

#include <ctime>

namespace forms {

// A clock in milliseconds. The pacer reads the system's monotonic clock
// unless it is given another, as tests do to let a frame pass at once.
class RepaintClock {
public:
    virtual ~RepaintClock() = default;
    virtual qint64 Milliseconds() const = 0;
};

class RepaintPacer {
public:
    static constexpr qint64 kFrameMilliseconds = 16;

    RepaintPacer();

    // From now on the pacer reads this clock, which must outlive it; its
    // readings are exact, so a frame is due after exactly a frame.
    void SetClock(const RepaintClock& clock);

    bool FrameDue() const { return !painted_ || Now() - lastPaint_ >= due_; }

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
        painted_ = true;
        lastPaint_ = Now();
    }

private:
    // Milliseconds on a monotonic clock. The clock is read at every call
    // into a control during a run, several times a step: the coarse clock
    // costs a fifth of the precise one, and its resolution (a few
    // milliseconds) is small beside a frame.
    qint64 Now() const
    {
        if (clock_)
            return clock_->Milliseconds();
        timespec now;
        clock_gettime(systemClock_, &now);
        return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    }

    const RepaintClock* clock_ = nullptr; // none: the system's clock
    clockid_t systemClock_;
    qint64 due_;  // a frame, plus the clock's resolution: never a repaint sooner than a frame
    qint64 lastPaint_ = 0;
    bool painted_ = false;
    bool pending_ = false;
};

} // namespace forms
