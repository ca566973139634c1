// The transformation of the transforming kind and its motion step, from the body written once for
// ST032.BIN's fifth kind's first type: the shared cases at this stage's shift; then the kind's own
// start of the action and its set-up.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "stage/transform_cases.h"

namespace {

const stage_transform K{&st193_module, 0u - 0x8DB4u};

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

// The start: the two resets (return points 0609B87E, 0609B884), action 68 in mode 26, the crouch flag
// and +212 cleared, the frame popped; from 0609B884 the stores alone. The set-up: block and scale.
TEST(St193Transform, StartAndSetUp) {
    constexpr uint32_t A = 0x060C1000u;
    for (uint32_t entry : {0x0609B874u, 0x0609B884u}) {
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
            EXPECT_EQ(gt_hex(f.calls[0].pr), "0609B87E");
            EXPECT_EQ(gt_hex(f.calls[1].pr), "0609B884");
            EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
        }
        EXPECT_EQ(f.get8(A + act::ACTION), 68u);
        EXPECT_EQ(f.get8(A + act::MOTION), 26u);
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
