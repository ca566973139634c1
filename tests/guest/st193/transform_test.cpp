// The transformation of the transforming kind and its motion step, from the body written once for
// ST032.BIN's fifth kind's first type: the shared cases at this stage's shift; then the kind's own
// start of the action and its set-up.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "stage/destructible_cases.h"
#include "stage/transform_cases.h"

namespace {

const stage_transform K{&st193_module, 0u - 0x8DB4u};
const stage_held_at D{&st193_module, 0u - 0x8DB4u};

TEST(St193Transform, MotionStep) {
    stage_transform_cases::motion_step(K);
}
TEST(St193Transform, Lightning) {
    stage_transform_cases::lightning(K);
}
TEST(St193Transform, Flash) {
    stage_transform_cases::flash(K);
}
TEST(St193Transform, HandOver) {
    stage_transform_cases::hand_over(K);
}
TEST(St193Transform, HandOverWithoutAPart) {
    stage_transform_cases::hand_over_without_a_part(K);
}
TEST(St193Transform, EndPathEntries) {
    stage_transform_cases::end_path_entries(K);
}
TEST(St193Transform, LightningAndGlowEntries) {
    stage_transform_cases::lightning_and_glow_entries(K);
}

TEST(St193Destructible, SmokeAndDebris) {
    stage_destructible_cases::crackle(D);
}
TEST(St193Destructible, Destruction) {
    stage_destructible_cases::defeat(D);
}
TEST(St193Destructible, DestructionChild) {
    stage_destructible_cases::defeat_shot(D);
}
TEST(St193Destructible, PerFrameHold) {
    stage_destructible_cases::per_frame(D);
}
TEST(St193Destructible, FurtherEntries) {
    stage_destructible_cases::further_entries(D);
}

// The transform action's start and the destroyed state's: the two resets (returning 10 and 16 bytes past
// the start), action 68 in mode 26 or 114 in mode 17, the crouch flag and +212 cleared, the frame
// popped; from 0609B884 the stores alone. The set-up: block and scale.
TEST(St193Transform, StartAndSetUp) {
    constexpr uint32_t A = 0x060C1000u;
    for (uint32_t entry : {0x0609B874u, 0x0609B884u, 0x0609BBBAu}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&st193_module);
        f.fill(A, A + 440, 0x5A);
        f.stub(game::F_0606C5F0, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.stub(game::F_0606C612, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        if (entry == 0x0609B884u) {
            f.push_arg(0x0600E000u);  // R14's word
            f.push_arg(SH2_SENTINEL_PR);
            f.c.r[14] = A;
            f.c.pr = 0;
            f.run_raw(entry);
            EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        } else {
            f.c.r[4] = A;
            f.run(entry);
            ASSERT_EQ(f.calls.size(), 2u);
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(entry + 0x0A));
            EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(entry + 0x10));
            EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
        }
        const bool destroyed = entry == 0x0609BBBAu;
        EXPECT_EQ(f.get8(A + act::ACTION), destroyed ? 114u : 68u);
        EXPECT_EQ(f.get8(A + act::MOTION), destroyed ? 17u : 26u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
    }
    guest_fixture f(&st193_module);
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.run(0x0609BB82u);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), "0609418C");
    EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
}

}  // namespace
