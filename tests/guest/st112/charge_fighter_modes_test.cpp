// The charge fighter's motion modes 28 and 29: the twin throw (the leaper's cases) and the charge and
// release (the charged shot's cases, which other stages' kinds run with the same rules), plus the
// charge's own inner entries.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/st071/st071.h"
#include "guest/st112/module.h"
#include "stage/kind_a_charge_cases.h"
#include "stage/leaper_cases.h"

namespace {

using stage_leaper_cases::A;
using stage_leaper_cases::O;

constexpr uint32_t CHARGE = 0x0609EF08u;

const stage_leaper L{&st112_module, {}, 0, 0, 0x0609EC80};
// The charged shot's cases run at the model's entry; here it is 0609EF08.
const stage_held_at C{&st112_module, CHARGE - st071::F_0609ABAC};

TEST(St112ChargeFighterModes, TwinThrowAtFramesFourAndSix) {
    stage_leaper_cases::stage_leaper_Throws(L);
}
TEST(St112ChargeFighterModes, ChargeSubStep) {
    stage_kind_a_charge_cases::charge_sub_step(C);
}
TEST(St112ChargeFighterModes, FirstEffectPairAndRecoilSpeed) {
    stage_kind_a_charge_cases::first_burst_pair_and_recoil_speed(C);
}
TEST(St112ChargeFighterModes, Release) {
    stage_kind_a_charge_cases::release(C);
}
TEST(St112ChargeFighterModes, ShotAndRecoil) {
    stage_kind_a_charge_cases::shot_and_recoil(C);
}
TEST(St112ChargeFighterModes, EndOfTheMove) {
    stage_kind_a_charge_cases::end_of_the_move(C);
}

// The inner entries, each with the registers and the frame the routine has there: the charging call
// from the store of X0 on, the shot from its last two block initialisations and from its depth on.
struct frame_rig : stage_kind_a_charge_cases::charge_rig {
    frame_rig() : charge_rig(C) {
        for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) f.push_arg(0xC0DE0000u + r);
        f.push_arg(0x0C0FFEE0u);  // the caller's PR
        f.push_arg(0);            // MACL
        f.push_arg(0);            // the local word
        f.c.r[14] = A;
        f.c.r[8] = 0;
        f.c.r[9] = 256;
    }
    void run_inner(uint32_t entry) {
        EXPECT_EQ(gt_hex(f.run_raw(entry)), "0C0FFEE0") << "back to the caller's PR";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP)) << "the whole frame dropped";
        EXPECT_EQ(gt_hex(f.c.r[14]), "C0DE000E") << "the frame popped";
        EXPECT_EQ(gt_hex(f.c.r[8]), "C0DE0008");
    }
};

TEST(St112ChargeFighterModes, ChargingPastTheFirstPoint) {
    frame_rig k;
    k.f.random_script({0x123});
    k.f.put8(A + act::FRAME, 1);
    k.f.put16(A + act::FRAME_TIMER, 0);
    k.f.put32(game::SPAWN_REQUEST + 4, 0x00AB0000u);
    k.f.c.r[13] = game::SPAWN_REQUEST;
    k.f.c.r[11] = 0x00AB0000u;
    k.f.c.r[0] = act::SCALE;
    k.f.c.r[1] = 0x2C00;
    // Each object's bytes +54 and +55 as its spawn reads them (the spawner changes them here).
    std::vector<std::pair<uint32_t, uint32_t>> seen;
    k.f.stub(game::F_060780CA, [&](sh2_ctx &) {
        seen.push_back({k.f.get8(game::SPAWN_REQUEST + 54), k.f.get8(game::SPAWN_REQUEST + 55)});
        k.f.put8(game::SPAWN_REQUEST + 54, 0xEE);
        k.f.put8(game::SPAWN_REQUEST + 55, 0xEE);
    });
    k.run_inner(0x0609EFBA);
    EXPECT_EQ(seen, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 0}, {0, 0}})) << "both stored for each";
    const auto spawns = k.calls_to(game::F_060780CA);
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(gt_hex(k.f.get32(game::SPAWN_REQUEST + 8)), gt_hex(0x00240000u + 0x4000u))
        << "Y0 from the height and R1, then the second object's offset";
    EXPECT_EQ(gt_hex(k.f.get32(game::SPAWN_REQUEST + 4)), gt_hex(0x00AB0000u + 2 * 0x4000u)) << "from R11";
    EXPECT_EQ(k.calls_to(game::F_0606F9C2).size(), 4u);
    EXPECT_EQ(k.f.get32(A + act::MOTION_WORD), 68u);
}

TEST(St112ChargeFighterModes, ShotFromItsLastBlocksAndFromItsDepth) {
    for (uint32_t entry : {0x0609F224u, 0x0609F282u}) {
        SCOPED_TRACE(gt_hex(entry));
        frame_rig k;
        k.f.fill(O, O + 320, 0x55);
        k.f.put8(A + act::FRAME, 2);
        k.f.put16(A + act::FRAME_TIMER, 0);
        k.f.put32(A + act::VX, 0xFFFE0000);
        k.f.c.r[13] = O;
        k.f.c.r[4] = O;
        k.f.c.r[0] = obj::DEPTH;
        k.f.c.r[3] = 0x1000;
        k.run_inner(entry);
        std::vector<uint32_t> want = {k0::F_0601B6A0, game::F_0606F434, k0::F_060082B4};
        if (entry == 0x0609F224u) want.insert(want.begin(), {game::F_0606CD5C, game::F_0606CDB8});
        EXPECT_EQ(k.called(), want);
        if (entry == 0x0609F224u) {
            EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(O + 120));
        }
        // The position from the start is written only past the blocks; from the depth on, X and height
        // keep what the routine had stored.
        EXPECT_EQ(gt_hex(k.f.get32(O + obj::X)), entry == 0x0609F224u ? "013C0000" : "55555555");
        EXPECT_EQ(gt_hex(k.f.get32(O + obj::DEPTH)), "00600000");
        EXPECT_EQ(gt_hex(k.f.get32(O + obj::AX)), "00001000");
        EXPECT_EQ(k.f.get16(O + obj::SCALE), 64u);
        EXPECT_EQ(k.f.get16(O + obj::DEPTH_BIAS), 0x41u);
        EXPECT_EQ(gt_hex(k.f.get32(O + obj::PARENT)), gt_hex(A));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "00FE0000") << "the recoil slide follows";
    }
}

}  // namespace
