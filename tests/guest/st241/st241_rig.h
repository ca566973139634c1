// Shared set-up of ST241's tests: the kernel's run-time routines answered as the kernel computes them,
// and the calls made to one address.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"

// The run-time division and remainder of the kernel.
inline void st241_runtime(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

// The calls to `addr`, in order, with the registers they were entered with.
inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// Distinct words for the saves of a frame pushed before an inner entry.
constexpr uint32_t W14 = 0x0600E00Eu, W13 = 0x0600E00Du, W12 = 0x0600E00Cu, W11 = 0x0600E00Bu,
                   W9 = 0x0600E009u, WPR = 0x06001230u;

// Enters `addr` inside its routine with the frame's words pushed as the routine pushed them (`frame`, in
// push order, PR's word last but for `locals` more bytes below it) and runs it; checks that the frame is
// popped and that it returns to the frame's PR word.
inline void st241_enter_inside(guest_fixture &f, uint32_t addr, std::vector<uint32_t> frame,
                               uint32_t locals = 0) {
    for (uint32_t v : frame) f.push_arg(v);
    f.c.r[15] -= locals;
    EXPECT_EQ(gt_hex(f.run_raw(addr)), gt_hex(frame.back())) << "returns to the frame's PR";
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP)) << "frame popped";
    if (frame.size() > 1) {
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(frame.front())) << "R14 popped";
    }
}
