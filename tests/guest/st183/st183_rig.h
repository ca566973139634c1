// Shared set-up of ST183's tests: the scene's record and slot command table, and the calls made to one
// address.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/module.h"
#include "guest/st183/st183.h"
#include "harness/guest_fixture.h"

// The slot command table as the stage file holds it (commands 2..19).
inline void st183_slot_table(guest_fixture &f) {
    static const uint16_t offsets[18] = {40,  60,  100, 110, 148,  288,  418,  528,  658,
                                         692, 844, 900, 988, 1030, 1168, 1602, 1636, 1694};
    for (int k = 0; k < 18; ++k) f.put16(st183::SLOT_CASES + 2 * k, offsets[k]);
}

// The calls to `addr`, in order, with the registers they were entered with.
inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}
