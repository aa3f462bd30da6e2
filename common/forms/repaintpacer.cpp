// RepaintPacer: the choice of clock.
#include "repaintpacer.h"

namespace forms {

namespace {
// Coarser than this, the pacing itself would show.
constexpr long kCoarsestResolutionNanoseconds = 5000000;
} // namespace

RepaintPacer::RepaintPacer()
    : systemClock_(CLOCK_MONOTONIC)
    , due_(kFrameMilliseconds)
{
#ifdef CLOCK_MONOTONIC_COARSE
    timespec resolution;
    if (clock_getres(CLOCK_MONOTONIC_COARSE, &resolution) == 0 && resolution.tv_sec == 0
        && resolution.tv_nsec <= kCoarsestResolutionNanoseconds) {
        systemClock_ = CLOCK_MONOTONIC_COARSE;
        // Two readings can be a whole tick apart for any span shorter than a
        // tick more than they show.
        due_ = kFrameMilliseconds + (resolution.tv_nsec + 999999) / 1000000;
    }
#endif
}

void RepaintPacer::SetClock(const RepaintClock& clock)
{
    clock_ = &clock;
    due_ = kFrameMilliseconds;
    painted_ = false;
}

} // namespace forms
