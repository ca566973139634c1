// Shared set-up of ST102's tests: the kernel's run-time division and the calls made to one address.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st102/module.h"
#include "harness/guest_fixture.h"

// The run-time division (rounding toward zero) and remainder of the kernel.
inline void st102_runtime(guest_fixture &f) {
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

// A stand-in for a piece of the actor routine that is reached by a jump inside its frame: it pops the
// routine's nine words (MACL, PR, R8 to R14) as the routine's exits do, and keeps the registers it
// was entered with in `seen`.
inline void st102_frame_exit_stub(guest_fixture &f, uint32_t addr, sh2_ctx *seen = nullptr) {
    f.stub(addr, [&f, seen](sh2_ctx &c) {
        if (seen) *seen = c;
        c.macl = f.get32(c.r[15]);
        c.pr = f.get32(c.r[15] + 4);
        for (int r = 8; r <= 14; ++r) c.r[r] = f.get32(c.r[15] + 8 + 4 * (r - 8));
        c.r[15] += 36;
        c.next = c.pr;
    });
}
