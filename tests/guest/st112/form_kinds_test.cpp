// The change-of-form actor and the destructible actor, another stage's kind held 0x4710 lower: the
// shared cases of the change (motion mode 26) with its motion step and of the destructible actor's
// frame routines, plus the set-up, the two starters and the change's entry inside its second burst.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "guest/st112/module.h"
#include "harness/guest_fixture.h"
#include "stage/destructible_cases.h"
#include "stage/transform_cases.h"

namespace {

constexpr uint32_t SHIFT = 0x0609FF44u - st032::F_060A4654;
const stage_transform T{&st112_module, SHIFT};
const stage_held_at D{&st112_module, SHIFT};

TEST(St112ChangeOfForm, MotionStep) {
    stage_transform_cases::motion_step(T);
}
TEST(St112ChangeOfForm, Sparks) {
    stage_transform_cases::lightning(T);
}
TEST(St112ChangeOfForm, Flash) {
    stage_transform_cases::flash(T);
}
TEST(St112ChangeOfForm, HandOver) {
    stage_transform_cases::hand_over(T);
}
TEST(St112ChangeOfForm, HandOverWithoutAPart) {
    stage_transform_cases::hand_over_without_a_part(T);
}

TEST(St112Destructible, SmokeAndDebris) {
    stage_destructible_cases::crackle(D);
}
TEST(St112Destructible, Destruction) {
    stage_destructible_cases::defeat(D);
}
TEST(St112Destructible, DestructionChild) {
    stage_destructible_cases::defeat_shot(D);
}
TEST(St112Destructible, PerFrameHold) {
    stage_destructible_cases::per_frame(D);
}

constexpr uint32_t A = 0x060C5000u;

// The set-up (the parameter block and scale 1.0) and the two starters: the restart and the clearing,
// then the action, the motion mode, the stance and the carried speed.
TEST(St112FormKinds, SetUpAndStarters) {
    guest_fixture s(&st112_module);
    s.fill(A, A + 440, 0xAA);
    s.c.r[4] = A;
    s.run(0x0609FEFC);
    EXPECT_EQ(gt_hex(s.get32(A + act::PARAMS)), "0609420C");
    EXPECT_EQ(s.get16(A + act::SCALE), 0x0100u);
    // It falls into the shared store with R0 = 208, R2 = the scale and R3 = the block: R0 ends at 164.
    EXPECT_EQ(s.c.r[0], 164u);
    EXPECT_EQ(s.c.r[2], 0x0100u);
    EXPECT_EQ(gt_hex(s.c.r[3]), "0609420C");
    struct {
        uint32_t entry;
        uint8_t action, mode;
    } rows[] = {{0x0609FF18, 68, 26}, {0x060A025E, 114, 17}};
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f(&st112_module);
        f.fill(A, A + 440, 0xAA);
        f.stub(game::F_0606C5F0);
        f.stub(game::F_0606C612);
        f.c.r[4] = A;
        f.run(r.entry);
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606C5F0));
        EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(game::F_0606C612));
        EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        f.expect_ram_only({{A + act::ACTION, A + act::ACTION + 1},
                           {A + act::CARRY, A + act::CARRY + 4},
                           {A + act::MOTION, A + act::MOTION + 1},
                           {A + act::CROUCH, A + act::CROUCH + 1}});
    }
}

// 060A0104, inside the second burst past its +16 store: the rest of the request, a kind drawn, two
// effects; then frame 4's first tick (the sound, the ramp, the glow object) or nothing.
TEST(St112FormKinds, SecondBurstEntry) {
    for (uint8_t frame : {3, 4}) {
        SCOPED_TRACE(frame);
        guest_fixture f(&st112_module);
        stage_transform_cases::actor(f);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, 0);
        stage_transform_cases::push_frame(f);
        f.random_script({0x10003});  // kind 81 + 0x10003 % 6 = 82
        f.put32(game::EFFECT_REQUEST + 16, 0x12345678u);
        f.c.r[14] = A, f.c.r[13] = game::EFFECT_REQUEST, f.c.r[0] = act::DEPTH;
        f.c.r[9] = game::F_0606F9C2, f.c.r[10] = k0::F_06012336, f.c.r[11] = k0::F_0601BBBC;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A0104)), gt_hex(stage_transform_cases::OWN_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(stage_transform_cases::OWN_R14));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.get32(game::EFFECT_REQUEST + 20)), "00120000");
        EXPECT_EQ(gt_hex(f.get32(game::EFFECT_REQUEST + 16)), "12345678") << "stored before the entry";
        EXPECT_EQ(f.get16(game::EFFECT_REQUEST + 26), 4u);
        EXPECT_EQ(f.get16(game::EFFECT_REQUEST + 24), 82u);
        std::vector<uint32_t> want = {game::F_0606F9C2, game::F_0606F9C2};
        if (frame == 4)
            want.insert(want.end(),
                        {k0::F_060082B4, game::F_06063760, game::F_06063796, k0::F_060094F4, k0::F_06009478,
                         game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C});
        EXPECT_EQ(stage_transform_cases::order(f), want);
        if (frame == 4) {
            const uint32_t g = stage_transform_cases::GLOW;
            EXPECT_EQ(gt_hex(f.get32(g + obj::HEIGHT)), "00340000") << "on the floor";
            EXPECT_EQ(f.get16(g + obj::SCALE), 0x0480u);
            EXPECT_EQ(f.get16(g + obj::DEPTH_BIAS), 6u);
            EXPECT_EQ(f.get16(g + obj::COUNTER), 0x0100u);
            EXPECT_EQ(gt_hex(f.get32(g + obj::DEPTH)), "00120000");
            EXPECT_EQ(f.get8(g + obj::FACING), 0u);
            for (const call_rec &k : f.calls) {
                if (k.addr == game::F_06063796) {
                    EXPECT_EQ(k.r[4], 0u) << "the ramp from its start";
                    EXPECT_EQ(k.r[5], 120u);
                }
            }
        }
    }
}

}  // namespace
