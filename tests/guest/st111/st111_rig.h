// Shared set-up of the stage entry's and actor routine's tests: the kernel's run-time routines answered
// as the kernel computes them, and stand-ins for the actor routine's further pieces (its draw tail,
// state step, removal and return), which take over with the routine's frame still pushed: each records
// the registers it was reached with and pops the frame as the routine's return does.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"
#include "runtime/sh2_module.h"

// The piece of the routine reached last and the registers it found (R0, R3, R6, R14).
struct st111_handover {
    uint32_t at = 0, r0 = 0, r3 = 0, r6 = 0, r14 = 0;
    int count = 0;
};
inline st111_handover st111_last;

inline void st111_pop_frame(sh2_ctx *c, uint32_t at) {
    st111_last = {at, c->r[0], c->r[3], c->r[6], c->r[14], st111_last.count + 1};
    const uint32_t s = c->r[15];
    c->macl = sh2_bus_rd32(s + 0);
    c->pr = sh2_bus_rd32(s + 4);
    for (int n = 8; n <= 14; ++n) c->r[n] = sh2_bus_rd32(s + 8 + 4 * (n - 8));
    c->r[15] = s + 36;
    c->next = c->pr;
}
inline void st111_draw_standin(sh2_ctx *c) {
    st111_pop_frame(c, st111::F_06099336);
}
inline void st111_step_standin(sh2_ctx *c) {
    sh2_bus_wr16(c->r[14] + act::STATE, sh2_bus_rd16(c->r[14] + act::STATE) + 1);
    st111_pop_frame(c, st111::F_0609939C);
}
inline void st111_removal_standin(sh2_ctx *c) {
    st111_pop_frame(c, st111::F_060993CC);
}
inline void st111_return_standin(sh2_ctx *c) {
    st111_pop_frame(c, st111::F_06099406);
}

// The run-time division and remainder of the kernel, and the routine's further pieces.
inline void st111_runtime(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    st111_last = {};
    sh2_override(st111::F_06099336, st111_draw_standin);
    sh2_override(st111::F_0609939C, st111_step_standin);
    sh2_override(st111::F_060993CC, st111_removal_standin);
    sh2_override(st111::F_06099406, st111_return_standin);
}

// The calls to `addr`, in order, with the registers they were entered with.
inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}
