// Frame pacing to 60 Hz against an absolute deadline.
#pragma once
#include <stdint.h>

constexpr uint64_t BV_FRAME_NS = 16666666;    // one frame
constexpr uint64_t BV_PACE_STALL_FRAMES = 3;  // later than this many frames: start counting afresh

struct bv_pace {
    uint64_t period;
    uint64_t deadline;  // when the current frame should end
    int started;
    uint64_t resyncs;  // times the deadline was reset after a stall
};
void bv_pace_init(bv_pace *p, uint64_t period);
// Called when a frame's work is done at time now: returns the time to sleep until (now or earlier means
// no sleep). Deadlines advance by exactly one period; a frame more than BV_PACE_STALL_FRAMES periods
// late resets them to now, so a stall is not made up for with a burst of unpaced frames.
uint64_t bv_pace_next(bv_pace *p, uint64_t now);
