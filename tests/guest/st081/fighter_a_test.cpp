// Fighter A: its set-up, action setters, reaction and recogniser steps, check and motion dispatches.
#include <gtest/gtest.h>

#include "fighter_a_rig.h"

namespace {

// Runs fighter A's routines by guest address on a fresh rig for each case and compares callees,
// registers and actor fields with the expected ones. The motion dispatch calls a mode's routine
// and, on a re-run flag of 1, the check dispatch, which in turn calls the movement, special,
// ground and air checks. Both are tested with their callees stubbed, so a failure points at the
// dispatcher itself. Setters, reaction step and recognisers are run directly.
TEST(St081FighterA, SetUp) {
    fa_rig r;
    r.run(st081::F_0609A748);
    EXPECT_EQ(gt_hex(r.f.get32(FA + act::PARAMS)), gt_hex(0x06093A0Cu));
    EXPECT_EQ(r.f.get16(FA + act::SCALE), 0x100u);
    EXPECT_TRUE(r.f.calls.empty());
}

TEST(St081FighterA, Setters) {
    struct row {
        const char *name;
        uint32_t entry;
        fa_calls made;
        uint8_t action, motion;
        uint32_t vx, vh, ax, ah, carry;
    };
    constexpr uint32_t J = 0x5A5A5A5Au;  // what the test leaves in the fields
    const uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, CC = game::F_0606C62E, P = game::F_0606D428;
    // Each pair in a row gives a callee and the PR it must see, which pins the call site as well
    // as the order. Speeds are 16.16 fixed point: 0x40000 is 4.0 and 0xFFFD0000 is -3.0. J as an
    // expected value means that the setter must leave that field alone.
    const row rows[] = {
        {"run", 0x0609A756, {{C5, 0x0609A760}, {C6, 0x0609A766}}, 23, 19, 0x40000, J, J, J, 0},
        {"back hop",
         0x0609A788,
         {{C5, 0x0609A792}, {C6, 0x0609A798}},
         24,
         21,
         0xFFFD0000,
         0xFFFD0000,
         J,
         0x3000,
         J},
        {"216", 0x0609A7C0, {{CC, 0x0609A7CA}, {C5, 0x0609A7D0}, {C6, 0x0609A7D6}}, 216, 26, 0, 0, J, J, J},
        {"217", 0x0609A7F6, {{CC, 0x0609A800}, {C5, 0x0609A806}, {C6, 0x0609A80C}}, 217, 26, 0, 0, J, J, J},
        {"leap",
         0x0609A82C,
         {{C5, 0x0609A836}, {C6, 0x0609A83C}},
         218,
         27,
         0x60000,
         0xFFFA0000,
         0xFFFFE000,
         0x3000,
         J},
        {"219 slow",
         0x0609A8A0,
         {{P, 0x0609A8AC}, {CC, 0x0609A8B6}, {C5, 0x0609A8BC}, {C6, 0x0609A8C2}},
         219,
         28,
         0,
         0,
         0,
         J,
         J},
        {"219 fast",
         0x0609A8E8,
         {{P, 0x0609A8F4}, {CC, 0x0609A8FE}, {C5, 0x0609A904}, {C6, 0x0609A90A}},
         219,
         28,
         0,
         0,
         1,
         J,
         J},
        {"burst", 0x0609A932, {{P, 0x0609A93E}, {C5, 0x0609A948}, {C6, 0x0609A94E}}, 220, 29, J, J, J, J, J},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fa_rig r;
        // R0 is 0x100 here, so a setter that tested the whole register instead of its low byte
        // would take the payment as refused and fail the row.
        r.f.stub(game::F_0606D428, [](sh2_ctx &c) {  // points taken (the low byte 0)
            c.r[0] = 0x100;
            c.r[4] = 0xDEADBEEFu;
        });
        for (uint32_t o : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT, act::CARRY}) r.f.put32(FA + o, J);
        r.f.put8(FA + act::CROUCH, 1);
        r.f.put16(FA + act::MODE_TIMER, 7);
        r.f.put16(FA + act::GAUGE_MAX, 0xFFD8);  // -40
        r.run(w.entry);
        EXPECT_EQ(r.called(), w.made);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(FA));
        // Payment comes first in the rows that have one. The burst's price is the 16-bit gauge
        // maximum, sign-extended: 0xFFD8 must arrive in R5 as 0xFFFFFFD8. The two 219 setters pay
        // a fixed 32.
        if (w.made[0].first == P) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(w.entry == 0x0609A932 ? 0xFFFFFFD8u : 32u));
        }
        EXPECT_EQ(r.f.get8(FA + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(FA + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(FA + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(FA + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(FA + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(FA + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(FA + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(FA + act::CARRY)), gt_hex(w.carry));
        // Of these setters only the burst clears the mode timer; in the other rows the 7 must
        // survive.
        EXPECT_EQ(r.f.get16(FA + act::MODE_TIMER), w.entry == 0x0609A932 ? 0u : 7u);
    }
}

// A refused payment leaves the actor as it was; nothing else is called.
TEST(St081FighterA, SettersRefused) {
    for (uint32_t entry : {0x0609A8A0u, 0x0609A8E8u, 0x0609A932u}) {
        SCOPED_TRACE(gt_hex(entry));
        fa_rig r;
        r.f.stub_ret(game::F_0606D428, 1);
        // These non-zero values make an early store visible: a setter that wrote its action,
        // motion or timer before testing the payment would change them.
        r.f.put8(FA + act::ACTION, 16);
        r.f.put8(FA + act::MOTION, 1);
        r.f.put16(FA + act::MODE_TIMER, 7);
        r.run(entry);
        EXPECT_EQ(r.callees(), std::vector<uint32_t>{game::F_0606D428});
        r.f.expect_ram_only({});
    }
}

// Action 192 needs three things at once: an action from 96 to 98, a negative +148 and a new press
// of 0x0004. Actions 95 and 99 sit just outside the range, 0x80000000 is the most negative value,
// and 0xFFFB presses every button except 0x0004.
TEST(St081FighterA, Reaction) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        bool to_192;
    };
    const row rows[] = {
        {"95", 95, 0xFFFFFFFF, 4, false},     {"96", 96, 0xFFFFFFFF, 4, true},
        {"98", 98, 0x80000000, 0xFFFF, true}, {"99", 99, 0xFFFFFFFF, 4, false},
        {"97 +148 zero", 97, 0, 4, false},    {"97 no press", 97, 0xFFFFFFFF, 0xFFFB, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fa_rig r;
        r.f.put8(FA + act::ACTION, w.action);
        r.f.put32(FA + act::AX, w.ax);
        r.f.put16(FA + act::PRESSED, w.pressed);
        r.f.put16(FA + act::STUN, 5);
        r.f.put16(FA + act::STUN_MAX, 6);
        r.run(st081::F_0609C052);
        fa_calls want;
        if (w.to_192) want.push_back({game::F_0606B144, 0x0609C08A});
        // This last call is a tail jump: the callee sees the PR the test itself set up, so it
        // returns straight to the test and not to the reaction step.
        want.push_back({game::F_06069540, SH2_SENTINEL_PR});
        EXPECT_EQ(r.called(), want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(FA));
        // Both stun words become 9999 in every row, whether or not action 192 was started, so the
        // write does not depend on that branch.
        EXPECT_EQ(r.f.get16(FA + act::STUN), 9999u);
        EXPECT_EQ(r.f.get16(FA + act::STUN_MAX), 9999u);
    }
}

TEST(St081FighterA, Recognisers) {
    fa_rig r;
    r.run(st081::F_0609BA9C);
    // The raw log is counted, not called(), so a stray run-time call would fail too. The ASSERT
    // also protects the indexing below, which reads entries 0 to 7.
    ASSERT_EQ(r.f.calls.size(), 8u);
    EXPECT_EQ(r.f.calls[0].addr, game::F_0606CE6E);
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(FA));
    const uint32_t tables[7] = {0x06092CEC, 0x06092DE2, 0x06092E00, 0x06092E96,
                                0x06092EAE, 0x06092F86, 0x06092FA4};
    // Slot 9 is skipped, so the slot cannot be worked out from the loop index; tables[k] and
    // slots[k] must stay paired.
    const uint32_t slots[7] = {8, 10, 11, 12, 13, 14, 15};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(slots[k]);
        const call_rec &c = r.f.calls[1 + k];
        EXPECT_EQ(c.addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(FA));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(tables[k]));
        EXPECT_EQ(c.r[6], slots[k]);
    }
}

// The checks by +273, read afresh before each test; the special and ground checks end the sequence when
// they return a non-zero low byte.
TEST(St081FighterA, CheckDispatch) {
    const uint32_t M = st081::F_0609BAEA, SP = st081::F_0609BE10, G = st081::F_0609BC7A,
                   AIR = st081::F_0609BD7C;
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t special_r0, ground_r0;
        bool movement_clears;  // the movement check's stub clears +273
        std::vector<uint32_t> want;
    };
    // R0 of 0x100 has a zero low byte, so the run goes on, while 0xFF01 ends it after the ground
    // check. In the bit 3 row both results are 1, yet the air check still runs, because neither of
    // those checks was called.
    const row rows[] = {
        {"reaction pending", 3, 0x0F, 0, 0, false, {}},
        {"no bits", 0, 0, 0, 0, false, {}},
        {"all bits", 0, 0x0F, 0x100, 0x100, false, {M, SP, G, AIR}},
        {"special started", 0, 0x0F, 1, 0, false, {M, SP}},
        {"ground started", 0, 0x0F, 0, 0xFF01, false, {M, SP, G}},
        {"bit 3 only", 0, 0x08, 1, 1, false, {AIR}},
        {"bits read afresh", 0, 0x0F, 0, 0, true, {M}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fa_rig r;
        // Clearing +273 inside the first check shows whether the dispatcher reloads it: with a
        // copy of 0x0F kept in a register it would go on to the special check.
        r.f.stub(M, [&](sh2_ctx &) {
            if (w.movement_clears) r.f.put8(FA + act::CHECKS, 0);
        });
        r.f.stub_ret(SP, w.special_r0);
        r.f.stub_ret(G, w.ground_r0);
        r.f.stub(AIR);
        r.f.put8(FA + act::REACTION, w.reaction);
        r.f.put8(FA + act::CHECKS, w.checks);
        r.run(st081::F_0609BF74);
        EXPECT_EQ(r.callees(), w.want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(FA));
    }
}

TEST(St081FighterA, MotionDispatch) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine;
        bool reruns;
        uint8_t rerun_after;
    };
    // Modes 17 and 26 to 29 have routines of their own; 1, 18 and 30 stand for the modes that go
    // to the shared one. Only a re-run flag of exactly 1 counts: 2 and 0xFF start nothing and stay
    // as they were, so a plain non-zero test would fail.
    const row rows[] = {
        {"17", 17, 0, st081::F_0609A988, false, 0},    {"26", 26, 1, st081::F_0609AD5A, true, 0},
        {"27", 27, 0, st081::F_0609ADF4, false, 0},    {"28", 28, 2, st081::F_0609AE7C, false, 2},
        {"29", 29, 1, st081::F_0609B55C, true, 0},     {"30 shared", 30, 0, game::F_0606943C, false, 0},
        {"1 shared", 1, 1, game::F_0606943C, true, 0}, {"18 shared", 18, 0xFF, game::F_0606943C, false, 0xFF},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fa_rig r({st081::F_0609A988, st081::F_0609AD5A, st081::F_0609ADF4, st081::F_0609AE7C,
                  st081::F_0609B55C, st081::F_0609BF74});
        r.f.put8(FA + act::MOTION, w.mode);
        r.f.put8(FA + act::RERUN, w.rerun);
        r.run(st081::F_0609BFE0);
        std::vector<uint32_t> want = {w.routine};
        if (w.reruns) want.push_back(st081::F_0609BF74);
        EXPECT_EQ(r.callees(), want);
        // The mode's routine is stubbed to spoil R4, so the check dispatch gets the actor only if
        // R4 is loaded again.
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(FA));
        EXPECT_EQ(r.f.get8(FA + act::RERUN), w.rerun_after);
    }
}

}  // namespace
