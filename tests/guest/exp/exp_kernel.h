// Shared set-up of the experience module's tests: every kernel routine the module calls as a
// recorder, the state machine's offset table as the image holds it, and a small call log reader.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/exp/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

// The kernel routines that only draw, set up or load: plain recorders.
inline void quiet_kernel(guest_fixture &f) {
    for (uint32_t a :
         {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_06005BE0, k0::F_0600A048, k0::F_06006314,
          k0::F_060043DC, k0::F_06006276, k0::F_0600626A, k0::F_0600D730, k0::F_060071D4, k0::F_0600413A,
          k0::F_060080C4, k0::F_060080D8, k0::F_060084E4, k0::F_06007DBA, k0::F_06007128, k0::F_06009124,
          k0::F_06009908, k0::F_06005D4C, k0::F_06005C04, k0::F_06005CCA, k0::F_0600A076, k0::F_0600A1EE,
          k0::F_06005E26, k0::F_0600AB18, k0::F_0600AA64, k0::F_06005DC6, k0::F_06005CB2, k0::F_06007EAC})
        f.stub(a);
    f.stub_ret(k0::F_06007FF4, 0);
    f.stub_ret(k0::F_06007F68, 0);
    f.stub_ret(k0::F_0600A19A, 0);
    f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
}

// The twelve state offsets of the experience state machine, from 0x060601A4.
inline void put_state_table(guest_fixture &f) {
    const uint16_t offsets[12] = {0x0028, 0x0030, 0x04D6, 0x04EE, 0x0502, 0x0518,
                                  0x0610, 0x0620, 0x06B8, 0x06D2, 0x06E8, 0x0702};
    for (int s = 0; s < 12; ++s) f.put16(xp::STATE_TABLE + 2 * s, offsets[s]);
}

// R4 of every logged call of addr, in order.
inline std::vector<uint32_t> args_of(const guest_fixture &f, uint32_t addr, int reg = 4) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls)
        if (k.addr == addr) v.push_back(k.r[reg]);
    return v;
}
