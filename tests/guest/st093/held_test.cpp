// The bodies this stage holds: ST032.BIN's transformation 0x13B8 lower (its transforming actor) and
// ST051.BIN's fighter kind of parameter block 0609394C 0x9E4C higher (its dashing fighter), the shared
// cases at this stage's shifts.
#include "guest/st093/module.h"
#include "stage/kind394c_cases.h"
#include "stage/transform_cases.h"

namespace {

const stage_transform T{&st093_module, 0u - 0x13B8u};
const stage_kind394c D{&st093_module, 0x9E4Cu};

TEST(St093Transform, MotionStep) {
    stage_transform_cases::motion_step(T);
}
TEST(St093Transform, Lightning) {
    stage_transform_cases::lightning(T);
}
TEST(St093Transform, Flash) {
    stage_transform_cases::flash(T);
}
TEST(St093Transform, HandOver) {
    stage_transform_cases::hand_over(T);
}
TEST(St093Transform, HandOverWithoutAPart) {
    stage_transform_cases::hand_over_without_a_part(T);
}
// The hand-over entered inside the frame (R14 .. R9, PR; R14 = the actor, R12 = 0): 060A32D4 at the
// sub-task's look-up with R0 the slot byte's offset (the ramp calls not made again), 060A3318 with R2 the
// release (R0 = 0 for the state, then the part).
TEST(St093Transform, HandOverEntries) {
    namespace tc = stage_transform_cases;
    const struct {
        const char *name;
        uint32_t entry, r0;
        std::vector<uint32_t> calls;
        uint8_t kind;  // the actor's type after (70: retyped here)
    } rows[] = {
        {"060A32D4: the sub-task from R0's byte",
         0x060A32D4u,
         act::SLOT,
         {k0::F_060093FA, game::F_06061C5E, k0::F_06005D28, k0::F_06005D28, game::F_0606C5F0,
          game::F_0606C612},
         70},
        {"060A32D4: R0 picks another slot byte (none listed)",
         0x060A32D4u,
         act::SLOT + 1,
         {k0::F_06005D28, k0::F_06005D28, game::F_0606C5F0, game::F_0606C612},
         70},
        {"060A3318: the state, then the part",
         0x060A3318u,
         0x1234,
         {k0::F_06005D28, game::F_0606C5F0, game::F_0606C612},
         0},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st093_module);
        tc::actor(f);
        f.random_script({});
        f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
        f.put32(k0::STORY_SUBTASKS + 4 * 5, tc::SUB);
        f.put8(tc::A + act::SLOT + 1, 6);
        f.put16(tc::A + act::STATE, 9);
        tc::push_frame(f);
        f.c.r[14] = tc::A;
        f.c.r[12] = 0;
        f.c.r[0] = w.r0;
        f.c.r[2] = k0::F_06005D28;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(tc::OWN_PR));
        EXPECT_EQ(tc::order(f), w.calls);
        EXPECT_EQ(f.get8(tc::A + act::KIND), w.kind);
        EXPECT_EQ(f.get16(tc::A + act::STATE), 0u);
        EXPECT_EQ(f.get8(tc::P + act::KIND), 71u);
        EXPECT_EQ(f.get8(tc::A + act::ACTION), 1u);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(tc::OWN_R14));
    }
}
// 060A33CE: the first roll's lines entered past their +0 (R0 = 168, R9 .. R11 the line, random and
// absolute-value routines, R13 = the request, R14 = the actor, R12 = 0, the frame built): +0 is left as
// found, the rest of the request is the actor's, then the colour draw, two lines and the second roll.
TEST(St093Transform, FirstLinesPastTheirX) {
    namespace tc = stage_transform_cases;
    guest_fixture f(&st093_module);
    tc::actor(f);
    size_t drawn = 0;
    const std::vector<uint32_t> script = {5, 0x21};  // the colour (86), then the second roll (fails)
    tc::draws(f, script, drawn);
    std::vector<uint32_t> colours;
    f.stub(tc::LINE, [&](sh2_ctx &c) {
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(tc::LINES));
        colours.push_back(f.get16(tc::LINES + 24));
    });
    f.put8(tc::A + act::FRAME, 2);
    f.put32(tc::LINES + 0, 0x01234567u);
    tc::push_frame(f);
    f.c.r[14] = tc::A;
    f.c.r[13] = tc::LINES;
    f.c.r[12] = 0;
    f.c.r[9] = tc::LINE;
    f.c.r[10] = k0::F_06012336;
    f.c.r[11] = k0::F_0601BBBC;
    f.c.r[0] = act::SCALE_Y;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A33CEu)), gt_hex(tc::OWN_PR));
    EXPECT_EQ(drawn, script.size());
    EXPECT_EQ(colours, (std::vector<uint32_t>{86, 86}));
    EXPECT_EQ(gt_hex(f.get32(tc::LINES + 0)), "01234567");
    EXPECT_EQ(gt_hex(f.get32(tc::LINES + 4)), gt_hex(0x00300000u - 2u * 0x5000u));
    EXPECT_EQ(gt_hex(f.get32(tc::LINES + 8)), "00120000");
    EXPECT_EQ(gt_hex(f.get32(tc::LINES + 12)), "00500000");
    EXPECT_EQ(gt_hex(f.get32(tc::LINES + 16)), "00300000");
    EXPECT_EQ(gt_hex(f.get32(tc::LINES + 20)), "00120000");
    EXPECT_EQ(f.get16(tc::LINES + 26), 4u);
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(tc::OWN_R14));
}
TEST(St093DasherHeld, CommandCheck) {
    stage_kind394c_cases::command_check(D);
}
TEST(St093DasherHeld, MotionStep) {
    stage_kind394c_cases::motion_step(D);
}
TEST(St093DasherHeld, ModesTwentySixToTwentyNine) {
    stage_kind394c_cases::modes_26_to_29(D);
}
TEST(St093DasherHeld, ReactionStep) {
    stage_kind394c_cases::reaction_step(D);
}
TEST(St093DasherHeld, CommandRecognisers) {
    stage_kind394c_cases::command_recognisers(D);
}
TEST(St093DasherHeld, Starters) {
    stage_kind394c_cases::starters(D);
}
TEST(St093DasherHeld, GroundAttack) {
    stage_kind394c_cases::ground_attack(D);
}
TEST(St093DasherHeld, GroundAttackBox) {
    stage_kind394c_cases::ground_attack_box(D);
}

}  // namespace
