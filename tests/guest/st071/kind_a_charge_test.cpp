// Kind A's motion mode 29, the charged shot: the charge sub-steps, the release, the shot with its recoil
// and the end of the move.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/module.h"
#include "harness/guest_fixture.h"
#include "stage/kind_a_charge_cases.h"
#include "stage/leaper_cases.h"

namespace {

using stage_leaper_cases::A;
using stage_leaper_cases::O;

const stage_held_at KIND{&st071_module, 0};

TEST(St071KindACharge, ChargeSubStep) {
    stage_kind_a_charge_cases::charge_sub_step(KIND);
}

TEST(St071KindACharge, FirstBurstPairAndRecoilSpeed) {
    stage_kind_a_charge_cases::first_burst_pair_and_recoil_speed(KIND);
}

TEST(St071KindACharge, Release) {
    stage_kind_a_charge_cases::release(KIND);
}

TEST(St071KindACharge, ShotAndRecoil) {
    stage_kind_a_charge_cases::shot_and_recoil(KIND);
}

TEST(St071KindACharge, EndOfTheMove) {
    stage_kind_a_charge_cases::end_of_the_move(KIND);
}

// The inner entries of the charge branch, with the nine saves and the local pushed: from the spark's
// height, from the second spark's height and from the bursts, each goes on to the end of the sub-step.
TEST(St071KindACharge, ChargeBranchInside) {
    struct row {
        uint32_t entry;
        size_t sparks, bursts;
    };
    for (const row &r : {row{0x0609AC66, 2, 4}, row{0x0609AD0C, 1, 4}, row{0x0609AD60, 0, 4}}) {
        SCOPED_TRACE(gt_hex(r.entry));
        stage_kind_a_charge_cases::charge_rig k(KIND);
        k.f.random_script({0x123});
        k.f.put8(A + act::FRAME, 1);
        k.f.put16(game::SPAWN_REQUEST + 42, 64);
        for (int i = 0; i < 9; ++i) k.f.push_arg(0x0600D000u + i);
        k.f.push_arg(0x04000000u);  // the local: the sine 0x400 in its upper half
        k.f.c.r[14] = A, k.f.c.r[13] = game::SPAWN_REQUEST, k.f.c.r[12] = game::EFFECT_REQUEST;
        k.f.c.r[11] = 0x013C0000u, k.f.c.r[10] = 0x00500000u, k.f.c.r[9] = 0x100, k.f.c.r[8] = 0;
        k.f.c.macl = 0x002C0000u;
        k.f.c.r[0] = r.entry == 0x0609AC66 ? act::HEIGHT : act::DEPTH;
        k.f.c.r[4] = 0xFFFFFFFFu;                              // the cosine / 512
        if (r.entry != 0x0609AC66) k.f.c.r[10] = 0x00240000u;  // the spark point's height
        EXPECT_EQ(gt_hex(k.f.run_raw(r.entry)), "0600D007");   // PR, under MACL
        EXPECT_EQ(k.calls_to(game::F_060780CA).size(), r.sparks);
        EXPECT_EQ(k.calls_to(game::F_0606F9C2).size(), r.bursts);
        EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), 68u);
        EXPECT_EQ(gt_hex(k.f.c.r[14]), "0600D000");
        const uint32_t e = game::EFFECT_REQUEST;
        EXPECT_EQ(gt_hex(k.f.get32(e + 4)), "00200000") << "the vertical pair: 0x240000 - 64 x 0x1000";
        if (r.entry == 0x0609AD0C) {
            EXPECT_EQ(gt_hex(k.f.get32(game::SPAWN_REQUEST + 8)), "00244000") << "height - (-1) x 64 x 256";
        }
    }
}

}  // namespace
