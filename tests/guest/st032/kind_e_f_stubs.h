// The kernel's arithmetic routines as stubs for the fifth and sixth kinds' tests.
#pragma once
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

inline void kind_ef_math(guest_fixture &f) {
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
        c.r[0] = c.r[0] == 0 ? 0u : (uint32_t)((int64_t)(int32_t)c.r[1] / (int32_t)c.r[0]);
    });
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) {
        c.r[0] = c.r[0] == 0 ? 0u : (uint32_t)((int64_t)(int32_t)c.r[1] % (int32_t)c.r[0]);
    });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] == 0 ? 0u : c.r[1] % c.r[0]; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}
