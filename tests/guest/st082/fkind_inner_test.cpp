// The fighter kind's inner entries: the starters' tails, the exits and continuations of the checks, the
// second shot's set-up of mode 28, the later blocks of mode 29 and the move decision past its depth test.
// Each runs with its routine's frame pushed and the registers the routine leaves there.
#include <gtest/gtest.h>

#include <vector>

#include "fkind_rig.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"

namespace {

constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u;

// The frame of `n` words (R14 first, then PR and, where the routine saves it, MACL), then the local words
// below it.
void push_frame(guest_fixture &f, int n, int locals = 0, bool macl = false) {
    const int regs = n - 1 - (macl ? 1 : 0);
    for (int i = 0; i < regs; ++i) f.push_arg(OWN_R14 + 4u * (uint32_t)i);
    f.push_arg(OWN_PR);
    if (macl) f.push_arg(0x0600F000u);
    for (int i = 0; i < locals; ++i) f.push_arg(0);
}

TEST(St082FighterInner, StarterTails) {
    {
        SCOPED_TRACE("0609D5C0: the jump attack's gravity, then the facing by a tail jump");
        guest_fixture f(&st082_module);
        ka_actor(f);
        f.stub(game::F_0606C66E);
        push_frame(f, 2);
        f.c.r[14] = KA, f.c.r[4] = 0;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609D5C0)), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.get32(KA + act::AHEIGHT)), "00004000");
        ASSERT_EQ(ka_order(f), std::vector<uint32_t>{game::F_0606C66E});
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(KA));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(OWN_PR)) << "a tail jump";
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
    }
    {
        SCOPED_TRACE("0609D6D2: the slow throw's stores without the clearing call");
        guest_fixture f(&st082_module);
        ka_actor(f);
        f.fill(KA + act::VHEIGHT, KA + act::VHEIGHT + 16, 0xEE);
        f.put8(KA + act::CROUCH, 1);
        push_frame(f, 2);
        f.c.r[14] = KA, f.c.r[4] = 0;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609D6D2)), gt_hex(OWN_PR));
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(KA));
        EXPECT_EQ(f.get8(KA + act::ACTION), 222u);
        EXPECT_EQ(f.get8(KA + act::MOTION), 28u);
        EXPECT_EQ(f.get8(KA + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(KA + act::VX)), "00030000");
        EXPECT_EQ(gt_hex(f.get32(KA + act::VHEIGHT)), "EEEEEEEE") << "only the shot speed";
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
    }
    {
        SCOPED_TRACE("0609D718: R14 and PR popped");
        guest_fixture f(&st082_module);
        push_frame(f, 2);
        const uint32_t sp = f.c.r[15] + 8;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609D718)), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    }
}

// 0609E36E: the dash-and-attack check's exit: R0 = 0, the local dropped, R11 to R14 and PR popped.
TEST(St082FighterInner, DashCheckExit) {
    guest_fixture f(&st082_module);
    push_frame(f, 5, 1);
    const uint32_t sp = f.c.r[15] + 24;
    f.c.r[0] = 7;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609E36E)), gt_hex(OWN_PR));
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
    EXPECT_EQ(gt_hex(f.c.r[11]), gt_hex(OWN_R14 + 12));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
}

// 0609E3AE: the air check past the guard test, by the registers: R0 the held word, R5 the new presses,
// R6 = 4, R7 the new press 0x0001 (the actor's own pad words are not read again).
TEST(St082FighterInner, GuardCheckPastTheGuard) {
    struct row {
        const char *name;
        uint32_t held, pressed, r7;
        uint32_t setter, r0;
    };
    const row rows[] = {
        {"button 0x01 whatever is held", 0x0020, 0x0005, 1, game::F_0606B100, 1},
        {"button 0x04 with down", 0x00A0, 0x0004, 0, game::F_0606B0DE, 1},
        {"button 0x04 without down", 0x0082, 0x0004, 0, game::F_0606B0BC, 1},
        {"the guard bit is past: no guard", 0x0002, 0x0000, 0, 0, 0},
        {"R7 rules over R5's bit 0x01", 0x0000, 0x0001, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        ka_actor(f);
        f.put16(KA + act::HELD, 0x0002);  // not looked at again
        f.put16(KA + act::PRESSED, 0x0001);
        for (uint32_t s : {game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC, game::F_0606AED8}) f.stub(s);
        push_frame(f, 1, 1);
        f.c.r[0] = w.held, f.c.r[5] = w.pressed, f.c.r[6] = 4, f.c.r[7] = w.r7;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609E3AE)), gt_hex(OWN_PR));
        EXPECT_EQ(f.c.r[0], w.r0);
        if (w.setter) {
            ASSERT_EQ(ka_order(f), std::vector<uint32_t>{w.setter});
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(KA));
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
    }
}

// 0609DAD0 and 0609DAF0: the second shot's fields (from its height, or from its accelerations), its stat
// copy, sound 34 and the end test.
TEST(St082FighterInner, SecondShotTail) {
    constexpr uint32_t SHOT = KA_O;
    for (const bool from_tail : {false, true}) {
        for (const uint8_t ended : {0, 1}) {
            SCOPED_TRACE(from_tail ? "0609DAF0" : "0609DAD0");
            SCOPED_TRACE(ended ? "the animation has ended" : "still playing");
            guest_fixture f(&st082_module);
            ka_actor(f);
            f.fill(SHOT, SHOT + 320, 0xEE);
            for (uint32_t s : {game::F_0606F434, k0::F_060082B4, game::F_0606AA00}) f.stub(s);
            f.put32(KA + act::HEIGHT, 0x00800000);
            f.put32(KA + act::DEPTH, 0x00300000);
            f.put32(KA + act::VX, 0x00060000);
            f.put16(KA + act::SCALE, 0x0100);
            f.put16(KA + act::DEPTH_BIAS, 0x0021);
            f.put8(KA + act::FACING, 1);
            f.put8(KA + act::BIT, 5);
            f.put8(KA + act::SAVED_SIDE, 2);
            f.put8(KA + act::ANIM_END, ended);
            push_frame(f, 5, 0, true);
            f.c.r[14] = KA, f.c.r[13] = SHOT, f.c.r[12] = 0;
            EXPECT_EQ(gt_hex(f.run_raw(from_tail ? 0x0609DAF0 : 0x0609DAD0)), gt_hex(OWN_PR));
            EXPECT_EQ(gt_hex(f.get32(SHOT + obj::HEIGHT)), from_tail ? "EEEEEEEE" : "00480000")
                << "56.0 above the thrower";
            EXPECT_EQ(gt_hex(f.get32(SHOT + obj::VX)), from_tail ? "EEEEEEEE" : "00060000");
            EXPECT_EQ(gt_hex(f.get32(SHOT + obj::AX)), "00000000");
            EXPECT_EQ(f.get16(SHOT + obj::HEADING), 896u);
            EXPECT_EQ(f.get16(SHOT + obj::SCALE), 0x0180u);
            EXPECT_EQ(f.get16(SHOT + obj::LIFE), 64u);
            EXPECT_EQ(f.get16(SHOT + obj::DEPTH_BIAS), 0x0021u);
            EXPECT_EQ(f.get8(SHOT + obj::FACING), 1u);
            EXPECT_EQ(f.get8(SHOT + obj::BIT), 5u);
            EXPECT_EQ(f.get8(SHOT + obj::SAVED_SIDE), 2u);
            EXPECT_EQ(gt_hex(f.get32(SHOT + obj::PARENT)), gt_hex(KA));
            std::vector<uint32_t> want{game::F_0606F434, k0::F_060082B4};
            if (ended) want.push_back(game::F_0606AA00);
            ASSERT_EQ(ka_order(f), want);
            EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(SHOT));
            EXPECT_EQ(f.calls[1].r[4], 34u);
        }
    }
}

// Mode 29 inside: R14 = the actor, R13 the spawn request (or the shot), R12 the trail request, R11 and
// R10 the point, R9 = 0x100, R8 = 0, the sine in the local.
struct charge_inside {
    guest_fixture f{&st082_module};
    charge_inside() {
        ka_actor(f);
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        for (uint32_t s :
             {game::F_060780CA, game::F_0606F9C2, game::F_0606D428, game::F_0606F434, k0::F_060082B4})
            f.stub(s);
        f.put32(KA + act::X, 0x01000000);
        f.put32(KA + act::DEPTH, 0x00300000);
        f.put16(KA + act::SCALE, 0x0100);
        f.put16(KA + act::DEPTH_BIAS, 0x0040);
        f.put32(KA + act::MOTION_WORD, 96);
        push_frame(f, 9, 1, true);
        f.c.r[14] = KA, f.c.r[13] = game::SPAWN_REQUEST, f.c.r[12] = game::EFFECT_REQUEST;
        f.c.r[11] = 0x00C00000, f.c.r[10] = 0x00200000, f.c.r[9] = 0x100, f.c.r[8] = 0;
    }
};

// 0609DD10: the second spark from its animation byte on (its position and size in the request), the
// cross of trails, the point paid, the charge +4, the recoil speed and the release test.
TEST(St082FighterInner, ChargeSecondHalf) {
    for (const uint32_t pressed : {0x0000u, 0x1000u}) {
        SCOPED_TRACE(pressed ? "released" : "charging on");
        charge_inside k;
        guest_fixture &f = k.f;
        f.put16(game::SPAWN_REQUEST + 42, 0x0060);
        f.put8(KA + act::FRAME, 1);
        f.put16(KA + act::FRAME_TIMER, 2);
        f.put16(KA + act::PRESSED, pressed);
        EXPECT_EQ(gt_hex(f.run_raw(0x0609DD10)), gt_hex(OWN_PR));
        EXPECT_EQ(ka_order(f), (std::vector<uint32_t>{game::F_060780CA, game::F_0606F9C2, game::F_0606F9C2,
                                                      game::F_0606F9C2, game::F_0606F9C2, game::F_0606D428}));
        EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 52), 9u);
        EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 46), 0x0040u);
        // L = 0x60 x 0x1000 around (0xC00000, 0x200000): the vertical pair last.
        const uint32_t e = game::EFFECT_REQUEST;
        EXPECT_EQ(gt_hex(f.get32(e + 0)), "00C00000");
        EXPECT_EQ(gt_hex(f.get32(e + 4)), "001A0000");
        EXPECT_EQ(gt_hex(f.get32(e + 16)), "00260000");
        EXPECT_EQ(gt_hex(f.get32(e + 8)), "00300000");
        EXPECT_EQ(f.get32(KA + act::MOTION_WORD), 100u);
        EXPECT_EQ(gt_hex(f.get32(KA + act::VX)), "FFFD0000") << "charge 100: -3.0";
        EXPECT_EQ(f.get8(KA + act::FRAME), pressed ? 2u : 1u);
        EXPECT_EQ(f.get16(KA + act::FRAME_TIMER), pressed ? 0xFFFFu : 2u);
    }
}

// 0609DEA8: the shot's size S x charge / 256, its lifetime, bytes and owner, the stat copy and sound 29,
// then the recoil.
TEST(St082FighterInner, ChargeShotSize) {
    charge_inside k;
    guest_fixture &f = k.f;
    const uint32_t shot = KA_O;
    f.fill(shot, shot + 320, 0xEE);
    f.put16(KA + act::SCALE, 0x0180);
    f.put8(KA + act::BIT, 6);
    f.put8(KA + act::SAVED_SIDE, 1);
    f.put8(KA + act::FRAME, 2);
    f.put32(KA + act::VX, 0xFFFD0000u);
    f.c.r[13] = shot;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609DEA8)), gt_hex(OWN_PR));
    EXPECT_EQ(f.get16(shot + obj::SCALE), 0x0090u) << "0x180 x 96 / 256";
    EXPECT_EQ(f.get16(shot + obj::LIFE), 128u);
    EXPECT_EQ(f.get8(shot + obj::BIT), 6u);
    EXPECT_EQ(f.get8(shot + obj::SAVED_SIDE), 1u);
    EXPECT_EQ(gt_hex(f.get32(shot + obj::PARENT)), gt_hex(KA));
    EXPECT_EQ(gt_hex(f.get32(shot + obj::X)), "EEEEEEEE") << "the earlier blocks are not written again";
    ASSERT_EQ(ka_order(f), (std::vector<uint32_t>{k0::F_0601B6A0, game::F_0606F434, k0::F_060082B4}));
    EXPECT_EQ(f.calls[2].r[4], 29u);
    EXPECT_EQ(gt_hex(f.get32(KA + act::X)), "00FD0000") << "the recoil against facing 0";
    EXPECT_EQ(gt_hex(f.get32(KA + act::VX)), "FFFD4000");
}

// 0609DFD6: the recoil update alone; the step advances once the speed's whole part is 0.
TEST(St082FighterInner, ChargeRecoil) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t vx, x, vx_after;
        uint8_t frame_after;
    };
    const row rows[] = {
        {"facing 0 moves back", 0, 0xFFFE0000u, 0x00FE0000u, 0xFFFE4000u, 2},
        {"facing 1 moves back", 1, 0xFFFE0000u, 0x01020000u, 0xFFFE4000u, 2},
        {"the last quarter ends the step", 0, 0xFFFFC000u, 0x00FFC000u, 0x00000000u, 3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_inside k;
        guest_fixture &f = k.f;
        f.put8(KA + act::FACING, w.facing);
        f.put8(KA + act::FRAME, 2);
        f.put16(KA + act::FRAME_TIMER, 5);
        f.put32(KA + act::VX, w.vx);
        EXPECT_EQ(gt_hex(f.run_raw(0x0609DFD6)), gt_hex(OWN_PR));
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.get32(KA + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(KA + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(f.get8(KA + act::FRAME), w.frame_after);
        EXPECT_EQ(f.get16(KA + act::FRAME_TIMER), w.frame_after == 3 ? 0xFFFFu : 5u);
    }
}

// 0609E818: the pad bit toward the opponent from T, then the rules: both on the ground 0x200000 apart,
// an odd draw: hold that bit, press 0x04, the turn check.
TEST(St082FighterInner, DecisionPastTheDepthTest) {
    for (const uint32_t t : {0u, 1u}) {
        SCOPED_TRACE(t ? "T = 1: toward -X" : "T = 0: toward +X");
        guest_fixture f(&st082_module);
        ka_actor(f);
        ka_actor(f, KA_O);
        f.stub(game::F_0606EEFE);
        f.random_script({1, 1});
        push_frame(f, 8, 1);
        f.c.r[14] = KA, f.c.r[13] = KA_O, f.c.r[12] = 0x200000, f.c.r[8] = 0;
        f.c.t = t;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609E818)), gt_hex(OWN_PR));
        EXPECT_EQ(f.get16(KA + act::HELD), t ? 0x40u : 0x80u);
        EXPECT_EQ(f.get16(KA + act::PRESSED), 4u);
        ASSERT_EQ(ka_order(f), (std::vector<uint32_t>{k0::F_06012336, k0::F_06012336, game::F_0606EEFE}));
        EXPECT_EQ(gt_hex(f.calls[2].r[4]), gt_hex(KA));
        EXPECT_EQ(gt_hex(f.calls[2].r[5]), gt_hex(KA_O));
    }
}

}  // namespace
