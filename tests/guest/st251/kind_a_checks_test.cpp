// Kind A's input checks and frame routines: the walks of the flag-0x01 check's end, the attacks of flag
// 0x02, the guard and attacks of flag 0x08, the paid action of flag 0x04, the check runner, the motion
// dispatcher and the reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

struct kind_a_rig {
    guest_fixture f{&st251_module};
    std::vector<uint32_t> order;  // the stubbed routines in call order
    kind_a_rig(std::initializer_list<uint32_t> stubs = {}) {
        f.fill(A, A + 440, 0);
        for (uint32_t a : stubs) f.stub(a, [this, a](sh2_ctx &c) { order.push_back(a), c.r[4] = 0xDEAD; });
    }
    void stub_result(uint32_t a, uint32_t r0) {
        f.stub(a, [this, a, r0](sh2_ctx &c) { order.push_back(a), c.r[0] = r0; });
    }
};

constexpr uint32_t WALK = game::F_0606AB1C, STAND = game::F_0606AA00, A20 = game::F_0606AA5C;

// The flag-0x01 check's end, entered with the check's registers and its R14 on the stack.
TEST(St251KindAChecks, WalkTail) {
    struct row {
        const char *name;
        uint8_t action, facing;
        uint16_t held;
        uint32_t jumps;  // 0: returns with R0 = the action
    };
    const row rows[] = {
        {"held 0x20 wins", 22, 0, 0x20 | 0x80, A20},
        {"standing, facing +X, toward +X", 16, 0, 0x80, WALK},
        {"action 1, facing -X, toward -X", 1, 1, 0x40, WALK},
        {"standing, facing -X, toward +X: no walk", 16, 1, 0x80, 0},
        {"standing, nibble 0xC0: no walk", 16, 0, 0xC0, 0},
        {"walking, nothing held: stand", 22, 0, 0x00, STAND},
        {"walking, nibble 0x10: keeps walking", 22, 0, 0x10, 0},
        {"another action", 40, 0, 0x80, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        for (uint32_t a : {A20, WALK, STAND}) f.stub(a);
        f.push_arg(0x14141414u);
        const uint32_t sp = f.c.r[15];
        f.c.r[4] = A, f.c.r[5] = w.held, f.c.r[6] = w.facing, f.c.r[7] = w.held & 0x20u;
        f.c.r[14] = w.action, f.c.t = (w.held & 0x20u) == 0;
        f.run_raw(0x0609D2FA);
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), "14141414") << "R14 popped";
        EXPECT_EQ(f.c.r[15], sp + 4);
        ASSERT_EQ(f.calls.size(), w.jumps ? 1u : 0u);
        if (w.jumps) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.jumps));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        } else {
            EXPECT_EQ(f.c.r[0], w.action);
        }
    }
}

// Flag 0x02 by the direction held and the buttons pressed; the attack box only for 161 toward a side.
TEST(St251KindAChecks, AttacksByDirection) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t setter;  // 0: none, R0 = 0
        bool box;
    };
    const uint32_t A162 = game::F_0606AF70, A160 = game::F_0606AF0C, A170 = game::F_0606B058,
                   A161 = st251::F_0609C17E;
    const row rows[] = {
        {"nothing held, 0x01", 0, 0x01, A162, false},
        {"nothing held, 0x04", 0, 0x04, A160, false},
        {"both pressed: 0x01 wins", 0, 0x05, A162, false},
        {"toward +X, 0x01", 0x80, 0x01, A162, false},
        {"toward -X, 0x04: 161 and its box", 0x40, 0x04, A161, true},
        {"down, 0x01", 0x20, 0x01, A170, false},
        {"down, 0x04", 0x20, 0x04, A160, false},
        {"down and -X, 0x04: 161 without a box", 0x60, 0x04, A161, false},
        {"down and +X, both: 170", 0xA0, 0x05, A170, false},
        {"up, 0x01: nothing", 0x10, 0x01, 0, false},
        {"toward a side, nothing pressed", 0x80, 0x02, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_a_rig r({A162, A160, A170, A161, game::F_0606E0E0});
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        r.f.c.r[4] = A;
        r.f.run(st251::F_0609D38A);
        EXPECT_EQ(r.f.c.r[0], w.setter ? 1u : 0u);
        std::vector<uint32_t> want;
        if (w.setter) want.push_back(w.setter);
        if (w.box) want.push_back(game::F_0606E0E0);
        EXPECT_EQ(r.order, want);
        if (w.box) {
            const auto &box = r.f.calls.back();
            EXPECT_EQ(gt_hex(box.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(box.r[5]), "0609793C");
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 184u);
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), 26u);
            const uint16_t words[9] = {8, 0xFFE0, 0, 32, 8, 8, 32, 0, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 6 + 2 * i), words[i]) << i;
        } else {
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 0xEEu) << "no box request";
        }
    }
}

// Flag 0x08 (the guard first), from its head and from 0609D4C8 past the guard's test; flag 0x04 (slot 16
// before slot 17, the command used up).
TEST(St251KindAChecks, GuardAndPaidAction) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t setter;
    };
    const row rows[] = {
        {"held 0x02: the guard over the presses", 0x02, 0x05, game::F_0606AED8},
        {"pressed 0x01: 178", 0, 0x05, game::F_0606B100},
        {"pressed 0x04: 176", 0, 0x04, st251::F_0609C1B0},
        {"nothing", 0x80, 0x02, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        for (const bool inner : {false, true}) {
            if (inner && w.held & 0x02) continue;
            kind_a_rig r({game::F_0606AED8, game::F_0606B100, st251::F_0609C1B0});
            r.f.put16(A + act::HELD, w.held);
            r.f.put16(A + act::PRESSED, w.pressed);
            r.f.c.r[4] = A;
            if (inner) {
                r.f.push_arg(0xA5A50000u);  // PR
                r.f.c.r[15] -= 4;
                r.f.put16(r.f.c.r[15], w.held);
                r.f.c.r[0] = act::PRESSED, r.f.c.r[7] = 1;
                r.f.run_raw(0x0609D4C8);
                EXPECT_EQ(gt_hex(r.f.c.next), "A5A50000");
            } else {
                r.f.run(st251::F_0609D4A6);
            }
            EXPECT_EQ(r.f.c.r[0], w.setter ? 1u : 0u);
            EXPECT_EQ(r.order, w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        }
    }
    struct paid_row {
        const char *name;
        uint16_t changed;
        uint8_t s16, s17;
        uint32_t r0;
        int facing;  // -1: unchanged
        uint8_t s16_after, s17_after;
    };
    const paid_row paid[] = {
        {"slot 16: facing +X", 0x1000, 1, 0, 1, 0, 0, 0},
        {"slot 17: facing -X", 0x1000, 0, 1, 1, 1, 0, 0},
        {"both: slot 16, 17 kept", 0x1000, 1, 1, 1, 0, 0, 1},
        {"no command", 0x1000, 0, 0, 0, -1, 0, 0},
        {"button 0x1000 not changed", 0x0800, 1, 1, 0, -1, 1, 1},
    };
    for (const paid_row &w : paid) {
        SCOPED_TRACE(w.name);
        kind_a_rig r({st251::F_0609C1D2});
        r.f.put16(A + act::CHANGED, w.changed);
        r.f.put8(A + act::COMMANDS + 66, w.s16);
        r.f.put8(A + act::COMMANDS + 70, w.s17);
        r.f.put8(A + act::FACING, 7);
        r.f.c.r[4] = A;
        r.f.run(st251::F_0609D552);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        EXPECT_EQ(r.order.size(), w.r0);
        EXPECT_EQ(r.f.get8(A + 354), w.s16_after);
        EXPECT_EQ(r.f.get8(A + 358), w.s17_after);
    }
}

// The check runner: none while a reaction is pending; the flag-0x01 check whatever it returns; a
// non-zero low byte of the 0x04 or 0x02 check ends the run.
TEST(St251KindAFrame, CheckRunner) {
    const uint32_t C1 = st251::F_0609D1EE, C4 = st251::F_0609D552, C2 = st251::F_0609D38A,
                   C8 = st251::F_0609D4A6;
    struct row {
        const char *name;
        uint8_t flags, reaction;
        uint32_t r4, r2;  // the 0x04 and 0x02 checks' results
        std::vector<uint32_t> calls;
    };
    const std::vector<row> rows = {
        {"a reaction pending", 0x0F, 3, 0, 0, {}},
        {"0x01 then 0x02", 0x03, 0, 0, 0, {C1, C2}},
        {"0x10 alone calls nothing", 0x10, 0, 0, 0, {}},
        {"all: 0x04 ends it", 0x1F, 0, 1, 0, {C1, C4}},
        {"a result of 0x100 counts as none", 0x0E, 0, 0x100, 0x100, {C4, C2, C8}},
        {"0x02 ends it", 0x0A, 0, 0, 0xFF, {C2}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_a_rig r;
        r.stub_result(C1, 1);
        r.stub_result(C4, w.r4);
        r.stub_result(C2, w.r2);
        r.stub_result(C8, 0);
        r.f.put8(A + act::CHECKS, w.flags);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.c.r[4] = A;
        r.f.run(st251::F_0609D5AC);
        EXPECT_EQ(r.order, w.calls);
    }
    // 0609D5C0: past the flag-0x01 test, T = 1 (the bit clear): no flag-0x01 check.
    kind_a_rig e;
    e.stub_result(C1, 0);
    e.stub_result(C2, 1);
    e.f.put8(A + act::CHECKS, 0x03);
    e.f.push_arg(0xA5A50000u);
    e.f.push_arg(0xA5A50001u);
    e.f.c.r[14] = A, e.f.c.t = 1;
    e.f.run_raw(0x0609D5C0);
    EXPECT_EQ(gt_hex(e.f.c.next), "A5A50001");
    EXPECT_EQ(gt_hex(e.f.c.r[14]), "A5A50000");
    EXPECT_EQ(e.order, std::vector<uint32_t>{C2});
}

// The motion dispatcher by the motion mode, the re-run only at +274 = 1; the reaction step.
TEST(St251KindAFrame, MotionAndReaction) {
    const uint32_t RUN = st251::F_0609D5AC;
    struct row {
        uint8_t mode, rerun;
        uint32_t motion;
        bool again;
    };
    const row rows[] = {{17, 0, st251::F_0609C214, false}, {26, 1, st251::F_0609C530, true},
                        {27, 2, st251::F_0609CABE, false}, {28, 1, st251::F_0609CBC8, true},
                        {18, 0, game::F_0606943C, false},  {25, 1, game::F_0606943C, true},
                        {29, 0, game::F_0606943C, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.mode);
        kind_a_rig r({w.motion});
        r.stub_result(RUN, 0);
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.f.c.r[4] = A;
        r.f.run(0x0609D624);
        const std::vector<uint32_t> want =
            w.again ? std::vector<uint32_t>{w.motion, RUN} : std::vector<uint32_t>{w.motion};
        EXPECT_EQ(r.order, want);
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.again ? 0u : w.rerun);
    }
    struct reaction_row {
        const char *name;
        uint8_t action;
        int32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    };
    const uint32_t B144 = game::F_0606B144, DISPATCH = game::F_06069540, OWN = st251::F_0609C14A;
    const std::vector<reaction_row> reactions = {
        {"action 96 toward -X with 0x04: 192", 96, -1, 0x04, 0, {B144, DISPATCH}},
        {"action 98", 98, -0x10000, 0x05, 5, {B144, DISPATCH}},
        {"action 99: none", 99, -1, 0x04, 0, {DISPATCH}},
        {"action 96 not moving: none", 96, 0, 0x04, 0, {DISPATCH}},
        {"action 97 without 0x04", 97, -1, 0x01, 0, {DISPATCH}},
        {"reaction 184: the own setter", 16, 0, 0, 184, {OWN}},
    };
    for (const reaction_row &w : reactions) {
        SCOPED_TRACE(w.name);
        kind_a_rig r({B144, DISPATCH, OWN});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, (uint32_t)w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.c.r[4] = A;
        r.f.run(0x0609D686);
        EXPECT_EQ(r.order, w.calls);
        EXPECT_EQ(r.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(r.f.get16(A + act::STUN_MAX), 9999u);
        const auto &last = r.f.calls.back();
        EXPECT_EQ(gt_hex(last.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(last.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
    }
    // 0609D6D2: PR popped already, R14 on the stack.
    kind_a_rig t({OWN});
    t.f.push_arg(0x14141414u);
    t.f.c.r[14] = A;
    t.f.run_raw(0x0609D6D2);
    ASSERT_EQ(t.order, std::vector<uint32_t>{OWN});
    EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(t.f.c.r[14]), "14141414");
}

}  // namespace
