// The stage script's test rig: the kernel's run-time routines as the script's callees use them, and
// the calls to one address.
#pragma once
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st05vs/module.h"
#include "guest/st05vs/st05vs.h"
#include "harness/guest_fixture.h"

// The absolute value routine (R0 = |R4|, T = R4 > 0).
inline void script_runtime(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) {
        c.t = (int32_t)c.r[4] > 0;
        c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4];
    });
}

// The calls to `addr`, in order, with the registers they were entered with.
inline std::vector<call_rec> script_calls(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}
