// Helpers for the tests of entries inside a routine's frame: the callees in call order, and a run under
// the saved words (and locals) the routine's head leaves on the stack, checked to return to the caller
// with all of it popped.
#pragma once
#include <gtest/gtest.h>

#include <stdint.h>

#include <vector>

#include "harness/guest_fixture.h"

// The callees the fixture logged, in call order.
inline std::vector<uint32_t> gt_call_order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Runs `entry` under `words` saved words (PR the `pr`-th, the others 0) and the `locals` words below
// them (the first pushed first), and checks the return to the caller with all of it popped.
inline void gt_run_inside(guest_fixture &f, uint32_t entry, int words, int pr,
                          const std::vector<uint32_t> &locals = {}) {
    const uint32_t sp = f.c.r[15];
    for (int i = 0; i < words; ++i) f.push_arg(i == pr ? f.c.pr : 0);
    for (uint32_t v : locals) f.push_arg(v);
    EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(f.c.pr));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
}
// The same with `n` words of 0 below the saved ones.
inline void gt_run_inside_zeros(guest_fixture &f, uint32_t entry, int words, int pr, int n) {
    gt_run_inside(f, entry, words, pr, std::vector<uint32_t>((size_t)n, 0u));
}
