#include "host/bv_pace.h"

void bv_pace_init(bv_pace *p, uint64_t period) {
    p->period = period;
    p->deadline = 0;
    p->started = 0;
    p->resyncs = 0;
}

uint64_t bv_pace_next(bv_pace *p, uint64_t now) {
    if (!p->started) {
        // The first frame has no start to measure from: it ends now and sets the beat.
        p->started = 1;
        p->deadline = now;
        return now;
    }
    p->deadline += p->period;
    if (now > p->deadline && now - p->deadline > BV_PACE_STALL_FRAMES * p->period) {
        p->deadline = now;
        ++p->resyncs;
    }
    return p->deadline;
}
