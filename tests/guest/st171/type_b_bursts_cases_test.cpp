// The stage's own actors' rise, summon and spray modes through the shared type B cases: the model is
// ST043.BIN's type B, 0x5D5C higher (held bodies).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st171/module.h"
#include "stage/type_b_bursts_cases.h"

namespace {

const stage_held_at KIND{&st171_module, (uint32_t)-0x5D5C};

TEST(St171TypeBBursts, AnchorAndSpray) {
    stage_type_b_bursts_cases::anchor_and_spray(KIND);
}
TEST(St171TypeBBursts, ChildFields) {
    stage_type_b_bursts_cases::child_fields(KIND);
}
TEST(St171TypeBBursts, ChildOnFrame2Tick0) {
    stage_type_b_bursts_cases::child_on_frame2_tick0(KIND);
}
TEST(St171TypeBBursts, ClimbOnFrame16) {
    stage_type_b_bursts_cases::climb_on_frame16(KIND);
}
TEST(St171TypeBBursts, EndFlagStands) {
    stage_type_b_bursts_cases::end_flag_stands(KIND);
}
TEST(St171TypeBBursts, EndOfAnimation) {
    stage_type_b_bursts_cases::end_of_animation(KIND);
}
TEST(St171TypeBBursts, SoundAndChildByTimer) {
    stage_type_b_bursts_cases::sound_and_child_by_timer(KIND);
}
TEST(St171TypeBBursts, SpiralTrail) {
    stage_type_b_bursts_cases::spiral_trail(KIND);
}
// 0609C058: the spiral burst past the head's pushes and locals, entered with the frame and the registers
// the head leaves there (R13 = R4 = the actor, R10 = 256): the same calls and writes as from the head, and
// the same frame popped on the way out.
TEST(St171TypeBBursts, SpiralBodyPastItsFrame) {
    struct row {
        const char *name;
        uint8_t frame, end;
    };
    const row rows[] = {{"the animation's end: the stand setter", 2, 1},
                        {"frame 2, tick 0: trail and child", 2, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        std::vector<uint32_t> head_calls;
        std::vector<uint8_t> head_kid, head_actor;
        {
            tb_rig r(KIND);
            r.room(1);
            r.anim(w.frame, 0, w.end);
            r.run(0x0609C042);
            head_calls = r.called();
            head_kid = r.f.get_bytes(TB_KIDS, 0x200);
            head_actor = r.f.get_bytes(TB_A, 440);
        }
        tb_rig r(KIND);
        r.room(1);
        r.anim(w.frame, 0, w.end);
        r.f.c.macl = 0x4D41434Cu;
        for (int n = 14; n >= 9; --n) r.f.push_arg(r.f.c.r[n]);
        r.f.push_arg(r.f.c.pr);
        r.f.push_arg(r.f.c.macl);
        r.f.c.r[15] -= 8;
        r.f.c.r[4] = r.f.c.r[13] = TB_A;
        r.f.c.r[10] = 256;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609C058)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.called(), head_calls);
        EXPECT_EQ(r.f.get_bytes(TB_KIDS, 0x200), head_kid);
        EXPECT_EQ(r.f.get_bytes(TB_A, 440), head_actor);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        for (int n = 9; n <= 14; ++n) EXPECT_EQ(gt_hex(r.f.c.r[n]), gt_hex(GT_CANARY + n)) << n;
        EXPECT_EQ(gt_hex(r.f.c.macl), gt_hex(0x4D41434Cu));
    }
}
// 0609C624: the radial burst at its record count call's slot, with R0 = the count and the frame, R11 =
// 256, R12 = the size, R13 = the actor and the sine and cosine in the locals as the head leaves them: the
// head's allocation and child from there, no count asked again.
TEST(St171TypeBBursts, RadialBurstFromItsCountSlot) {
    constexpr uint16_t TIMER = 2;
    constexpr uint8_t STAT = 3;
    std::vector<uint32_t> head_calls;
    std::vector<uint8_t> head_kid, head_actor;
    {
        tb_rig r(KIND);
        r.room(1);
        r.anim(2, TIMER);
        r.f.put8(TB_A + act::STATS + 2, STAT);
        r.run(0x0609C578);
        head_calls = r.called();
        head_kid = r.f.get_bytes(TB_KIDS, 0x200);
        head_actor = r.f.get_bytes(TB_A, 440);
    }
    const auto at = std::find(head_calls.begin(), head_calls.end(), k0::F_060094F4);
    ASSERT_NE(at, head_calls.end());
    const std::vector<uint32_t> tail(at + 1, head_calls.end());
    ASSERT_FALSE(tail.empty());
    EXPECT_EQ(tail[0], k0::F_06009478);

    tb_rig r(KIND);
    r.room(1);
    r.anim(2, TIMER);
    r.f.put8(TB_A + act::STATS + 2, STAT);
    r.f.c.macl = 0x4D41434Cu;
    for (int n = 14; n >= 11; --n) r.f.push_arg(r.f.c.r[n]);
    r.f.push_arg(r.f.c.pr);
    r.f.push_arg(r.f.c.macl);
    r.f.c.r[15] -= 8;
    const uint32_t angle = (TIMER << 5) & 0x3FF;
    r.f.put16(r.f.c.r[15] + 0, (uint16_t)tb_cos(angle));
    r.f.put16(r.f.c.r[15] + 4, (uint16_t)tb_sin(angle));
    r.f.c.r[0] = 3;
    r.f.c.r[11] = 256, r.f.c.r[12] = 16u * STAT + 256, r.f.c.r[13] = TB_A;
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609C624)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(r.called(), tail);
    EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), gt_hex(3));
    EXPECT_EQ(r.f.get_bytes(TB_KIDS, 0x200), head_kid);
    EXPECT_EQ(r.f.get_bytes(TB_A, 440), head_actor);
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(r.f.c.r[n]), gt_hex(GT_CANARY + n)) << n;
    EXPECT_EQ(gt_hex(r.f.c.macl), gt_hex(0x4D41434Cu));
}
TEST(St171TypeBBursts, TrailEveryTwentiethCall) {
    stage_type_b_bursts_cases::trail_every_twentieth_call(KIND);
}
TEST(St171TypeBBursts, TrailRequest) {
    stage_type_b_bursts_cases::trail_request(KIND);
}

}  // namespace
