// The radial burst of the fourth kind's mode 41: one routine, a row per module (written once in
// guest/common/eng_radial_burst.cpp). The return points are the module's own addresses.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

struct eng_burst_kind {
    bool stat_signed;  // the stat byte +268 read signed (a stat of 128 or more turns the bursts inward)
    uint32_t sine_at;  // the stack word of the sine (the cosine in the other one)
    uint32_t ret;      // the routine's address: the base of its return points
};

void eng_radial_burst(sh2_ctx *c, const sh2_reloc *m, const eng_burst_kind &k);
