// The destructible object: its pre-step and main step (the stages' shared cases at this stage's shift) and
// its set-up from the head and from past the scale's load.
#include <gtest/gtest.h>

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
