// Kind A's input checks and frame routines: the walks of the flag-0x01 check's end, the air attacks past
// their guard test (the checks' other cases are the shared ones), the check runner, the motion dispatcher
// and the reaction step.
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

// The flag-0x01 check's end, entered with the check's registers (the posture 0 in R2, the facing in R6 and
// in the record) and its R14 on the stack.
TEST(St251KindAChecks, WalkTail) {
    struct row {
        const char *name;
        uint8_t action, facing;
        uint16_t held;
        uint32_t jumps;  // 0: returns with R0 = the action (the mask 0xF0 past the facing-1 walk test)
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
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, w.facing);
        f.push_arg(0x14141414u);
        const uint32_t sp = f.c.r[15];
        f.c.r[2] = 0, f.c.r[4] = A, f.c.r[5] = w.held, f.c.r[6] = w.facing, f.c.r[7] = w.held & 0x20u;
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
            const bool facing_1_walk = w.facing == 1 && (w.action == 16 || w.action == 1);
            EXPECT_EQ(f.c.r[0], facing_1_walk ? 0xF0u : w.action);
        }
    }
}

// Flag 0x08 from 0609D4C8, past the guard's test (the head's cases are the shared ones).
TEST(St251KindAChecks, AirAttacksPastTheGuard) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t setter;
    };
    const row rows[] = {
        {"pressed 0x01: 178", 0, 0x05, game::F_0606B100},
        {"pressed 0x04: 176", 0, 0x04, st251::F_0609C1B0},
        {"nothing", 0x80, 0x02, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_a_rig r({game::F_0606AED8, game::F_0606B100, st251::F_0609C1B0});
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.c.r[4] = A;
        r.f.push_arg(0xA5A50000u);  // PR
        r.f.c.r[15] -= 4;
        r.f.put16(r.f.c.r[15], w.held);
        r.f.c.r[0] = act::PRESSED, r.f.c.r[7] = 1;
        r.f.run_raw(0x0609D4C8);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50000");
        EXPECT_EQ(r.f.c.r[0], w.setter ? 1u : 0u);
        EXPECT_EQ(r.order, w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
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
