// The kernel's run-time arithmetic as the guest's routines give it, for tests that run TVS.BIN's
// routines without the kernel's table: signed division and remainder (a zero divisor gives 0),
// unsigned remainder and division, absolute value.
#pragma once

#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

inline void tvs_stub_arith(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] / c.r[0] : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}
