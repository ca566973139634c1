// The fighter kind of 060B8F68 at TVS.BIN's addresses: its set-up, starters, command routine, choosers,
// input dispatcher, action runner, reaction step and motion-mode handlers, and its computer control (the
// task routine's states and the attack step's bands). Callees are stubbed at TVS.BIN's addresses.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, KEEP = 0x0606DAFE, FACE = 0x0606DB3E;
constexpr uint32_t STAND = 0x0606BED0, CROUCH = 0x0606BF06;
constexpr uint32_t BASIC = 0x060B92A0, GROUND = 0x060B9418, AIR = 0x060B9510, SEQ = 0x060B9582;
constexpr uint32_t IDLE = 0x060B8FE6, INPUT = 0x060B95E8;

// The callees in order, the random draws left out (draws() counts them).
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    // A draw can fall between two of the expected callees. Without this filter the rows would have
    // to list the random routine as well, and back() in the attack test could return it.
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_06012336) v.push_back(c.addr);
    return v;
}

TEST(TvsKindB8f68, SetUp) {
    guest_fixture f(&tvs_module);
    f.fill(A, A + 512, 0x33);
    f.c.r[4] = A;
    f.run(0x060B8F68);
    EXPECT_EQ(f.get32(A + 208), 0x060D8878u);
    EXPECT_EQ(f.get16(A + 164), 0x0100u);
    f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
}

// The starters: the calls in order (momentum, restart, clear, the facing's tail call), then action,
// mode, posture and the starter's own words; 060B9102 clears +212 before any call.
TEST(TvsKindB8f68, Starters) {
    // One 32-bit field of the record: its byte offset and its value after the starter. A field
    // that a row leaves out is not checked.
    struct w {
        uint32_t off, value;
    };
    struct {
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode, posture;
        // Speeds and accelerations are 16.16 fixed point: 0x00028000 at +136 is 2.5, and
        // 0xFFFFC000 at +148 is -0.25, the brake that motion mode 28 applies.
        std::vector<w> longs;
    } rows[] = {
        {0x060B8F76, {RESTART, CLEAR}, 23, 20, 0, {{136, 0x00040000}, {140, 0}, {212, 0}}},
        {0x060B8FAC, {RESTART, CLEAR}, 24, 21, 0, {{136, 0xFFFC0000}, {140, 0xFFFD0000}, {152, 0x4000}}},
        {0x060B8FE6, {RESTART, CLEAR}, 32, 26, 0, {{136, 0x00028000}, {212, 0}}},
        {0x060B9018, {KEEP, RESTART, CLEAR, FACE}, 168, 27, 1, {{136, 0x00038000}}},
        {0x060B9050, {KEEP, RESTART, CLEAR, FACE}, 171, 27, 1, {{136, 0x00030000}}},
        {0x060B90C4, {KEEP, RESTART, CLEAR, FACE}, 169, 28, 0, {{136, 0x00040000}, {148, 0xFFFFC000}}},
        {0x060B9102, {RESTART, CLEAR}, 216, 29, 0, {{136, 0x00080000}, {212, 0}}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f(&tvs_module);
        f.fill(A, A + 512, 0x55);
        for (uint32_t a : {KEEP, CLEAR, FACE}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        // A RESTART that did not run would leave this at 0, the very value expected later; the
        // comparison of the call list is what rules that out.
        uint32_t carry_at_restart = 0;
        f.stub(RESTART, [&](sh2_ctx &c) { carry_at_restart = rd32(c.r[4] + 212); });
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.get8(A + 86), r.action);
        EXPECT_EQ(f.get8(A + 263), r.mode);
        EXPECT_EQ(f.get8(A + 272), r.posture);
        for (const w &x : r.longs) EXPECT_EQ(gt_hex(f.get32(A + x.off)), gt_hex(x.value)) << x.off;
        if (r.entry == 0x060B9102) {
            EXPECT_EQ(carry_at_restart, 0u);
        }
    }
}

TEST(TvsKindB8f68, CommandRoutine) {
    guest_fixture f(&tvs_module);
    f.stub(0x0606E33E);
    f.stub(0x06069430);
    f.c.r[4] = A;
    f.run(0x060B927E);
    // Stops the test when the count is wrong, since the loop below indexes calls 1 and 2.
    ASSERT_EQ(f.calls.size(), 3u);
    EXPECT_EQ(f.calls[0].addr, 0x0606E33Eu);
    // r5 and r6 of the two matcher calls: the address of the sequence and the slot it belongs to,
    // slot 8 first.
    const std::pair<uint32_t, uint32_t> want[] = {{0x060D7D8A, 8}, {0x060D7DAE, 9}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(f.calls[1 + i].addr, 0x06069430u);
        EXPECT_EQ(f.calls[1 + i].r[4], A);
        EXPECT_EQ(gt_hex(f.calls[1 + i].r[5]), gt_hex(want[i].first));
        EXPECT_EQ(f.calls[1 + i].r[6], want[i].second);
    }
}

// The ground-movement chooser: the first rule that applies, as a tail call; the facing flips on a turn.
TEST(TvsKindB8f68, GroundMovement) {
    // Several rows meet more than one rule, which fixes the order: 0x2010 is a depth button with
    // up (0x10), and the depth routine runs instead of the jump. 0x00A0 in posture 1 is down
    // (0x20) with the side opposite to facing 1, so the crouched fighter turns to 0. Action 25
    // blocks the jump, 17 the turn and 21 the standing up, although the held word equals or
    // mirrors that of a row where the rule applies.
    struct {
        const char *name;
        uint8_t action, posture, facing;
        uint16_t held;
        uint32_t to;  // 0: none
        uint8_t facing_after;
    } rows[] = {
        {"depth buttons before the jump", 16, 0, 0, 0x2010, 0x0606D72C, 0},
        {"jump", 16, 0, 0, 0x0010, 0x0606C01E, 0},
        {"no jump in action 25", 25, 0, 0, 0x0010, 0, 0},
        {"turn while standing", 16, 0, 0, 0x0040, 0x0606BF7C, 1},
        {"no turn in action 17", 17, 0, 1, 0x0080, 0, 1},
        {"turn while crouching", 18, 1, 1, 0x00A0, 0x0606BFC4, 0},
        {"crouch", 16, 0, 0, 0x0020, 0x0606BF2C, 0},
        {"stand up", 18, 1, 0, 0x0000, 0x0606BF54, 0},
        {"no stand-up in action 21", 21, 1, 0, 0x0000, 0, 0},
        {"walk from action 1", 1, 0, 1, 0x0040, 0x0606BFEC, 1},
        {"stop walking", 22, 0, 0, 0x0000, STAND, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x0606D72Cu, 0x0606C01Eu, 0x0606BF7Cu, 0x0606BFC4u, 0x0606BF2Cu, 0x0606BF54u,
                           0x0606BFECu, STAND})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.put8(A + 86, r.action);
        f.put8(A + 272, r.posture);
        f.put8(A + 187, r.facing);
        f.put16(A + 418, r.held);
        f.c.r[4] = A;
        f.run(BASIC);
        EXPECT_EQ(addrs(f), r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(A + 187), r.facing_after);
    }
}

// The ground-attack chooser: slot 4 outside action 24, then the pressed buttons by the held directions
// (0x0001 before 0x0004), then down with another direction.
TEST(TvsKindB8f68, GroundAttacks) {
    // In held, 0x80 and 0x40 are the sides, 0x20 is down and 0x10 is up. Pressed 0x0005 is both
    // buttons, and the branch of 0x0001 is taken. Up with a side (0x0090) starts nothing even with
    // both buttons pressed, and neither does a pressed word without 0x0001 and 0x0004, such as
    // 0x0002.
    struct {
        const char *name;
        uint8_t action, slot4;
        uint16_t held, pressed;
        uint32_t start;  // 0: none
        // Slot 4 is cleared when it starts 060B8FAC; in action 24 it stays 1 and the pressed
        // button decides.
        uint8_t slot4_after;
    } rows[] = {
        {"slot 4", 16, 1, 0, 0x0001, 0x060B8FAC, 0},
        {"slot 4 kept in action 24", 24, 1, 0, 0x0004, 0x0606C3DC, 1},
        {"both buttons, no direction", 16, 0, 0, 0x0005, 0x0606C440, 0},
        {"forward, 0x0001", 16, 0, 0x0080, 0x0001, 0x0606C472, 0},
        {"back, 0x0004", 16, 0, 0x0040, 0x0004, 0x0606C40E, 0},
        {"down alone, 0x0001", 16, 0, 0x0020, 0x0001, 0x0606C528, 0},
        {"down alone, 0x0004", 16, 0, 0x0020, 0x0004, 0x060B9018, 0},
        {"down and forward, 0x0001", 16, 0, 0x00A0, 0x0001, 0x060B9050, 0},
        {"down and back, 0x0004", 16, 0, 0x0060, 0x0004, 0x060B90C4, 0},
        {"up and forward", 16, 0, 0x0090, 0x0005, 0, 0},
        {"nothing pressed", 16, 0, 0x0020, 0x0002, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x060B8FAC, 0x0606C3DC, 0x0606C440, 0x0606C472, 0x0606C40E, 0x0606C528, 0x060B9018,
                           0x060B9050, 0x060B90C4})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.put8(A + 86, r.action);
        f.put8(A + 306, r.slot4);
        f.put16(A + 418, r.held);
        f.put16(A + 420, r.pressed);
        f.c.r[4] = A;
        f.run(GROUND);
        EXPECT_EQ(addrs(f), r.start ? std::vector<uint32_t>{r.start} : std::vector<uint32_t>{});
        // The dispatcher stops or goes on by the low byte of R0, so it has to agree with the call
        // list: 1 with a starter, 0 without.
        EXPECT_EQ(f.c.r[0] & 0xFF, r.start ? 1u : 0u);
        EXPECT_EQ(f.get8(A + 306), r.slot4_after);
    }
}

TEST(TvsKindB8f68, AirAttacks) {
    // Down (0x20) picks a pair of starters and the button picks within it, 0x0001 before 0x0004:
    // pressed 0x0005 gives 0606C5F2 with down and 0606C5D0 without. Held 0x0080 counts as without
    // down.
    struct {
        uint16_t held, pressed;
        uint32_t start;
    } rows[] = {{0x0020, 0x0005, 0x0606C5F2},
                {0x0020, 0x0004, 0x0606C5AE},
                {0x0000, 0x0005, 0x0606C5D0},
                {0x0080, 0x0004, 0x0606C58C},
                {0x0020, 0x0002, 0}};
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.held) + " " + gt_hex(r.pressed));
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x0606C5F2, 0x0606C5AE, 0x0606C5D0, 0x0606C58C}) f.stub(a);
        f.put16(A + 418, r.held);
        f.put16(A + 420, r.pressed);
        f.c.r[4] = A;
        f.run(AIR);
        EXPECT_EQ(addrs(f), r.start ? std::vector<uint32_t>{r.start} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0] & 0xFF, r.start ? 1u : 0u);
    }
}

// The sequence-move chooser: slot 8 before slot 9, the facing set before the start, the used slot
// cleared after it.
TEST(TvsKindB8f68, SequenceMoves) {
    // s8 and s9 go to the done bytes at +322 and +326. Both slots start their move through
    // 060B9102, so the facing is what tells the two apart.
    struct {
        const char *name;
        uint8_t s8, s9;
        bool started;
        uint8_t facing, s8_after, s9_after;
    } rows[] = {
        {"both done: slot 8, facing 0", 1, 1, true, 0, 0, 1},
        {"slot 9: facing 1", 0, 1, true, 1, 0, 0},
        {"none", 0, 0, false, 7, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        uint32_t facing_at_start = 99, slot_at_start = 99;
        f.stub(0x060B9102, [&](sh2_ctx &c) {
            facing_at_start = rd8(c.r[4] + 187);
            // Samples the slot that the row expects to be used: it must still be 1 here and 0
            // after the run.
            slot_at_start = rd8(c.r[4] + (r.s8 ? 322 : 326));
        });
        // 7 is no facing that the chooser writes, so the row without a done slot shows that +187
        // is left alone.
        f.put8(A + 187, 7);
        f.put8(A + 322, r.s8);
        f.put8(A + 326, r.s9);
        f.c.r[4] = A;
        f.run(SEQ);
        EXPECT_EQ(f.c.r[0] & 0xFF, r.started ? 1u : 0u);
        EXPECT_EQ(f.get8(A + 187), r.facing);
        EXPECT_EQ(f.get8(A + 322), r.s8_after);
        EXPECT_EQ(f.get8(A + 326), r.s9_after);
        if (r.started) {
            EXPECT_EQ(facing_at_start, r.facing);
            EXPECT_EQ(slot_at_start, 1u);
        }
    }
}

// The input dispatcher: the idle move drawn 1 in 512 in actions 22 and 23 unless the kernel byte is
// set; then the choosers of the flags in the order 0x01, 0x04, 0x02, 0x08.
TEST(TvsKindB8f68, InputDispatcher) {
    // The index is shared with result: result[i] is what the stub of order[i] returns in R0.
    const uint32_t order[] = {BASIC, SEQ, GROUND, AIR};
    // The draw modulo 512 decides the idle move: 0x200 gives 0 and starts IDLE, 0x201 gives 1 and
    // goes on to the choosers. A result of 0x100 has a low byte of 0 and does not stop the chain,
    // while 0x101 does. BASIC is the exception: a result of 1 from it stops nothing.
    struct {
        const char *name;
        uint8_t action, hold, flags, reaction;
        uint32_t draw;
        uint32_t result[4];
        std::vector<uint32_t> calls;
        // Number of random calls. 0 shows that the idle move was ruled out without drawing, for
        // instance by a reaction in +275 or by the kernel byte.
        int draws;
    } rows[] = {
        {"walking, the idle move", 22, 0, 0x0F, 0, 0x200, {0, 0, 0, 0}, {IDLE}, 1},
        {"walking, no idle move", 22, 0, 0x0F, 0, 0x201, {0, 0, 0, 0}, {BASIC, SEQ, GROUND, AIR}, 1},
        {"action 23, kernel byte set", 23, 1, 0x0F, 0, 0, {0, 0, 0, 0}, {BASIC, SEQ, GROUND, AIR}, 0},
        {"action 24 draws nothing", 24, 0, 0x0F, 0, 0, {0, 0, 0, 0}, {BASIC, SEQ, GROUND, AIR}, 0},
        {"a reaction: nothing", 22, 0, 0x0F, 5, 0, {0, 0, 0, 0}, {}, 0},
        {"movement result ignored", 16, 0, 0x0F, 0, 0, {1, 0, 0, 0}, {BASIC, SEQ, GROUND, AIR}, 0},
        {"sequence move stops", 16, 0, 0x0F, 0, 0, {0, 1, 0, 0}, {BASIC, SEQ}, 0},
        {"ground attack stops", 16, 0, 0x0F, 0, 0, {0, 0, 0x101, 0}, {BASIC, SEQ, GROUND}, 0},
        {"only the low byte", 16, 0, 0x0F, 0, 0, {0, 0x100, 0, 0}, {BASIC, SEQ, GROUND, AIR}, 0},
        {"bit 0x10 selects nothing", 16, 0, 0xF0, 0, 0, {0, 0, 0, 0}, {}, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // i is captured by value because the stubs run after this loop has ended; r can be a
        // reference, since it outlives the run.
        for (int i = 0; i < 4; ++i) f.stub(order[i], [&r, i](sh2_ctx &c) { c.r[0] = r.result[i]; });
        f.stub(IDLE, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.random_script({r.draw});
        f.put8(0x0601DD73, r.hold);
        f.put8(A + 86, r.action);
        f.put8(A + 273, r.flags);
        f.put8(A + 275, r.reaction);
        f.c.r[4] = A;
        f.run(INPUT);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.draws(), r.draws);
    }
}

// The flags are read afresh before each test: a chooser that rewrites +273 decides which later ones run.
TEST(TvsKindB8f68, InputFlagsReadAfresh) {
    for (uint32_t k : {0x060B95E8u, 0x060BA836u}) {
        SCOPED_TRACE(gt_hex(k));
        const bool f8 = k == 0x060B95E8u;
        const uint32_t basic = f8 ? BASIC : 0x060BA418u, seq = f8 ? SEQ : 0x060BA732u,
                       ground = f8 ? GROUND : 0x060BA58Eu, air = f8 ? AIR : 0x060BA6D4u;
        guest_fixture f(&tvs_module);
        // +273 starts as 0x07, which selects the first three choosers and not the air one. After
        // this rewrite to 0x08 the sequence and ground choosers are skipped and the air one runs;
        // a copy of the flags taken on entry would give the opposite.
        f.stub(basic, [](sh2_ctx &c) { wr8(c.r[4] + 273, 0x08); });
        for (uint32_t a : {seq, ground, air}) f.stub_ret(a, 0);
        f.put8(A + 86, 16);
        f.put8(A + 273, 0x07);
        f.c.r[4] = A;
        f.run(k);
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{basic, air}));
    }
}

// The action runner: modes 26 to 29 to the kind's handlers, any other to the common motion step; +274
// = 1 runs the dispatcher once and is cleared, another value stays.
TEST(TvsKindB8f68, ActionRunner) {
    // Modes 25 and 30 lie just outside the range of the kind's own handlers and go to 0606A90C. In
    // the row of mode 29 the handler comes before INPUT, so the dispatcher sees the state that the
    // motion step has left. A +274 of 2 neither runs the dispatcher nor is cleared.
    struct {
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    } rows[] = {
        {26, 0, {0x060B9138}, 0},        {27, 0, {0x060B9176}, 0}, {28, 0, {0x060B91AC}, 0},
        {29, 1, {0x060B9240, INPUT}, 0}, {25, 0, {0x0606A90C}, 0}, {30, 2, {0x0606A90C}, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(int(r.mode));
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x060B9138u, 0x060B9176u, 0x060B91ACu, 0x060B9240u, 0x0606A90Cu, INPUT})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.put8(A + 263, r.mode);
        f.put8(A + 274, r.rerun);
        f.c.r[4] = A;
        f.run(0x060B9670);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.get8(A + 274), r.rerun_after);
    }
}

// The reaction step: +252 and +250 at 9999 every frame; action 192 only from actions 96 to 98 with a
// negative x acceleration and 0x0004 newly pressed; then the common reaction dispatch.
TEST(TvsKindB8f68, ReactionStep) {
    struct {
        const char *name;
        uint8_t action;
        // Signed, because the sign decides: -1 is the weakest value that passes and 0 already
        // fails.
        int32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"recovery", 97, -1, 0x0004, {0x0606C614, 0x0606AA10}},
        {"action 99", 99, -1, 0x0004, {0x0606AA10}},
        {"acceleration 0", 96, 0, 0x0004, {0x0606AA10}},
        {"no 0x0004", 98, -1, 0xFFFB, {0x0606AA10}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(0x0606C614);
        f.stub(0x0606AA10, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            // Checked inside the stub, so both words have to be refilled before the common
            // dispatch runs, not merely by the end of the step.
            EXPECT_EQ(rd16(A + 250), 9999u);
            EXPECT_EQ(rd16(A + 252), 9999u);
        });
        f.put8(A + 86, r.action);
        f.put8(A + 275, 184);
        f.put32(A + 148, (uint32_t)r.ax);
        f.put16(A + 420, r.pressed);
        f.c.r[4] = A;
        f.run(0x060B96DE);
        EXPECT_EQ(addrs(f), r.calls);
    }
}

// The four motion-mode handlers: the step in x on their frames (backwards with facing 1), mode 28's
// posture and brake, the end to standing or crouching.
TEST(TvsKindB8f68, MotionModes) {
    // Start position 256.0 and speed 3.0 in 16.16 fixed point.
    constexpr int32_t X0 = 0x01000000, V = 0x00030000;
    // Mode 28 changes the speed first and moves by the result: on frame 4 a speed of 0x30000 drops
    // to 0x2C000 and x rises by 0x2C000, while frame 3 still moves by the full 0x30000. A speed
    // below 0 after the brake becomes 0, so x stays at X0. At the end flag, modes 26 and 29 go to
    // STAND, 27 and 28 to CROUCH.
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame, end, facing;
        int32_t vx;
        int32_t x_after, vx_after;
        int posture;  // -1: untouched
        uint32_t to;
    } rows[] = {
        {"26: frame 3 holds", 0x060B9138, 3, 0, 0, V, X0, V, -1, 0},
        {"26: frame 4 steps", 0x060B9138, 4, 0, 0, V, X0 + V, V, -1, 0},
        {"26: frame 7 backwards, the end", 0x060B9138, 7, 1, 1, V, X0 - V, V, -1, STAND},
        {"26: frame 8 holds", 0x060B9138, 8, 0, 0, V, X0, V, -1, 0},
        {"27: frame 1 steps", 0x060B9176, 1, 0, 0, V, X0 + V, V, -1, 0},
        {"27: frame 2 holds, the end", 0x060B9176, 2, 1, 0, V, X0, V, -1, CROUCH},
        {"28: frame 3 stance 0", 0x060B91AC, 3, 0, 0, V, X0 + V, V, 0, 0},
        {"28: frame 4 brakes", 0x060B91AC, 4, 0, 0, V, X0 + V - 0x4000, V - 0x4000, 1, 0},
        {"28: a speed at 0 stays 0", 0x060B91AC, 5, 1, 1, 0, X0, 0, 1, CROUCH},
        {"28: a negative speed becomes 0", 0x060B91AC, 5, 0, 0, -V, X0, 0, 1, 0},
        {"29: frame 2 steps", 0x060B9240, 2, 0, 1, V, X0 - V, V, -1, 0},
        {"29: frame 3 holds, the end", 0x060B9240, 3, 1, 0, V, X0, V, -1, STAND},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {STAND, CROUCH}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.put8(A + 87, r.frame);
        f.put8(A + 88, r.end);
        f.put8(A + 187, r.facing);
        f.put8(A + 272, 7);
        f.put32(A + 124, (uint32_t)X0);
        f.put32(A + 136, (uint32_t)r.vx);
        // The brake is set in every row, so modes 26, 27 and 29 keeping their speed shows that
        // they do not apply +148.
        f.put32(A + 148, (uint32_t)-0x4000);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex((uint32_t)r.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex((uint32_t)r.vx_after));
        EXPECT_EQ(f.get8(A + 272), r.posture < 0 ? 7u : (uint32_t)r.posture);
        EXPECT_EQ(addrs(f), r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
    }
}

// ---- Computer control.

constexpr uint32_t CTL = GT_SCRATCH + 0x400, E = GT_SCRATCH + 0x200, T = GT_SCRATCH + 0x600;
constexpr uint32_t TASK = 0x060B9722, ATTACK = 0x060B9824;
// Callees of the task routine. PICK and NEAREST return an actor address in R0, which the task
// stores at CTL + 12 and CTL + 16 respectively.
constexpr uint32_t PICK = 0x060701C2, COMMON = 0x0606DBDE, NEAREST = 0x0606FEF8, FREE = 0x060093FA;

// The task routine by its state: a gone actor ends the task even while the kernel byte is set; the
// kernel byte otherwise keeps the pad words; state 0 waits for the actor, then starts it; state 16
// renews the random opponent when the timer has run out and hands over to the attack step.
TEST(TvsKindB8f68, ControlTask) {
    // The rows freed because the actor is gone keep their pad words, so that test comes before the
    // pads are cleared; state 49 is handled later, with the pads already at 0. A freed task is
    // left in state 49.
    struct {
        const char *name;
        // state is the task's own word at CTL + 2; actor_state and run are the actor's words at +2
        // and +0.
        uint16_t state, actor_state, run;
        uint8_t hold;
        int16_t timer;
        // What NEAREST returns. With 0 the attack step is not called, as the row with the timer
        // out shows.
        uint32_t nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        bool pads_cleared;
        // State 0 leaves the timer at 0, so the first frame in state 16 picks an opponent at once.
        // A renewal keeps only part of the draw: 0x1234 leaves 0x0034. A running timer in state 16
        // drops by one, here from 5 to 4.
        int16_t timer_after;
    } rows[] = {
        {"held: pads kept", 16, 1, 4, 1, 5, E, {}, 16, false, 5},
        {"held, actor ending: freed", 16, 2, 4, 1, 5, E, {FREE}, 49, false, 5},
        {"actor's run freed", 0, 1, 0, 0, 5, E, {FREE}, 49, false, 5},
        {"state 49: freed", 49, 1, 4, 0, 5, E, {FREE}, 49, true, 5},
        {"state 0, actor new", 0, 0, 4, 0, 5, E, {}, 0, true, 5},
        {"state 0, actor in play", 0, 1, 4, 0, 5, E, {RESTART, CLEAR}, 16, true, 0},
        {"state 16, timer out", 16, 1, 4, 0, 0, 0, {PICK, COMMON, NEAREST}, 16, true, 0x0034},
        {"state 16, counting", 16, 1, 4, 0, 5, E, {NEAREST, ATTACK}, 16, true, 4},
        {"state 17: nothing", 17, 1, 4, 0, 5, E, {}, 17, true, 5},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(FREE, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], CTL); });
        for (uint32_t a : {RESTART, CLEAR}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.stub(PICK, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            c.r[0] = T;
        });
        f.stub(COMMON, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], CTL); });
        f.stub(NEAREST, [&r](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            c.r[0] = r.nearest;
        });
        f.stub(ATTACK, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], CTL); });
        f.random_script({0x1234});
        f.put8(0x0601DD73, r.hold);
        f.put16(CTL + 2, r.state);
        f.put32(CTL + 8, A);
        f.put16(CTL + 24, (uint16_t)r.timer);
        f.put16(A + 0, r.run);
        f.put16(A + 2, r.actor_state);
        for (uint32_t o : {418u, 420u, 422u}) f.put16(A + o, 0x1234);
        f.c.r[4] = CTL;
        f.run(TASK);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.get16(CTL + 2), r.state_after);
        for (uint32_t o : {418u, 420u, 422u}) EXPECT_EQ(f.get16(A + o), r.pads_cleared ? 0u : 0x1234u) << o;
        EXPECT_EQ(f.get16(CTL + 24), (uint16_t)r.timer_after);
        // Here and in the two checks below a row is picked by its position, so the indices have to
        // move along when a row is inserted above them. The comparison is of the name pointers,
        // which are equal for that very row.
        if (r.name == rows[5].name) {
            EXPECT_EQ(f.get8(A + 86), 12u);
            EXPECT_EQ(f.get8(A + 263), 2u);
        }
        if (r.name == rows[6].name) {
            EXPECT_EQ(f.get32(CTL + 12), T);
        }
        if (r.name == rows[7].name) {
            EXPECT_EQ(f.get32(CTL + 16), E);
        }
    }
}

// The attack step: the chance test, the depth limit, the jump band, the bands of the parity draw (the
// even ones past 32.0 gated by the difficulty), the moves against an actor in the air or below, then the
// turn toward the target after any press.
TEST(TvsKindB8f68, AttackStep) {
    // Ground level, 192.0; an actor whose +128 equals its +120 stands on it.
    constexpr int32_t GROUND_Y = 0x00C00000;
    // At exactly 128.0 across there is no jump; one unit more takes a draw, and 0x10 jumps with up
    // and the side toward the target (0x0090). After a missed jump the second draw is the parity
    // draw. At 40.0 with an even draw, difficulty 0 does nothing, 2 presses without another draw,
    // and 1 draws again: there 1 misses and the next band's 0x20 hits, three draws in all.
    struct {
        const char *name;
        uint8_t chance, difficulty;
        int32_t dx, dz, e_dy;  // E's position relative to O (E.x = O.x + dx); e_dy < 0: E higher
        std::vector<uint32_t> draws;
        // -1 expects the marker 0x5555 to be still in place. The row that jumps sets held and
        // leaves pressed alone, so the two are checked apart.
        int held, pressed;  // -1: untouched
        int draws_used;
    } rows[] = {
        {"chance fails", 0, 2, 0x100000, 0, 0, {1}, -1, -1, 0},
        {"dz 16.0 still acts", 1, 0, 0x100000, 0x100000, 0, {1}, 0x0000, 0x0001, 1},
        {"dz one unit more stops", 1, 0, 0x100000, 0x100001, 0, {1}, -1, -1, 0},
        {"odd draw at 40.0", 1, 0, 0x280000, 0, 0, {1}, 0x0000, 0x0004, 1},
        {"odd draw at 70.0 toward", 1, 0, -0x460000, 0, 0, {1}, 0x0040, 0x0004, 1},
        {"dx 128.0 is no jump", 1, 0, 0x800000, 0, 0, {0, 0}, -1, -1, 1},
        {"dx 128.0 + 1 jumps", 1, 0, 0x800001, 0, 0, {0x10}, 0x0090, -1, 1},
        {"jump draw missed", 1, 0, 0x9FFFFF, 0, 0, {1, 1}, -1, -1, 2},
        {"even below 32.0", 1, 0, 0x1FFFFF, 0, 0, {0}, 0x0020, 0x0001, 1},
        {"even at 40.0, difficulty 0", 1, 0, 0x280000, 0, 0, {0}, -1, -1, 1},
        {"even at 40.0, difficulty 2", 1, 2, 0x280000, 0, 0, {0}, 0x00A0, 0x0001, 1},
        {"even at 40.0, difficulty 1: next band", 1, 1, 0x280000, 0, 0, {0, 1, 0x20}, 0x0020, 0x0004, 3},
        {"even at 70.0, difficulty 1", 1, 1, 0x460000, 0, 0, {0, 0}, 0x00A0, 0x0004, 2},
        {"target in the air, close", 1, 0, 0x100000, 0, -0x500000, {}, 0x00A0, 0x0001, 0},
        {"target in the air, high", 1, 0, 0x500000, 0, -0x700000, {}, 0x0020, 0x0004, 0},
        {"target in the air, far", 1, 0, 0x600000, 0, -0x700000, {}, -1, -1, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        // A result of 0 ends the step before a draw is taken, which the first row shows with
        // draws_used at 0.
        f.stub(0x06070428, [&r](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            c.r[0] = r.chance;
        });
        f.stub(0x060703CE, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.r[5], E);
        });
        // Fills the script up to four values with 1, so a row can list just the draws that matter;
        // draws() at the end shows how many were used.
        std::vector<uint32_t> d = r.draws;
        d.resize(4, 1);
        f.random_script({d[0], d[1], d[2], d[3]});
        f.put8(0x0601D7C4, r.difficulty);
        f.put32(CTL + 8, A);
        f.put32(CTL + 16, E);
        f.put32(A + 120, GROUND_Y);
        f.put32(A + 128, GROUND_Y);
        f.put32(A + 124, 0x01000000);
        f.put32(A + 132, 0x00400000);
        f.put32(E + 120, GROUND_Y);
        // A smaller +128 is higher up: an e_dy of -0x500000 puts the target 80.0 above the ground
        // line, while its +120 stays at ground level.
        f.put32(E + 128, (uint32_t)(GROUND_Y + r.e_dy));
        f.put32(E + 124, (uint32_t)(0x01000000 + r.dx));
        // The depth test includes its limit: a dz of 0x100000 (16.0) still acts, and 0x100001
        // stops without a draw.
        f.put32(E + 132, (uint32_t)(0x00400000 + r.dz));
        f.put16(A + 418, 0x5555);
        f.put16(A + 420, 0x5555);
        f.c.r[4] = CTL;
        f.run(ATTACK);
        EXPECT_EQ(f.get16(A + 418), r.held < 0 ? 0x5555u : (uint32_t)r.held);
        EXPECT_EQ(f.get16(A + 420), r.pressed < 0 ? 0x5555u : (uint32_t)r.pressed);
        // The turn has to be the last call. empty() is tested first because back() on an empty
        // vector is undefined.
        const bool turned = !addrs(f).empty() && addrs(f).back() == 0x060703CEu;
        // The jump holds directions without pressing a button and is not followed by a turn, so
        // pressed is the column that decides.
        EXPECT_EQ(turned, r.pressed >= 0);
        EXPECT_EQ(f.draws(), r.draws_used);
    }
}

}  // namespace
