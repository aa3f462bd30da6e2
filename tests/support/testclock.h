// A clock for paced repaints that moves only when a test moves it, so that a
// test lets a frame pass at once instead of sleeping through it.
#pragma once

#include "forms/repaintpacer.h"

class TestClock : public forms::RepaintClock {
public:
    qint64 Milliseconds() const override { return now_; }
    void Advance(qint64 milliseconds) { now_ += milliseconds; }
    void AdvanceFrames(int frames) { now_ += frames * forms::RepaintPacer::kFrameMilliseconds; }

private:
    qint64 now_ = 1000000;
};
