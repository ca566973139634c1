// Points inside ST131.BIN's routines that only its function table names: the leaves before the third
// kind's check step, kind A's ground check, kind B's leap halves and special-move check, and the third
// kind's points in the motion modes, the computer control and the sprite it holds.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st131/module.h"
#include "guest/st131/st131.h"
#include "harness/guest_fixture.h"
#include "harness/inner_entry.h"

namespace {

constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u, CH = 0x060C1800u;

void clear(guest_fixture &f) {
    for (uint32_t r : {A, O, CH}) f.fill(r, r + 440, 0);
}

// 0609E786 and 0609E798 return R0 = 0; 0609E78A tests the changed bit 0x1000 (T), R0 = 0.
TEST(St131InnerPoints, LeavesBeforeTheCheckStep) {
    for (uint32_t e : {0x0609E786u, 0x0609E798u}) {
        guest_fixture f(&st131_module);
        f.run(e);
        EXPECT_EQ(f.c.r[0], 0u) << gt_hex(e);
    }
    for (uint16_t w : {0x1000u, 0x0FFFu}) {
        guest_fixture f(&st131_module);
        clear(f);
        f.put16(A + act::CHANGED, w);
        f.c.r[4] = A;
        f.run(0x0609E78Au);
        EXPECT_EQ(f.c.r[0], 0u);
        EXPECT_EQ(f.c.t, w == 0x1000u ? 0u : 1u);
        EXPECT_EQ(f.c.r[3], w);
    }
}

// 0609AD0C runs the ground check from the turn tests, 0609AD60 from the stance changes; each tail-jumps
// to the setter with R14 popped, or returns.
TEST(St131InnerPoints, GroundCheckPoints) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held;
        uint8_t action, facing;
        uint32_t to;  // 0: a return
        uint8_t facing_after;
    };
    const row rows[] = {
        {"AD0C: the turn", 0x0609AD0Cu, 0x40, 16, 0, game::F_0606AAAC, 1},
        {"AD0C: the crouch", 0x0609AD0Cu, 0x20, 16, 0, game::F_0606AA5C, 0},
        {"AD0C: the guard is not tested again", 0x0609AD0Cu, 0x02, 22, 0, game::F_0606AA00, 0},
        {"AD60: no turn from here", 0x0609AD60u, 0x40, 16, 0, 0, 0},
        {"AD60: the crouch", 0x0609AD60u, 0x20, 16, 0, game::F_0606AA5C, 0},
        {"AD60: the walk", 0x0609AD60u, 0x80, 16, 0, game::F_0606AB1C, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st131_module);
        clear(f);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        if (w.to) f.stub(w.to);
        f.c.r[4] = A;
        f.c.r[14] = 0x77;
        const uint32_t sp = f.c.r[15];
        f.push_arg(0x12345678u);
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "12345678");
        EXPECT_EQ(gt_call_order(f), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        if (w.to) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(f.calls[0].r[5], w.held);
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

// 0609B9A4 and 0609B9DC: X against or along the facing by the X speed, then the flight (the height speed
// and the height), the stand at the animation's end.
TEST(St131InnerPoints, LeapHalves) {
    for (const bool along : {false, true}) {
        SCOPED_TRACE(along ? "0609B9DC" : "0609B9A4");
        guest_fixture f(&st131_module);
        clear(f);
        f.put32(A + act::X, 0x00500000);
        f.put32(A + act::VX, 0x00020000);
        f.put32(A + act::HEIGHT, 0xFF000000u);
        f.put32(A + act::VHEIGHT, 0xFFFF0000u);
        f.put32(A + act::AHEIGHT, 0x3000);
        f.put32(A + act::FLOOR, 0);
        f.put8(A + act::ANIM_END, 1);
        f.stub(game::F_0606AA00);
        f.c.r[4] = A;
        f.run(along ? 0x0609B9DCu : 0x0609B9A4u);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), along ? "00520000" : "004E0000");
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "FFFF3000");
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), "FEFF3000");
        EXPECT_EQ(gt_call_order(f), (std::vector<uint32_t>{game::F_0606AA00}));
    }
}

// 0609C430: the special-move check at the slot-9 test of its first group, the completed bytes of slots
// 9, 12, 13, 8 in R1, R5, R6, R7: slot 9 (facing 1) or slot 12 (facing 0) starts its setter and is
// cleared; slot 8 is not tried again.
TEST(St131InnerPoints, SpecialCheckFromSlot9) {
    struct row {
        const char *name;
        uint32_t r1, r5, r7;
        uint32_t setter;
        uint32_t cleared;  // 0: none
        uint8_t facing;
    };
    const row rows[] = {
        {"slot 9", 1, 0, 1, 0x0609B80Au, 326, 1},
        {"slot 12", 0, 1, 1, 0x0609B8D4u, 338, 0},
        {"slot 8 alone: nothing", 0, 0, 1, 0, 0, 0xEE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st131_module);
        clear(f);
        f.put8(A + act::FACING, 0xEE);
        for (uint32_t k : {322u, 326u, 338u, 342u}) f.put8(A + k, 1);
        if (w.setter) f.stub(w.setter);
        f.c.r[14] = A, f.c.r[12] = 1, f.c.r[13] = 0, f.c.r[4] = 1;
        f.c.r[1] = w.r1, f.c.r[5] = w.r5, f.c.r[6] = 0, f.c.r[7] = w.r7;
        gt_run_inside_zeros(f, 0x0609C430u, 4, 3, 4);
        EXPECT_EQ(f.c.r[0], w.setter ? 1u : 0u);
        EXPECT_EQ(gt_call_order(f), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        for (uint32_t k : {322u, 326u, 338u, 342u}) EXPECT_EQ(f.get8(A + k), k == w.cleared ? 0u : 1u) << k;
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
    }
}

// 0609D088: the action-217 setter among its last stores: action 217, mode 40, +156 = 128.0, +272 = 0.
TEST(St131InnerPoints, GaugeSetterStores) {
    guest_fixture f(&st131_module);
    clear(f);
    f.fill(A, A + 440, 0xEE);
    f.c.r[14] = A;
    gt_run_inside(f, 0x0609D088u, 2, 1);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.get8(A + act::ACTION), 217u);
    EXPECT_EQ(f.get8(A + act::MOTION), 40u);
    EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), "00800000");
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(f.c.r[0], (uint32_t)act::CROUCH);
}

// 0609D4C8: mode 28's second projectile after its first block clear: the other four clears, its fields
// behind the fighter at -4.0; the first clear is not made again.
TEST(St131InnerPoints, TwinBurstSecondProjectile) {
    guest_fixture f(&st131_module);
    clear(f);
    f.put32(A + act::X, 0x00800000);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE, 0x120);
    f.put8(A + act::FACING, 1);
    for (uint32_t a :
         {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
        f.stub(a);
    f.c.r[14] = CH, f.c.r[13] = A, f.c.r[11] = 32, f.c.r[12] = 0;
    gt_run_inside(f, 0x0609D4C8u, 6, 4);
    EXPECT_EQ(gt_call_order(f), (std::vector<uint32_t>{game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                                       game::F_0606CDB8}));
    EXPECT_EQ(gt_hex(f.calls[0].pr), "0609D4D0");
    EXPECT_EQ(gt_hex(f.get32(CH + act::VX)), "FFFC0000");
    EXPECT_EQ(gt_hex(f.get32(CH + act::X)), "00B00000");  // 48.0 behind, facing 1
    EXPECT_EQ(f.get16(CH + act::SCALE), 0x120u);
    EXPECT_EQ(f.get8(CH + act::MOTION), 28u);
}

// Mode 37: 0609D5C0 past the head's reads (the steering with no push), 0609D6D2 at the X speed's zero
// test, 0609D718 at the depth speed's decay; each then moves, tests the floor and the buttons.
TEST(St131InnerPoints, FlightPoints) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held;
        uint32_t vx, vdepth;
        uint32_t vx_after, vdepth_after;
    };
    const row rows[] = {
        {"D5C0: steered by 0x80", 0x0609D5C0u, 0x80, 0, 0, 0x2000, 0},
        {"D6D2: below 1.0 is 0", 0x0609D6D2u, 0, 0xC000, 0x00030000, 0, 0x0002E000},
        {"D6D2: 1.0 stays", 0x0609D6D2u, 0, 0x00010000, 0, 0x00010000, 0},
        {"D718: only the depth decays", 0x0609D718u, 0, 0x00030000, 0x00030000, 0x00030000, 0x0002E000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st131_module);
        clear(f);
        f.put16(A + act::HELD, w.held);
        f.put32(A + act::VX, w.vx);
        f.put32(A + act::VDEPTH, w.vdepth);
        f.put32(A + act::FLOOR, 0x00400000);
        f.put32(A + act::X, 0x00100000);
        f.c.r[14] = A, f.c.r[5] = 0x2000, f.c.r[12] = 0xFFFF0000u, f.c.r[13] = 0;
        gt_run_inside(f, w.entry, 4, 3);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), gt_hex(w.vdepth_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(0x00100000 + w.vx_after));
        EXPECT_TRUE(f.calls.empty());
    }
}

// Mode 32: 0609D8A0 from frames 0 and 1 (frame 0's colours, the calls returning past the point);
// 0609DAD0 and 0609DAF0 inside a target object's fields: all of them stored, the stat copy, +152 = 23,
// the target 24.0 nearer.
TEST(St131InnerPoints, AimedStrikePoints) {
    {
        guest_fixture f(&st131_module);
        clear(f);
        f.stub_ret(k0::F_0601B7A4, 2);
        f.stub(game::F_06063B00);
        f.c.r[14] = A;
        gt_run_inside(f, 0x0609D8A0u, 5, 3);
        EXPECT_EQ(gt_call_order(f), (std::vector<uint32_t>{k0::F_0601B7A4, game::F_06063B00}));
        EXPECT_EQ(gt_hex(f.calls[0].pr), "0609D8AE");
        EXPECT_EQ(f.calls[1].r[6], 15u);
    }
    for (uint32_t e : {0x0609DAD0u, 0x0609DAF0u}) {
        SCOPED_TRACE(gt_hex(e));
        guest_fixture f(&st131_module);
        clear(f);
        f.fill(CH, CH + 440, 0xEE);
        f.put32(A + act::VX, 0x00300000);
        f.put32(A + act::VHEIGHT, 0x00200000);
        f.put32(A + act::VDEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x100);
        f.put8(A + act::FACING, 1);
        f.stub(game::F_0606F434);
        f.c.r[14] = A, f.c.r[13] = CH, f.c.r[12] = 0;
        gt_run_inside(f, e, 5, 3);
        EXPECT_EQ(gt_call_order(f), (std::vector<uint32_t>{game::F_0606F434}));
        EXPECT_EQ(gt_hex(f.calls[0].pr), "0609DB24");
        EXPECT_EQ(f.get8(CH + act::KIND), 0u);
        EXPECT_EQ(f.get8(CH + act::ACTION), 71u);
        EXPECT_EQ(f.get8(CH + act::MOTION), 6u);
        EXPECT_EQ(f.get16(CH + act::MODE_TIMER), 32u);
        EXPECT_EQ(f.get16(CH + act::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(f.get32(CH + act::X)), "00300000");
        EXPECT_EQ(gt_hex(f.get32(CH + act::DEPTH)), "00100000");
        EXPECT_EQ(f.get16(CH + act::SCALE), 0xC0u);
        EXPECT_EQ(f.get32(CH + act::AHEIGHT), 23u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), "FFF80000");
    }
}

// 0609DF96: the far strike's fields from the first, then the stat copy's jump with the fighter and it.
TEST(St131InnerPoints, FarStrikeFields) {
    guest_fixture f(&st131_module);
    clear(f);
    f.fill(CH, CH + 440, 0xEE);
    f.put32(A + act::X, 0x00800000);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE, 0x140);
    f.put16(A + act::DEPTH_BIAS, 5);
    f.stub(game::F_0606F434);
    f.c.r[14] = A, f.c.r[13] = CH, f.c.r[12] = 0, f.c.r[11] = 0x1850;
    gt_run_inside(f, 0x0609DF96u, 6, 4);
    EXPECT_EQ(gt_call_order(f), (std::vector<uint32_t>{game::F_0606F434}));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(CH));
    EXPECT_EQ(f.get16(CH + act::COLOUR), 0x1850u);
    EXPECT_EQ(gt_hex(f.get32(CH + act::X)), "00280000");  // 88.0 behind, facing 0
    EXPECT_EQ(f.get32(CH + act::HEIGHT), 0u);
    EXPECT_EQ(f.get16(CH + act::DEPTH_BIAS), 6u);
    EXPECT_EQ(f.get16(CH + act::SCALE), 0x140u);
    EXPECT_EQ(f.get16(CH + act::MODE_TIMER), 32u);
    EXPECT_EQ(gt_hex(f.get32(CH + 8)), gt_hex(A));
}

// 0609E36E: mode 40's release at the child's placement (R13 the child): placed at the glow point, its
// angle turned on after tick 7, the front 16.0 further, the countdown.
TEST(St131InnerPoints, ReleasePlacement) {
    guest_fixture f(&st131_module);
    clear(f);
    f.put32(A + act::X, 0x00800000);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x100);
    f.put32(A + act::HEIGHT, 0x00400000);
    f.put16(A + act::FRAME_TIMER, 9);
    f.put16(A + act::MODE_TIMER, 20);
    f.put32(A + obj::LINK, CH);
    f.put16(CH + tsk::STATE, 1);
    f.put16(CH + obj::HEADING, 384);
    f.put8(k0::STORY_EVENT, 1);
    f.c.r[14] = A, f.c.r[13] = CH, f.c.r[0] = act::SCALE_Y, f.c.r[2] = 0x100u << 12;
    gt_run_inside_zeros(f, 0x0609E36Eu, 6, 4, 1);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(gt_hex(f.get32(CH + act::X)), "00780000");
    EXPECT_EQ(gt_hex(f.get32(CH + act::HEIGHT)), "FFC00000");
    EXPECT_EQ(f.get16(CH + obj::HEADING), 382u);
    EXPECT_EQ(gt_hex(f.get32(A + act::AX)), "00100000");
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), 19u);
    EXPECT_EQ(gt_hex(f.get32(A + obj::LINK)), gt_hex(CH));
}

// 0609EBF0: the ground decision's close press: held 0x20, pressed 1, then the facing routine (R11).
TEST(St131InnerPoints, GroundDecisionClosePress) {
    guest_fixture f(&st131_module);
    clear(f);
    f.stub(game::F_0606EEFE);
    f.c.r[14] = A, f.c.r[13] = O, f.c.r[10] = 1, f.c.r[11] = game::F_0606EEFE, f.c.r[8] = 0;
    f.c.r[1] = 0x99;
    gt_run_inside_zeros(f, 0x0609EBF0u, 8, 7, 2);
    EXPECT_EQ(f.get16(A + act::HELD), 0x20u);
    EXPECT_EQ(f.get16(A + act::PRESSED), 1u);
    ASSERT_EQ(gt_call_order(f), (std::vector<uint32_t>{game::F_0606EEFE}));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(O));
}

// The sprite's handler: 0609EF50 state 0's set-up (R4 the object) and then the frame; 0609EFBA the frame
// work from the second scale (the first is not computed again).
TEST(St131InnerPoints, SpritePoints) {
    for (const bool setup : {true, false}) {
        SCOPED_TRACE(setup ? "0609EF50" : "0609EFBA");
        guest_fixture f(&st131_module);
        clear(f);
        f.put16(A + obj::SCALE, 0x200);
        f.put16(A + obj::STRETCH_X, 0x100);
        f.put16(A + obj::STRETCH_Y, 0x80);
        f.put16(A + obj::SCALE_X, 0x7777);
        f.put16(A + obj::SCREEN_X, 1000);
        f.put8(k0::STORY_PAUSE, 1);  // no animation step
        f.stub_ret(k0::F_0601B6A0, 0x0123);
        for (uint32_t a : {k0::F_06005C04, game::F_0606D6DE, game::F_0606D2BC}) f.stub(a);
        f.c.r[12] = 0x100, f.c.r[13] = 0;
        if (setup) {
            f.put8(k0::STORY_PAUSE, 0);
            f.put8(A + obj::ANIM_END, 0);
            f.stub(game::F_0606D66E);
            f.c.r[4] = A, f.c.r[2] = k0::F_06005C04;
        } else {
            f.c.r[14] = A, f.c.r[0] = 172;
        }
        gt_run_inside(f, setup ? 0x0609EF50u : 0x0609EFBAu, 5, 3);
        const std::vector<uint32_t> frame = {game::F_0606D6DE, game::F_0606D2BC};
        std::vector<uint32_t> want;
        if (setup)
            want = {k0::F_06005C04, k0::F_0601B6A0, k0::F_0601B6A0, game::F_0606D66E};
        else
            want = {k0::F_0601B6A0};
        want.insert(want.end(), frame.begin(), frame.end());
        EXPECT_EQ(gt_call_order(f), want);
        EXPECT_EQ(f.get16(A + obj::SCALE_Y), 0x0123u);
        EXPECT_EQ(f.get16(A + obj::SCALE_X), setup ? 0x0123u : 0x7777u);
        if (setup) {
            EXPECT_EQ(f.get16(A + obj::STATE), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A + obj::DRAW));
        }
    }
}

}  // namespace
