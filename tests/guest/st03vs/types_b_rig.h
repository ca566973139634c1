// Shared set-up of the tests of control task C, the sprite effect and the flying character type: the
// module's fixture with the kernel's arithmetic answered as the kernel computes it, and call filters.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/module.h"
#include "guest/st03vs/st03vs.h"
#include "harness/guest_fixture.h"

namespace tb {

// The signed division and the absolute value of the kernel.
inline void runtime(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

// The calls to `addr`, in order, with the registers they were entered with.
inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The addresses called, in order.
inline std::vector<uint32_t> call_addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

}  // namespace tb
