// Cases of the command recognisers of ST092.BIN's kind A, which ST092.BIN holds at the model's addresses
// and ST162.BIN (its kind A) 0xB68 lower (guest/common/stage_held_st092_kind_a_recognisers.cpp). Each
// module's test names its module and shift and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_kind_a_recogniser_cases {

// GAME.BIN's standard slots, then the kind's seven (table, slot) in order, each call returning to the
// holder's own return point; R13 and R14 come back as they were.
inline void recognisers(const stage_held_at &kind) {
    constexpr uint32_t A = 0x060C1000u;
    guest_fixture f(kind.m);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.c.r[4] = A;
    f.c.r[13] = 0x13131313u;
    f.c.r[14] = 0x14141414u;
    f.run(kind.at(0x0609B2BCu));
    struct slot {
        uint32_t table, n;
    };
    const slot want[] = {{0x06092C50, 8},  {0x06092CEC, 10}, {0x06092CFE, 11}, {0x06092D52, 12},
                         {0x06092D82, 13}, {0x06092E96, 14}, {0x06092EAE, 15}};
    ASSERT_EQ(f.calls.size(), 8u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E)) << "the standard slots first";
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(kind.at(0x0609B2C8u)));
    for (size_t k = 0; k < 7; ++k) {
        const call_rec &r = f.calls[k + 1];
        SCOPED_TRACE(k);
        EXPECT_EQ(gt_hex(r.addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.r[5]), gt_hex(want[k].table));
        EXPECT_EQ(r.r[6], want[k].n);
        EXPECT_EQ(gt_hex(r.r[13]), gt_hex(game::F_0606925C)) << "the recogniser kept in R13";
        EXPECT_EQ(gt_hex(r.pr), gt_hex(kind.at(0x0609B2D4u + 8 * (uint32_t)k)));
    }
    EXPECT_EQ(gt_hex(f.c.r[13]), gt_hex(0x13131313u));
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x14141414u));
}

}  // namespace stage_kind_a_recogniser_cases
