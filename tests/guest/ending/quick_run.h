// Long runs over many frames: the first call of an entry goes through the fixture's checked run, the
// rest through this one, which skips the RAM snapshot and checks only the return.
#pragma once
#include <gtest/gtest.h>

#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

inline void quick_run(guest_fixture &f, uint32_t addr, bool first) {
    if (first) {
        f.run(addr);
        return;
    }
    f.c.pr = SH2_SENTINEL_PR;
    f.c.r[15] = GT_STACK_TOP;
    sh2_call(&f.c, addr);
    ASSERT_EQ(f.c.next, SH2_SENTINEL_PR) << gt_hex(addr);
}
