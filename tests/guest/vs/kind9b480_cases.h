// Fixtures shared by the tests of fighter kind 9B480's motion routines: the fighter and a new object
// in scratch memory, the calls by address, and the allocation with the new object's block set-up.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace k9b480 {

constexpr uint32_t A = GT_SCRATCH, O = GT_SCRATCH + 0x1000;

inline int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}
inline const call_rec *first(const guest_fixture &f, uint32_t a) {
    for (const call_rec &r : f.calls)
        if (r.addr == a) return &r;
    return nullptr;
}

// The kernel's allocation (3 records, the run `run`, 0 = none), the five block set-ups and the
// routine's other callees `more`, each recorded.
inline void stub_allocation(guest_fixture &f, uint32_t run, std::initializer_list<uint32_t> more) {
    for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0})
        f.stub(a);
    for (uint32_t a : more) f.stub(a);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, run);
}

// One field of an inner entry's table row: `width` bytes at `at` (0 = no check) and its value.
struct step_field {
    uint32_t at = 0;
    int width = 0;
    uint32_t value = 0;
};

// `set` holds its value and `kept` still holds the 0xEE fill it had before the run.
inline void expect_step_fields(const guest_fixture &f, const step_field &set, const step_field &kept) {
    const step_field *fs[2] = {&set, &kept};
    for (int k = 0; k < 2; ++k) {
        const step_field &x = *fs[k];
        if (!x.width) continue;
        const uint32_t got = x.width == 1 ? f.get8(x.at) : x.width == 2 ? f.get16(x.at) : f.get32(x.at);
        const uint32_t want = k == 0 ? x.value : 0xEEEEEEEEu >> (32 - 8 * x.width);
        EXPECT_EQ(gt_hex(got), gt_hex(want)) << (k == 0 ? "written" : "kept");
    }
}

}  // namespace k9b480
