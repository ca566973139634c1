// The character type of parameter block 0x0609374C: the reaction step, the per-sub-step checks with
// the random start of action 32, and the motion step with action 12's effect object.
#include <gtest/gtest.h>

#include <vector>

#include "types_a_rig.h"

namespace {

using namespace types_a;

// The tests run three routines of the type on an actor record and compare the calls with the rows
// of a table. The reaction step may call F_0606B144 and then ends in the type's own reaction or
// the common one. The checks may be replaced by a random start, and otherwise run by flag until
// one of two reports a start. The motion step may first create an effect object, then runs the
// routine of the motion mode, and runs the checks again if asked to.
TEST(St03vsType374c, ReactionStep) {
    struct row {
        const char *name;
        uint8_t a;
        uint32_t ax;
        uint16_t p;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    };
    const uint32_t OWN = st03vs::F_0609A0CC, COMMON = game::F_06069540, A192 = game::F_0606B144;
    // 184 is 0xB8, above 127, so a sign-extended byte would not equal it. 56 is 0x38, the same low
    // seven bits without the top one, and must take the common path.
    const row rows[] = {
        {"action 98, braking, 0x04: 192", 98, 0xFFFFFFFFu, 4, 0, {A192, COMMON}},
        {"action 97 not braking", 97, 0, 4, 0, {COMMON}},
        {"action 95", 95, 0xFFFFFFFFu, 4, 0, {COMMON}},
        {"reaction 184, compared unsigned", 16, 0, 0, 184, {OWN}},
        {"reaction 56", 16, 0, 0, 56, {COMMON}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r({OWN});
        r.f.put8(A + act::ACTION, w.a);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.p);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(0x0609A8EC);
        EXPECT_EQ(r.called(), w.calls);
        // Both stun words are expected at 9999 in every row, whichever reaction routine ends the
        // step.
        EXPECT_EQ(r.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(r.f.get16(A + act::STUN_MAX), 9999u);
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
    }
}

// A draw is made only in actions 22 and 23, with no story event and no pending reaction. A hit
// calls START in place of the checks; a miss runs them in the order of bits 0, 2, 1, 3, where a
// nonzero low byte from SPECIAL or ATTACK ends the run.
TEST(St03vsType374c, ChecksAndTheRandomStart) {
    const uint32_t MOVE = st03vs::F_0609A386, SPECIAL = st03vs::F_0609A6E4, ATTACK = st03vs::F_0609A4F2,
                   AIR = st03vs::F_0609A672, START = st03vs::F_0609A09A;
    struct row {
        const char *name;
        uint8_t a, event, checks, reaction;
        std::vector<uint32_t> randoms;  // scripted draws
        uint32_t special_r0, attack_r0;
        std::vector<uint32_t> calls;
        int draws;
    };
    // The draw hits when its low ten bits are 0: 0x1400 gives 0 and starts action 32, while 0x1401
    // gives 1 and goes on to the checks.
    const row rows[] = {
        {"walking, one draw in 1,024: action 32 only", 22, 0, 0x0F, 0, {0x1400}, 0, 0, {START}, 1},
        {"running, a missed draw: the checks",
         23,
         0,
         0x0F,
         0,
         {0x1401},
         0,
         0,
         {MOVE, SPECIAL, ATTACK, AIR},
         1},
        {"standing: no draw", 16, 0, 0x0F, 0, {}, 0, 0, {MOVE, SPECIAL, ATTACK, AIR}, 0},
        {"walking in a scene: no draw", 22, 1, 0x01, 0, {}, 0, 0, {MOVE}, 0},
        {"bit 2's start ends them", 16, 0, 0x0F, 0, {}, 0x100 + 1, 0, {MOVE, SPECIAL}, 0},
        {"bit 2's low byte 0 goes on", 16, 0, 0x06, 0, {}, 0x100, 1, {SPECIAL, ATTACK}, 0},
        {"bit 1's start ends them", 16, 0, 0x0A, 0, {}, 0, 1, {ATTACK}, 0},
        {"bit 4 selects nothing", 16, 0, 0x10, 0, {}, 0, 0, {}, 0},
        {"a pending reaction: no draw, no checks", 22, 0, 0x0F, 0xFF, {}, 0, 0, {}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r({MOVE, AIR, START});
        // 0x101 has low byte 1 and stops the run after SPECIAL; 0x100 has low byte 0 and lets
        // ATTACK follow.
        r.f.stub_ret(SPECIAL, w.special_r0);
        r.f.stub_ret(ATTACK, w.attack_r0);
        if (!w.randoms.empty()) r.f.random_script({w.randoms[0]});
        r.f.put8(A + act::ACTION, w.a);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(0x0609A72E);
        // Calls to F_06012336 are left out, so the rows list only the start and the checks; draws
        // are counted separately below.
        std::vector<uint32_t> got;
        for (uint32_t a : r.called())
            if (a != k0::F_06012336) got.push_back(a);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(r.f.draws(), w.draws);
        if (w.calls == std::vector<uint32_t>{START}) {
            // START gets the outer caller's return address, so it cannot come back into the
            // checks.
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
    }
}

TEST(St03vsType374c, MotionStepAndTheEffectObject) {
    constexpr uint32_t OBJ = 0x060C3000u;
    const uint32_t MODES[] = {st03vs::F_0609A21C, st03vs::F_0609A25A, st03vs::F_0609A2C4, st03vs::F_0609A326};
    // The motion modes 26 to 29, any other the common step; the checks again on re-run 1.
    for (uint8_t mode : {25, 26, 27, 28, 29, 30}) {
        SCOPED_TRACE(mode);
        rig r({MODES[0], MODES[1], MODES[2], MODES[3], st03vs::F_0609A72E});
        r.f.put8(A + act::MOTION, mode);
        r.f.put8(A + act::RERUN, 1);
        r.run(0x0609A7DC);
        // Mode 26 picks entry 0 and mode 29 entry 3, while 25 and 30 fall just outside and take
        // the common step.
        const uint32_t want = mode >= 26 && mode <= 29 ? MODES[mode - 26] : game::F_0606943C;
        EXPECT_EQ(r.called(), (std::vector<uint32_t>{want, st03vs::F_0609A72E}));
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
    }
    struct row {
        const char *name;
        uint8_t action, frame;
        uint16_t timer;
        uint32_t obj;  // the allocation's result
        bool spawned;
    };
    // The object appears only in action 12, frame 0, at timer exactly 1. A timer of 0xFFFF must
    // not count as "1 or less", and a failed allocation must still let the motion step run.
    const row rows[] = {
        {"action 12, frame 0, timer 1", 12, 0, 1, OBJ, true},
        {"timer 0xFFFF right after the start", 12, 0, 0xFFFF, OBJ, false},
        {"timer 2", 12, 0, 2, OBJ, false},
        {"frame 1", 12, 1, 1, OBJ, false},
        {"action 13", 13, 0, 1, OBJ, false},
        {"no free record", 12, 0, 1, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C});
        // The 2 returned here must turn up in R6 of the next call, which shows that the first
        // result is passed on.
        r.f.stub_ret(k0::F_060094F4, 2);
        r.f.stub_ret(k0::F_06009478, w.obj);
        r.f.fill(OBJ, OBJ + 212, 0xEE);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put32(A + act::X, 0x00110000), r.f.put32(A + act::HEIGHT, 0x00220000);
        r.f.put32(A + act::DEPTH, 0x00330000), r.f.put16(A + act::DEPTH_BIAS, 0xFFFF);
        r.run(0x0609A7DC);
        EXPECT_EQ(r.called().back(), game::F_0606943C) << "the motion step follows";
        const bool allocated = w.action == 12 && w.frame == 0 && w.timer == 1;
        // With an object there are two calls to obtain it, four to set up its blocks and the
        // motion step, 7 in all. A null result drops the four block calls and leaves 3; without an
        // allocation only the motion step remains.
        EXPECT_EQ(r.called().size(), allocated ? (w.obj ? 7u : 3u) : 1u);
        if (allocated) {
            EXPECT_EQ(r.f.calls[0].r[4], 212u);
            EXPECT_EQ(r.f.calls[1].r[4], 176u);
            EXPECT_EQ(r.f.calls[1].r[5], 528u);
            EXPECT_EQ(r.f.calls[1].r[6], 2u);
            EXPECT_EQ(gt_hex(r.f.calls[1].r[7]), gt_hex(game::F_06077D06));
        }
        // The record was filled with 0xEE, so a 0 at +187 marks an object that was set up. The
        // unspawned rows, the failed allocation among them, must leave that byte alone.
        EXPECT_EQ(r.f.get8(OBJ + 187), w.spawned ? 0u : 0xEEu);
        if (!w.spawned) continue;
        const uint32_t blocks[] = {OBJ, OBJ + 76, OBJ + 100, OBJ + 120};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(gt_hex(r.f.calls[2 + i].r[4]), gt_hex(blocks[i]));
        EXPECT_EQ(r.f.get32(OBJ + 124), 0x00110000u);
        EXPECT_EQ(r.f.get32(OBJ + 128), 0x00220000u);
        EXPECT_EQ(r.f.get32(OBJ + 132), 0x00330000u);
        EXPECT_EQ(r.f.get16(OBJ + 160), 0x1850u);
        EXPECT_EQ(r.f.get16(OBJ + 164), 0x200u);
        // The actor's bias was set to 0xFFFF, which is -1 as a signed halfword; one less is -2, or
        // 0xFFFE.
        EXPECT_EQ(r.f.get16(OBJ + 174), 0xFFFEu) << "the depth bias - 1";
        EXPECT_EQ(r.f.get16(OBJ + 180), 64u);
    }
}

}  // namespace
