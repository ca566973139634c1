// Points of TVS.BIN's listing that lie inside a step of a held routine, at an instruction not known, and
// run that step again from its start (the earlier part of the step only reads, compares or stores what
// it stores again). Such a point must do what the step's start does from the same state: the same calls
// (address, R4, R5 and return point), the same memory outside the stack, the same way out and the same
// preserved registers. The start is an entry of the table, or an earlier entry whose run reaches it
// after `skip` calls that the point does not make.
#pragma once

#include <gtest/gtest.h>
#include <stdint.h>

#include <functional>
#include <vector>

#include "harness/guest_fixture.h"

struct restart_run {
    std::vector<call_rec> calls;
    std::vector<ram_change> ram;
    uint32_t next = 0;
    sh2_ctx c{};
};

// One run of `addr` on a fresh fixture of `m` after `setup`; the stack's bytes are left out of the
// memory it reports.
inline restart_run restart_once(const sh2_module *m, uint32_t addr,
                                const std::function<void(guest_fixture &)> &setup) {
    guest_fixture f(m);
    setup(f);
    restart_run r;
    r.next = f.run_raw(addr);
    r.calls = f.calls;
    for (const ram_change &ch : f.changes())
        if (ch.addr < GT_STACK_TOP - 0x2000u || ch.addr >= GT_STACK_TOP + 0x100u) r.ram.push_back(ch);
    r.c = f.c;
    return r;
}

// The point `entry` against the step's start `start`, each from what `setup` gives it (`at_start` tells
// which of the two is being set up, for the registers only the start's way in sets).
inline void expect_same_as_start(const sh2_module *m, uint32_t entry, uint32_t start, size_t skip,
                                 const std::function<void(guest_fixture &, bool at_start)> &setup) {
    SCOPED_TRACE(testing::Message() << gt_hex(entry) << " against " << gt_hex(start));
    const restart_run a = restart_once(m, entry, [&](guest_fixture &f) { setup(f, false); });
    const restart_run b = restart_once(m, start, [&](guest_fixture &f) { setup(f, true); });
    ASSERT_GE(b.calls.size(), skip);
    ASSERT_EQ(a.calls.size(), b.calls.size() - skip);
    for (size_t i = 0; i < a.calls.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "call " << i);
        const call_rec &x = a.calls[i], &y = b.calls[i + skip];
        EXPECT_EQ(gt_hex(x.addr), gt_hex(y.addr));
        EXPECT_EQ(gt_hex(x.r[4]), gt_hex(y.r[4]));
        EXPECT_EQ(gt_hex(x.r[5]), gt_hex(y.r[5]));
        EXPECT_EQ(gt_hex(x.pr), gt_hex(y.pr));
    }
    ASSERT_EQ(a.ram.size(), b.ram.size());
    for (size_t i = 0; i < a.ram.size(); ++i) {
        EXPECT_EQ(gt_hex(a.ram[i].addr), gt_hex(b.ram[i].addr));
        EXPECT_EQ(a.ram[i].after, b.ram[i].after) << gt_hex(a.ram[i].addr);
    }
    EXPECT_EQ(gt_hex(a.next), gt_hex(b.next));
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(a.c.r[n]), gt_hex(b.c.r[n])) << "R" << n;
}
