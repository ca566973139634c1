// Shared set-up of ST061's tests: the code tables of the module file that the event scripts and the
// actor commands dispatch through, the kernel's run-time routines, and the calls made to one address.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/module.h"
#include "harness/guest_fixture.h"

// Event 2's state table and the command table, as the module file holds them.
inline void st061_code_tables(guest_fixture &f) {
    const uint16_t states[] = {0x004A, 0x009E, 0x00C8, 0x012A, 0x01A8, 0x0238,
                               0x0320, 0x02D4, 0x034C, 0x039C, 0x03E4};
    for (uint32_t i = 0; i < 11; ++i) f.put16(st061::EV2_STATES + 2 * i, states[i]);
    const uint16_t commands[] = {0x0034, 0x0050, 0x0074, 0x00C4, 0x01B0, 0x01C2, 0x0274, 0x02F0, 0x036A,
                                 0x03B0, 0x03C8, 0x041E, 0x043A, 0x04F8, 0x0552, 0x0598, 0x05CC};
    for (uint32_t i = 0; i < 17; ++i) f.put16(st061::COMMANDS + 2 * i, commands[i]);
}

// The run-time division, remainder and absolute value of the kernel.
inline void st061_runtime(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

// The calls to `addr`, in order, with the registers they were entered with.
inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}
