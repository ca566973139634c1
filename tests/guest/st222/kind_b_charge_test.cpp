// Kind B's motion mode 28, the charged special move: the engine's cases from its head (return points 0x50
// below the model's), and its three continuations entered inside the head's frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st222/module.h"
#include "stage/kind2_charge_cases.h"

namespace {

const stage_held_at KIND{&st222_module, (uint32_t)-0x50};

TEST(St222KindBCharge, ChargePhase) {
    stage_kind2_charge_cases::charge_phase(KIND);
}
TEST(St222KindBCharge, SparkAndGlowFields) {
    stage_kind2_charge_cases::spark_and_glow_fields(KIND);
}
TEST(St222KindBCharge, EndAndIdleSteps) {
    stage_kind2_charge_cases::end_and_idle_steps(KIND);
}
TEST(St222KindBCharge, ReleaseFrame) {
    stage_kind2_charge_cases::release_frame(KIND);
}
TEST(St222KindBCharge, CountdownAndCameraTip) {
    stage_kind2_charge_cases::countdown_and_camera_tip(KIND);
}
TEST(St222KindBCharge, CameraTipLeavesAFullListAlone) {
    stage_kind2_charge_cases::camera_tip_leaves_a_full_list_alone(KIND);
}

// The continuations, each inside the frame (R14 to R8, PR, MACL and the rate 0x5555 pushed) with R9 =
// 0x100, R10 = the line routine, R11 = 0x1840, R12 = 0, R13 = the spawn description, R14 = the actor:
// 0609CCB0 writes the scatter record's second half only (its position stays as the first half left it),
// spawns it and goes on with the point, the charge and the charge object; 0609CDD6 spawns the charge
// object in steps 4 and 5 (then step 5's lines) and nothing in another step; 0609CE74 is step 5's part
// alone. Each pops the frame it finds.
TEST(St222KindBCharge, ContinuationsInsideTheFrame) {
    using namespace stage_kind2_charge_cases;
    const uint32_t F9C2 = game::F_0606F9C2;
    struct {
        const char *name;
        uint32_t entry;
        uint8_t step;
        std::vector<uint32_t> order;
        bool grows;
    } rows[] = {
        {"the scatter record's second half",
         0x0609CCB0,
         4,
         {game::F_06077FFC, game::F_0606D428, game::F_060780CA},
         true},
        {"the charge object in step 4", 0x0609CDD6, 4, {game::F_060780CA}, false},
        {"the charge object in step 5, then the lines",
         0x0609CDD6,
         5,
         {game::F_060780CA, F9C2, F9C2, F9C2},
         false},
        {"no charge object in step 3", 0x0609CDD6, 3, {}, false},
        {"step 5's part", 0x0609CE74, 5, {F9C2, F9C2, F9C2}, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        charge k(KIND, r.step, 1);
        k.f.fill(D, D + 60, 0x77);
        const uint32_t sp = k.f.c.r[15];
        for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, 0x0C0C0C0Cu, 0x0B0B0B0Bu, 0x0A0A0A0Au, 0x09090909u,
                           0x08080808u, SH2_SENTINEL_PR, 0x4D4D4D4Du, 0x5555u})
            k.f.push_arg(v);
        k.f.c.r[9] = 0x100, k.f.c.r[10] = F9C2, k.f.c.r[11] = 0x1840, k.f.c.r[12] = 0;
        k.f.c.r[13] = D, k.f.c.r[14] = A;
        std::vector<uint32_t>
            spawned;  // the record's first eight longs as the scatter object's spawn sees them
        k.f.stub(game::F_06077FFC, [&k, &spawned](sh2_ctx &) {
            k.order.push_back(game::F_06077FFC);
            for (uint32_t o = 4; o <= 32; o += 4) spawned.push_back(k.f.get32(D + o));
        });
        EXPECT_EQ(k.f.run_raw(r.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(k.order, r.order);
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(k.f.c.r[14]), "0E0E0E0E");
        EXPECT_EQ(gt_hex(k.f.c.r[8]), "08080808");
        EXPECT_EQ(gt_hex(k.f.c.macl), "4D4D4D4D");
        EXPECT_EQ(gt_hex(k.f.get32(A + 156)), gt_hex(r.grows ? 0x805555u : 0x800000u));
        if (r.entry == 0x0609CCB0) {
            const std::vector<uint32_t> first_half_kept{
                0x77777777u, 0x77777777u, 0x77777777u, 0, 0, 0, 0x01000000u + (0x100u << 13), 0x00500000u};
            EXPECT_EQ(spawned, first_half_kept);
            EXPECT_EQ(gt_hex(k.f.get32(D + 0)), gt_hex(A));
            ASSERT_FALSE(k.f.calls.empty());
            EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(D));
        }
    }
}

}  // namespace
