// Stand-ins for the kernel services the fourth kind's routines call: a synthetic sine with a
// distinct value per angle, the run-time division and remainders, the absolute value.
#pragma once
#include <stdint.h>

#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

inline int32_t kind_d_sine(uint32_t x) {
    return (int32_t)(x * 37) - 12000;
}

inline void kind_d_kernel(guest_fixture &f) {
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)kind_d_sine(c.r[4] & 0x3FF); });
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[1] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}
