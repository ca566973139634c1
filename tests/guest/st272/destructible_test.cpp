// The destructible object: its pre-step and main step (the stages' shared cases at this stage's shift) and
// its set-up from the head and from past the scale's load.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st272/module.h"
#include "stage/destructible_cases.h"

namespace {

const stage_held_at K{&st272_module, (uint32_t)-0x1CE0};

TEST(St272Destructible, PreStep) {
    stage_destructible_cases::per_frame(K);
}
TEST(St272Destructible, MainStepEffectsAndDestruction) {
    stage_destructible_cases::crackle(K);
    stage_destructible_cases::defeat(K);
    stage_destructible_cases::defeat_shot(K);
}
// 060A30C8, the burst's spark from its position (R3 = its X, R4 = H, R0 = 124, R13 = the spawn request,
// R11 and R12 the absolute value and random routines; the motion step's frame with its local).
TEST(St272Destructible, SparkFromItsPosition) {
    stage_destructible_cases::further_entries(K, {st032::F_060A4DA8});
}
// 060A2FBA, past the first ratio (R10 = the divisor 5, R13 = the bolt request, R0 = 168, R3 = +168 x
// 0xC00): the upper point from R3 x 8, two bolt rolls over R10, then the spark roll; no spark, GAME.BIN's
// step as the tail with the frame popped.
TEST(St272Destructible, MainStepPastTheFirstRatio) {
    namespace dc = stage_destructible_cases;
    guest_fixture f(&st272_module);
    dc::scripted s{{1, 2, 3}};
    dc::actor(f, s, 20, 1000, 2);
    std::vector<uint32_t> divisors;
    f.stub(k0::F_0601B86C, [&](sh2_ctx &x) {
        divisors.push_back(x.r[0]);
        x.r[0] = x.r[1] % x.r[0];
    });
    for (uint32_t i = 0; i < 8; ++i) f.push_arg(0x0600E000u - 4 * i);
    f.push_arg(0);
    const uint32_t sp = f.c.r[15] + 36;
    f.c.r[14] = dc::A, f.c.r[13] = game::EFFECT_REQUEST, f.c.r[10] = 5;
    f.c.r[0] = act::SCALE_Y, f.c.r[3] = 3 * 0xC00;
    f.run_raw(0x060A2FBAu);
    EXPECT_EQ(gt_hex(f.get32(game::EFFECT_REQUEST + 4)), "002EE000") << "3 x 0x6000 above";
    EXPECT_EQ(divisors, (std::vector<uint32_t>{5, 5, 8}));
    EXPECT_EQ(dc::order(f), (std::vector<uint32_t>{game::F_0606943C}));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(dc::A));
}

TEST(St272Destructible, DestroyedActionSetter) {
    stage_destructible_cases::defeat_starter(K);
}

TEST(St272Destructible, SetUpFromTheHeadAndPastTheScale) {
    constexpr uint32_t O = 0x060C1004u;
    struct {
        const char *name;
        uint32_t entry, scale;
        bool params;
    } rows[] = {
        {"the head: the parameter block, scale 1.0", 0x060A2F36u, 0x100, true},
        {"past the scale's load: R2 stored", 0x060A2F40u, 0x180, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st272_module);
        f.fill(O, O + 440, 0xAA);
        f.put32(O + act::X, 0x00123456u);
        f.put32(O + act::HEIGHT, 0x00654321u);
        f.c.r[4] = O, f.c.r[0] = act::SCALE, f.c.r[2] = 0x180;
        f.run(r.entry);
        EXPECT_EQ(f.get16(O + act::SCALE), r.scale);
        EXPECT_EQ(gt_hex(f.get32(O + act::PARAMS)), r.params ? "0609424C" : "AAAAAAAA");
        EXPECT_EQ(gt_hex(f.get32(O + 216)), "00123456");
        EXPECT_EQ(gt_hex(f.get32(O + 224)), "00654321");
        EXPECT_TRUE(f.calls.empty());
    }
}

// 060A2D66: the destruction step past the debris offsets (R4 = the request, R5 = the vertical offset, R2 =
// +168, R0 = 168, R12 = 0, the frame R14, R13, R12, PR, MACL and the local): the debris' height and
// fields, three pieces, then frame 1's test (frame 0 here: the return).
TEST(St272Destructible, DestructionPastTheDebrisOffsets) {
    constexpr uint32_t O = 0x060C1004u, D = game::SPAWN_REQUEST;
    guest_fixture f(&st272_module);
    f.fill(O, O + 440, 0);
    f.fill(D, D + 56, 0xEE);
    f.put32(O + act::HEIGHT, 0x00500000u);
    f.put32(O + act::DEPTH, 0x00030000u);
    f.put16(O + act::SCALE, 0x0180);
    f.put16(O + act::DEPTH_BIAS, 0x21);
    f.put8(O + act::FACING, 1);
    f.stub(game::F_060787A4);
    for (uint32_t v : {0x0600E000u, 0x0600DFFCu, 0x0600DFF8u, 0x06004440u, 0x0600F000u, 0u}) f.push_arg(v);
    const uint32_t sp = f.c.r[15] + 24;
    f.c.r[14] = O, f.c.r[4] = D, f.c.r[5] = 50, f.c.r[2] = 0x80, f.c.r[0] = act::SCALE_Y, f.c.r[12] = 0;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A2D66u)), "06004440");
    EXPECT_EQ(gt_hex(f.get32(D + 8)), gt_hex(0x00500000u - ((50u * 0x80u) << 8)));
    EXPECT_EQ(gt_hex(f.get32(D + 12)), "00030000");
    for (uint32_t off : {16u, 20u, 24u}) EXPECT_EQ(f.get32(D + off), 0xC000u) << off;
    EXPECT_EQ(f.get16(D + 42), 0x180u);
    EXPECT_EQ(f.get8(D + 52), 66u);
    EXPECT_EQ(f.get8(D + 54), 0u);
    EXPECT_EQ(f.get16(D + 50), 0x1840u);
    EXPECT_EQ(f.get8(D + 55), 1u);
    EXPECT_EQ(f.get16(D + 46), 0x21u);
    EXPECT_EQ(gt_hex(f.get32(D + 4)), "EEEEEEEE") << "its X written before this entry";
    ASSERT_EQ(f.calls.size(), 3u);
    for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(D));
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    EXPECT_EQ(gt_hex(f.c.r[12]), "0600DFF8");
    EXPECT_EQ(gt_hex(f.c.macl), "0600F000");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
}

}  // namespace
