// Shared set-up of the actor frame step's tests: the kernel's run-time routines answered as the kernel
// computes them, the actor routine's frame as its prologue leaves it and the drawing tail that pops it,
// and the calls made to one address.
#pragma once
#include <gtest/gtest.h>
#include <stdint.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/module.h"
#include "harness/guest_fixture.h"

// The actor routine's frame, in push order.
constexpr sh2_saves ST042_ACTOR_FRAME{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr uint32_t ST042_ACTOR = 0x060C1000u;

// The run-time division and remainder of the kernel.
inline void st042_runtime(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

// The drawing tail as the actor routine has it: pops the frame and returns to its PR. `at` (when
// given) gets the registers it was entered with.
inline void st042_tail(guest_fixture &f, sh2_ctx *at = nullptr) {
    f.stub(0x060993B8u, [&f, at](sh2_ctx &c) {
        if (at) *at = c;
        c.macl = f.get32(c.r[15]);
        c.pr = f.get32(c.r[15] + 4);
        for (int n = 8; n <= 14; ++n) c.r[n] = f.get32(c.r[15] + 8 + 4 * (n - 8));
        c.r[15] += 36;
        c.next = c.pr;
    });
}

// Pushes the actor routine's frame (the current R8-R14, PR and MACL).
inline void st042_push_frame(guest_fixture &f) {
    for (int n = 14; n >= 8; --n) {
        f.c.r[15] -= 4;
        f.put32(f.c.r[15], f.c.r[n]);
    }
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], f.c.pr);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], f.c.macl);
}

// Runs an entry of the frame step with the actor routine's frame pushed: it must leave through the
// drawing tail with R8-R15 and NEXT as the routine's caller had them.
inline void st042_run_in_frame(guest_fixture &f, uint32_t addr) {
    const sh2_ctx before = f.c;
    st042_push_frame(f);
    const uint32_t next = f.run_raw(addr);
    EXPECT_EQ(gt_hex(next), gt_hex(before.pr)) << "back to the actor routine's caller";
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(before.r[n])) << "R" << n;
}

// The registers of the main state's entry: R0 = the X scale, R1 = its offset, R4 the freeze byte.
inline void st042_main_regs(guest_fixture &f, uint32_t actor = ST042_ACTOR) {
    f.c.r[0] =
        (uint32_t)((int32_t)f.get16(actor + act::STRETCH_X) * (int16_t)f.get16(actor + act::SCALE) / 256);
    f.c.r[1] = act::SCALE_X;
    f.c.r[4] = k0::STORY_PAUSE;
    f.c.r[11] = 256;
    f.c.r[12] = 0xFFFFFFFFu;
    f.c.r[13] = 0;
    f.c.r[14] = actor;
}

// The registers inside the sub-step loop.
inline void st042_loop_regs(guest_fixture &f, uint32_t actor = ST042_ACTOR) {
    f.c.r[8] = k0::STORY_EVENT;
    f.c.r[9] = 32;
    f.c.r[10] = 1;
    f.c.r[11] = 1;
    f.c.r[12] = 0xFFFFFFFFu;
    f.c.r[13] = 0;
    f.c.r[14] = actor;
}

// An actor of kind `kind` with no controller, speed 0 and neutral scales, the freeze and scene bytes
// clear.
inline void st042_actor(guest_fixture &f, uint8_t kind, uint32_t actor = ST042_ACTOR) {
    f.fill(actor, actor + 440, 0);
    f.put8(actor + act::KIND, kind);
    f.put8(actor + act::PAD, 0xFF);
    f.put16(actor + act::STATE, 1);
    f.put16(actor + act::SCALE, 0x100);
    f.put16(actor + act::STRETCH_X, 0x100);
    f.put16(actor + act::STRETCH_Y, 0x100);
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(k0::STORY_EVENT, 0);
}

// The calls made to one address, in order, with the registers they were entered with.
inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}
