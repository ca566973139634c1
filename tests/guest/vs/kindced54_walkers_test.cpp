// VS.BIN's walker kinds 060CED54 and 060CF474: set-ups, starters, the jump arc, the walk check, the
// dash-and-attack check, the check runner, the motion step and the reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// The record under test starts at A and the hitter's record 0x400 bytes above it. The set-up test
// fills A to A + 440, which ends well below HITTER.
constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t HITTER = GT_SCRATCH + 0x400;
// Speeds and positions are 16.16 fixed point: 0x18000 / 0x10000 = 1.5. A walk toward smaller depth
// stores 0u - W, which is 0xFFFE8000.
constexpr uint32_t W = 0x00018000;  // the walking speed, 1.5

// Keeps the callee addresses in call order, so one vector comparison catches a call that is extra,
// missing or out of place.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The two kinds' entries and constants.
struct kind {
    const char *name;
    // The params member is the parameter block whose address the set-up stores in the record, and
    // table holds the reaction step's 16-bit branch offsets. The other members are code entries to
    // run or stub.
    uint32_t setup, params, dash, walk, attack, runner, step, reaction, table;
    // The amount the reaction step takes off the hitter's score: 8 for 060CED54 and 16 for
    // 060CF474.
    uint16_t hit_step;
};
const kind CED54{"060CED54",
                 vs::F_060CED54,
                 0x060D8620u,
                 vs::F_060CED62,
                 vs::F_060CEDB8,
                 vs::F_060CEEF4,
                 vs::F_060CEF5C,
                 vs::F_060CEF92,
                 vs::F_060CEFD8,
                 0x060CF020u,
                 8};
const kind CF474{"060CF474",
                 vs::F_060CF474,
                 0x060D8660u,
                 vs::F_060CF482,
                 vs::F_060CF5C8,
                 vs::F_060CF704,
                 vs::F_060CF77C,
                 vs::F_060CF7B2,
                 vs::F_060CF800,
                 0x060CF848u,
                 16};
const kind KINDS[] = {CED54, CF474};

struct rig {
    guest_fixture f{&vs_module};
    // Puts the record in the state the set-up leaves, without running it, and passes the record in
    // R4. The walking speed is written into the kind's parameter block at +4, so the expected
    // speeds follow from W and not from the value in the module image. With SCALE at 0x100 they
    // equal W exactly.
    explicit rig(const kind &k) {
        f.put32(A + act::PARAMS, k.params);
        f.put32(k.params + 4, W);
        f.put16(A + act::SCALE, 0x100);
        f.c.r[4] = A;
    }
};

TEST(VsKindCED54Walkers, SetUpTwiceWritesTheSameTwoFields) {
    for (const kind &k : KINDS) {
        SCOPED_TRACE(k.name);
        guest_fixture f{&vs_module};
        // The pattern makes the record's old contents nonzero, so the two fields can only get
        // their final values from the set-up itself.
        f.fill(A, A + 440, 0x11);
        f.c.r[4] = A;
        // The second pass starts from fields that already hold their final values, which shows
        // that repeating the set-up changes nothing further.
        for (int i = 0; i < 2; ++i) {
            f.run(k.setup);
            f.expect_ram_only({{A + act::PARAMS, A + act::PARAMS + 4}, {A + act::SCALE, A + act::SCALE + 2}});
        }
        EXPECT_EQ(f.get32(A + act::PARAMS), k.params);
        EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
        // The leftover registers are pinned too, because the translated routine has to leave R0,
        // R2 and R3 as the guest code does.
        EXPECT_EQ(f.c.r[0], 164u);
        EXPECT_EQ(f.c.r[2], 0x100u);
        EXPECT_EQ(f.c.r[3], k.params);
    }
}

// The starters: calls in order, then the fields; the speed clear (stubbed as the engine's: the six
// longs +136..+156 = 0) runs before the writes, so what a starter leaves out is 0.
TEST(VsKindCED54Walkers, Starters) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode;
        // Speeds and gravity after the starter. 0xFFFE0000 is -2.0, an upward speed since height
        // grows downward, and 0x1400 is 0.078125 a step, so the rise is used up after 0x20000 /
        // 0x1400 = 25.6 steps.
        uint32_t vx, vy, ay;
        // Both dash rows zero CARRY, while the 162 and 160 rows must leave the preset 0x00050000
        // alone.
        bool carry_cleared;
    } rows[] = {
        {"060CED54 dash", vs::F_060CED62, {vs::F_0606D6E8, vs::F_0606D70A}, 23, 19, 0x30000, 0, 0, true},
        {"060CF474 dash", vs::F_060CF482, {vs::F_0606D6E8, vs::F_0606D70A}, 23, 19, 0x20000, 0, 0, true},
        {"162 at 2.0",
         vs::F_060CF4B4,
         {vs::F_0606D726, vs::F_0606D6E8, vs::F_0606D70A, vs::F_0606D766},
         162,
         26,
         0x20000,
         0xFFFE0000u,
         0x1400,
         false},
        {"160 at 3.0",
         vs::F_060CF4F8,
         {vs::F_0606D726, vs::F_0606D6E8, vs::F_0606D70A, vs::F_0606D766},
         160,
         26,
         0x30000,
         0xFFFE0000u,
         0x1400,
         false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // The rig is built for 060CF474 in all rows, so the 060CED54 dash runs with the other
        // kind's parameter block in the record. The speeds expected here are not W.
        rig g(CF474);
        for (uint32_t a : {vs::F_0606D726, vs::F_0606D6E8, vs::F_0606D766}) g.f.stub(a);
        // The stub has to do the real clearing: if a starter wrote a speed before this call, the
        // zeros would wipe it and the speed checks below would fail.
        g.f.stub(vs::F_0606D70A, [&](sh2_ctx &c) {
            for (uint32_t off = act::VX; off <= act::MOTION_WORD; off += 4) g.f.put32(c.r[4] + off, 0);
        });
        // Nonzero garbage in the six longs lets the AX check below prove that the clear took
        // place, as the expected 0 cannot come from fresh memory.
        for (uint32_t off = act::VX; off <= act::MOTION_WORD; off += 4) g.f.put32(A + off, 0x01010101);
        g.f.put32(A + act::CARRY, 0x00050000);
        g.f.put8(A + act::CROUCH, 7);
        g.f.run(r.entry);
        EXPECT_EQ(addrs(g.f), r.calls);
        for (const call_rec &c : g.f.calls) EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(g.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(g.f.get8(A + act::MOTION), r.mode);
        EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), gt_hex(r.vy));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::AHEIGHT)), gt_hex(r.ay));
        EXPECT_EQ(g.f.get32(A + act::AX), 0u);
        EXPECT_EQ(g.f.get32(A + act::CARRY), r.carry_cleared ? 0u : 0x00050000u);
    }
}

// Mode 26 of kind 060CF474: x along the facing, gravity, the landing on or below the ground.
TEST(VsKindCED54Walkers, JumpArc) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t y, vy, floor;
        // The speed takes gravity first and then moves the height: 0xFFFE0000 + 0x1400 =
        // 0xFFFE1400, and 0x00500000 plus that is 0x004E1400. The x step is VX itself, added for
        // facing 0 and subtracted for 1 and 2: 0x00100000 - 0x00020000 = 0x000E0000.
        uint32_t x_after, y_after, vy_after;
        // Landing is tested on the new height, with equality included: 0x005FEC00 + 0x1400 =
        // 0x00600000 lands, while 0x005FEBFE ends two units short at 0x005FFFFE. A height past the
        // floor is set back to it, but the speed keeps its new value, as 0x11400 shows.
        bool lands;
    } rows[] = {
        {"rising, facing 0", 0, 0x00500000, 0xFFFE0000u, 0x00600000, 0x00120000, 0x004E1400, 0xFFFE1400u,
         false},
        {"facing 2 moves back", 2, 0x00500000, 0xFFFE0000u, 0x00600000, 0x000E0000, 0x004E1400, 0xFFFE1400u,
         false},
        {"exactly on the ground", 1, 0x005FEC00, 0, 0x00600000, 0x000E0000, 0x00600000, 0x1400, true},
        {"below the ground", 0, 0x00610000, 0x10000, 0x00600000, 0x00120000, 0x00600000, 0x11400, true},
        {"just above", 0, 0x005FEBFE, 0, 0x00600000, 0x00120000, 0x005FFFFE, 0x1400, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(CF474);
        g.f.stub(vs::F_0606BAF8);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put32(A + act::X, 0x00100000);
        g.f.put32(A + act::VX, 0x00020000);
        g.f.put32(A + act::AX, 0x00070000);      // no effect in this mode
        g.f.put32(A + act::VDEPTH, 0x00030000);  // nor this
        g.f.put32(A + act::DEPTH, 0x00040000);
        g.f.put32(A + act::HEIGHT, r.y);
        g.f.put32(A + act::VHEIGHT, r.vy);
        g.f.put32(A + act::AHEIGHT, 0x1400);
        g.f.put32(A + act::FLOOR, r.floor);
        g.f.run(vs::F_060CF53C);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(r.y_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), gt_hex(r.vy_after));
        EXPECT_EQ(g.f.get32(A + act::DEPTH), 0x00040000u);
        EXPECT_EQ(g.f.get32(A + act::VX), 0x00020000u);
        // The landing is seen as a call to the routine that the walk check also uses to make the
        // fighter stand. An arc still in the air calls nothing.
        EXPECT_EQ(addrs(g.f), r.lands ? std::vector<uint32_t>{vs::F_0606BAF8} : std::vector<uint32_t>{});
    }
}

// The walk check, both kinds: the start, the depth bounds, the speeds by the held bits, the stand.
TEST(VsKindCED54Walkers, WalkCheck) {
    // Actions 16 and 1 may start a walk, 22 is the walk itself, and 18 is left alone. The inputs
    // cover both bounds of the depth, -256.0 and 1024.0, with 1024.0 itself kept.
    struct row {
        const char *name;
        uint8_t action;
        uint16_t held;
        uint32_t z;
        bool starts;
        uint8_t action_after;
        // VX is positive in both x directions, because the facing carries the sign: 0x40 sets
        // facing 1 and wins over 0x80 when both are held. Depth has a signed speed, with 0x0800
        // giving +W and winning over 0x8000. The clamp also applies in the frame that stands up:
        // 2000.0 becomes 1024.0.
        uint32_t vx, vz, z_after;
        uint8_t facing;
        bool stands;
    } rows[] = {
        {"standing, right: walks", 16, 0x80, 0, true, 22, W, 0, 0, 0, false},
        {"action 1, toward -z", 1, 0x8000, 0, true, 22, 0, 0u - W, 0, 9, false},
        {"crouching: nothing", 18, 0x80, 0, false, 18, 0x7777, 0x7777, 0, 9, false},
        {"walking, both x: facing 1", 22, 0xC0, 0, false, 22, W, 0, 0, 1, false},
        {"walking, both depths: +W", 22, 0x8800, 0, false, 22, 0, W, 0, 9, false},
        {"walking, -300.0 clamped", 22, 0x40, 0xFED40000u, false, 22, W, 0, 0xFF000000u, 1, false},
        {"walking, 2000.0 clamped", 22, 0x0800, 0x07D00000u, false, 22, 0, W, 0x04000000u, 9, false},
        {"walking, 1024.0 kept", 22, 0x0800, 0x04000000u, false, 22, 0, W, 0x04000000u, 9, false},
        {"walking, nothing held: stands", 22, 0x0004, 0x07D00000u, false, 22, 0, 0, 0x04000000u, 9, true},
        {"standing, no direction", 16, 0x0030, 0, false, 16, 0x7777, 0x7777, 0, 9, false},
    };
    for (const kind &k : KINDS)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            rig g(k);
            // The speed clear is stubbed without clearing anything. A walk that starts along one
            // axis must therefore write the 0 of the other axis itself, or 0x7777 would remain.
            for (uint32_t a : {vs::F_0606D6E8, vs::F_0606D70A, vs::F_0606BAF8}) g.f.stub(a);
            g.f.put8(A + act::ACTION, r.action);
            // MOTION and CROUCH at 5 and the facing at 9 are markers: where a row expects them
            // back, the check must not have written the field.
            g.f.put8(A + act::MOTION, 5);
            g.f.put8(A + act::CROUCH, 5);
            g.f.put8(A + act::FACING, 9);
            g.f.put16(A + act::HELD, r.held);
            g.f.put32(A + act::DEPTH, r.z);
            g.f.put32(A + act::VX, 0x7777);
            g.f.put32(A + act::VDEPTH, 0x7777);
            g.f.run(k.walk);
            // A start makes two calls and a stand makes one, and no row here does both in the same
            // run.
            std::vector<uint32_t> want;
            if (r.starts) want = {vs::F_0606D6E8, vs::F_0606D70A};
            if (r.stands) want.push_back(vs::F_0606BAF8);
            EXPECT_EQ(addrs(g.f), want);
            for (const call_rec &c : g.f.calls) EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(g.f.get8(A + act::ACTION), r.action_after);
            EXPECT_EQ(g.f.get8(A + act::MOTION), r.starts ? 0u : 5u);
            EXPECT_EQ(g.f.get8(A + act::CROUCH), r.starts ? 0u : 5u);
            EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(r.vx));
            EXPECT_EQ(gt_hex(g.f.get32(A + act::VDEPTH)), gt_hex(r.vz));
            EXPECT_EQ(gt_hex(g.f.get32(A + act::DEPTH)), gt_hex(r.z_after));
            EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        }
}

// The dash-and-attack check: slot 2 before slot 3 outside action 23, then the kind's button rules.
TEST(VsKindCED54Walkers, DashAndAttack) {
    // The done flag of slot s lies at COMMANDS + 2 + 4 * s, which gives 10 for slot 2 and 14 for
    // slot 3.
    constexpr uint32_t D2 = A + act::COMMANDS + 10, D3 = A + act::COMMANDS + 14;
    struct row {
        const char *name;
        const kind *k;
        uint8_t action, d2, d3;
        uint16_t pressed;
        uint32_t starter;  // 0: none
        int facing;        // -1: kept
        // Only the slot that starts the dash is consumed. With both flags at 1, slot 2 wins and
        // slot 3 still reads 1 afterwards.
        uint8_t d2_after, d3_after;
    } rows[] = {
        {"slot 2 faces 0", &CED54, 16, 1, 1, 4, vs::F_060CED62, 0, 0, 1},
        {"slot 3 faces 1", &CF474, 22, 0, 1, 0, vs::F_060CF482, 1, 0, 0},
        {"dashing: slot 2 waits, button 4", &CED54, 23, 1, 0, 4, vs::F_0606C004, -1, 1, 0},
        {"dashing: nothing pressed", &CF474, 23, 1, 1, 0, 0, -1, 1, 1},
        {"a flag of 2 is no done slot", &CED54, 16, 2, 0, 0, 0, -1, 2, 0},
        {"060CED54 ignores button 1", &CED54, 16, 0, 0, 1, 0, -1, 0, 0},
        {"060CF474: 4 and 1 start 160", &CF474, 16, 0, 0, 5, vs::F_060CF4F8, -1, 0, 0},
        {"060CF474: 1 starts 162", &CF474, 16, 0, 0, 1, vs::F_060CF4B4, -1, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(*r.k);
        // All five starters are stubbed for both kinds, so a wrong choice is recorded instead of
        // run. They return 0x55, so the 1 expected in R0 has to come from the check and not from
        // the starter.
        for (uint32_t a : {vs::F_060CED62, vs::F_060CF482, vs::F_0606C004, vs::F_060CF4F8, vs::F_060CF4B4})
            g.f.stub(a, [](sh2_ctx &c) { c.r[0] = 0x55; });
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::FACING, 9);
        g.f.put8(D2, r.d2);
        g.f.put8(D3, r.d3);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.run(r.k->attack);
        EXPECT_EQ(g.f.c.r[0], r.starter ? 1u : 0u);
        EXPECT_EQ(addrs(g.f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        for (const call_rec &c : g.f.calls) EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing < 0 ? 9u : (uint32_t)r.facing);
        EXPECT_EQ(g.f.get8(D2), r.d2_after);
        EXPECT_EQ(g.f.get8(D3), r.d3_after);
    }
}

// The check runner and the motion step: which checks run, R0, the mode-26 routine, the re-run.
TEST(VsKindCED54Walkers, RunnerAndMotionStep) {
    struct row {
        const char *name;
        uint8_t reaction, checks;
        // Flag 0x01 of CHECKS runs the walk check and 0x02 the attack check, in that order, and a
        // nonzero REACTION suppresses both.
        std::vector<int> want;  // 0 walk, 1 attack
    } runs[] = {
        {"both flags", 0, 0x03, {0, 1}},
        {"flag 0x04 runs nothing", 0, 0x04, {}},
        {"attack only", 0, 0x02, {1}},
        {"a reaction pending", 3, 0x03, {}},
    };
    for (const kind &k : KINDS)
        for (const row &r : runs) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            rig g(k);
            g.f.stub(k.walk, [](sh2_ctx &c) { c.r[0] = 0x99; });  // the flags are read again after it
            // The result is wider than a byte on purpose: the runner keeps the low byte 0xFF of
            // 0x1FF and sign-extends it to 0xFFFFFFFF.
            g.f.stub(k.attack, [](sh2_ctx &c) { c.r[0] = 0x1FF; });
            g.f.put8(A + act::REACTION, r.reaction);
            g.f.put8(A + act::CHECKS, r.checks);
            g.f.run(k.runner);
            std::vector<uint32_t> want;
            for (int w : r.want) want.push_back(w ? k.attack : k.walk);
            EXPECT_EQ(addrs(g.f), want);
            if (!r.want.empty() && r.want.back() == 1) {
                EXPECT_EQ(g.f.c.r[0], 0xFFFFFFFFu) << "the low byte, sign-extended";
            }
        }
    struct step {
        const char *name;
        const kind *k;
        uint8_t mode, rerun;
        uint32_t motion;
        // A RERUN of exactly 1 is reset to 0 and sends the step through the check runner after the
        // motion. A 2 is neither consumed nor acted on.
        uint8_t rerun_after;
    } steps[] = {
        {"060CED54 mode 26: the shared step", &CED54, 26, 0, vs::F_0606A534, 0},
        {"060CF474 mode 26: its own", &CF474, 26, 1, vs::F_060CF53C, 0},
        {"060CF474 mode 19: the shared step", &CF474, 19, 1, vs::F_0606A534, 0},
        {"re-run 2 stays", &CED54, 1, 2, vs::F_0606A534, 2},
    };
    for (const step &s : steps) {
        SCOPED_TRACE(s.name);
        rig g(*s.k);
        g.f.stub(vs::F_0606A534);
        g.f.stub(vs::F_060CF53C);
        g.f.stub(s.k->runner);
        g.f.put8(A + act::MOTION, s.mode);
        g.f.put8(A + act::RERUN, s.rerun);
        g.f.run(s.k->step);
        std::vector<uint32_t> want{s.motion};
        if (s.rerun == 1) want.push_back(s.k->runner);
        EXPECT_EQ(addrs(g.f), want);
        // The motion routine must be entered with the mode still in R0, which pins the register
        // state at the jump as well as the target.
        EXPECT_EQ(g.f.calls[0].r[0], s.mode);
        for (const call_rec &c : g.f.calls) EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(g.f.get8(A + act::RERUN), s.rerun_after);
    }
}

// The reaction step: the hitter's score, the two 9999 words, the routes of the reaction codes.
TEST(VsKindCED54Walkers, ReactionStep) {
    struct row {
        const char *name;
        uint8_t reaction;
        uint32_t hitter;
        // The offset picks the route: 0x30 and 0x36 lead to the two knock-back routines and 0x3C
        // to the dispatch. Codes outside 2 to 19 have no entry and go to the dispatch without a
        // table read.
        int16_t offset;  // the table entry of the code (2 to 19)
        uint32_t to;
        // The score drops when the code is nonzero and a hitter is set. Code 7 has a null hitter,
        // so the step must go on without touching a score.
        bool lowered;
    } rows[] = {
        {"none", 0, HITTER, 0, vs::F_0606A638, false},
        {"code 1 goes to the dispatch", 1, HITTER, 0, vs::F_0606A638, true},
        {"code 20 goes to the dispatch", 20, HITTER, 0, vs::F_0606A638, true},
        {"code 2, 0x30: knock-back", 2, HITTER, 0x30, vs::F_0606C6AC, true},
        {"code 19, 0x36: mirrored", 19, HITTER, 0x36, vs::F_0606C794, true},
        {"code 7, 0x3C: the dispatch", 7, 0, 0x3C, vs::F_0606A638, false},
        {"code 0xF0 (negative) lowers too", 0xF0, HITTER, 0, vs::F_0606A638, true},
    };
    for (const kind &k : KINDS)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            rig g(k);
            for (uint32_t a : {vs::F_0606A638, vs::F_0606C6AC, vs::F_0606C794}) g.f.stub(a);
            g.f.put8(A + act::REACTION, r.reaction);
            g.f.put32(A + act::HITTER, r.hitter);
            // 0x8003 is -32765, so both steps already cross the signed limit: less 8 it reads
            // 0x7FFB, less 16 it reads 0x7FF3.
            g.f.put16(HITTER + act::SCORE, 0x8000 + 3);
            g.f.put16(A + act::STUN, 1);
            g.f.put16(A + act::STUN_MAX, 2);
            // The entry for a code lies at table + 2 * (code - 2), from +0 for code 2 to +34 for
            // code 19. The bounds keep the other rows from writing outside the table.
            if (r.reaction >= 2 && r.reaction <= 19)
                g.f.put16(k.table + 2u * (r.reaction - 2u), (uint16_t)r.offset);
            g.f.run(k.reaction);
            EXPECT_EQ(addrs(g.f), std::vector<uint32_t>{r.to});
            EXPECT_EQ(g.f.calls[0].r[4], A);
            EXPECT_EQ(g.f.get16(A + act::STUN), 9999u);
            EXPECT_EQ(g.f.get16(A + act::STUN_MAX), 9999u);
            EXPECT_EQ(g.f.get16(HITTER + act::SCORE), r.lowered ? (0x8003u - k.hit_step) & 0xFFFF : 0x8003u);
        }
    // Past -32768 the score wraps; another offset is a computed branch into the routine's own code.
    for (const kind &k : KINDS) {
        SCOPED_TRACE(std::string(k.name) + ": wrap and computed branch");
        rig g(k);
        // Offsets count from 12 bytes before the table. For 060CED54 that is 0x060CF014, and 0x42
        // leads to 0x060CF056.
        const uint32_t target = k.table - 12 + 0x42;
        g.f.stub(target);
        g.f.put8(A + act::REACTION, 5);
        g.f.put32(A + act::HITTER, HITTER);
        g.f.put16(HITTER + act::SCORE, 0x8000);
        // Code 5 reads the table at 2 * (5 - 2) = 6.
        g.f.put16(k.table + 6, 0x42);
        g.f.run(k.reaction);
        EXPECT_EQ(addrs(g.f), std::vector<uint32_t>{target});
        EXPECT_EQ(g.f.get16(HITTER + act::SCORE), 0x8000u - k.hit_step);
    }
}

}  // namespace
