// Shared set-up of ST252's tests: the kernel's run-time routines.
#pragma once
#include <stdint.h>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/st252.h"
#include "harness/guest_fixture.h"

// The run-time division and remainder of the kernel.
inline void st252_runtime(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}
// The slot script's offset table as the image holds it: steps 2 to 24 in address order.
inline void st252_slot_script_table(guest_fixture &f) {
    static const uint16_t offsets[23] = {0x0032, 0x004C, 0x0054, 0x006A, 0x0090, 0x00F8, 0x017A, 0x01AA,
                                         0x01D2, 0x01F0, 0x0212, 0x029C, 0x030E, 0x032C, 0x0394, 0x043C,
                                         0x0462, 0x0490, 0x04E0, 0x0588, 0x065C, 0x0674, 0x0694};
    for (int k = 0; k < 23; ++k) f.put16(st252::SCRIPT_STEPS + 2 * k, offsets[k]);
}
