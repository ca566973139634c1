// The thrower kind's set-up, starters, command routine, checks and runners at TVS.BIN's addresses: the
// callees, step tables, parameter record and return to the reaction dispatch that the map gives them.
#include "thrower_rig.h"

namespace {

// CHECK0, CHECK1, CHECK2 and RUNNER play two parts here: one test runs each of them as the entry,
// another puts a stub at the same address to see whether it is reached. CheckRunner, for example,
// stubs the checks that Movement and AttackAndSpecialChecks run for real.
constexpr uint32_t SETUP = 0x060CCBBC, FIRST = 0x060CC67C, COMMANDS = 0x060CC35A, RUNNER = 0x060CC6A0,
                   CHECK0 = 0x060CC388, CHECK1 = 0x060CC510, CHECK2 = 0x060CC5BC, ACTIONS = 0x060CC6EA;
// Starters runs these for real; Movement expects DASH as a target and AttackAndSpecialChecks the
// other five. The two that begin action 216 differ in the countdown they store, 64 or 192.
constexpr uint32_t DASH = 0x060CB4FE, S160 = 0x060CB52A, S161 = 0x060CB55C, S216_64 = 0x060CB58E,
                   S216_192 = 0x060CB5C0, S220 = 0x060CB5F2;

TEST(TvsThrowerControl, SetUp) {
    thrower_rig g;
    g.f.run(SETUP);
    EXPECT_EQ(gt_hex(g.f.get32(A + act::PARAMS)), gt_hex(0x060D84B8u));
    EXPECT_EQ(g.f.get16(A + act::SCALE), 0x100u);
    // Each range goes from its first byte to one past its last, so the two cover a 4-byte pointer
    // and a 2-byte scale. A store by the set-up anywhere else fails here, so a new field needs its
    // own range.
    g.f.expect_ram_only({{A + act::PARAMS, A + act::PARAMS + 4}, {A + act::SCALE, A + act::SCALE + 2}});
}

// The first per-frame routine: on at once in the reaction dispatch, R0 and R4 as they came.
TEST(TvsThrowerControl, FirstPerFrame) {
    thrower_rig g({0x0606AA10});
    // An arbitrary marker that has to arrive in the dispatch unchanged, so the routine may not use
    // R0 as scratch on the way, not even to hold the jump address.
    g.f.c.r[0] = 0x1234;
    g.f.run(FIRST);
    ASSERT_EQ(addrs(g.f), std::vector<uint32_t>{0x0606AA10});
    EXPECT_EQ(g.f.calls[0].r[4], A);
    EXPECT_EQ(g.f.calls[0].r[0], 0x1234u);
    // An SH-2 subroutine call overwrites PR, so finding the run's own return address still in it
    // shows a jump: the dispatch returns straight to whoever called the routine.
    EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
}

// One service runs first, then a second routine three times, once per step table with its slot
// number in R6. These slot numbers match the DONE_8, DONE_10 and DONE_11 flags that check 2 is
// tested with, so tables and slots must stay paired.
TEST(TvsThrowerControl, CommandRoutine) {
    thrower_rig g({0x0606E33E, 0x06069430});
    g.f.run(COMMANDS);
    ASSERT_EQ(addrs(g.f), (std::vector<uint32_t>{0x0606E33E, 0x06069430, 0x06069430, 0x06069430}));
    const uint32_t tables[3] = {0x060D7C58u, 0x060D7E02u, 0x060D7E1Au}, slots[3] = {8, 10, 11};
    for (int i = 0; i < 3; ++i) {
        // Call 0 is the service that comes before the tables, hence the offset of one.
        EXPECT_EQ(g.f.calls[1 + i].r[4], A);
        EXPECT_EQ(gt_hex(g.f.calls[1 + i].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(g.f.calls[1 + i].r[6], slots[i]);
    }
}

// One expected store of a starter: the byte offset from A, the width in bytes (1, 2 or 4) and the
// value read back. Offset and width also make up the range that the starter may write.
struct field {
    uint32_t off, width, value;
};

// Each starter: its services in order (the facing from the pad last, as a jump) and every field written.
TEST(TvsThrowerControl, Starters) {
    const uint32_t ACT = act::ACTION, MOT = act::MOTION, CR = act::CROUCH;
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        std::vector<field> fields;
    } rows[] = {
        {"dash",
         DASH,
         {T_RESET},
         {{ACT, 1, 23}, {MOT, 1, 19}, {CR, 1, 0}, {act::VX, 4, 0x40000}, {act::VHEIGHT, 4, 0}}},
        {"160/26", S160, {T_KEEP, T_RESET, T_CLEAR, T_FACE}, {{ACT, 1, 160}, {MOT, 1, 26}, {CR, 1, 0}}},
        {"161/27", S161, {T_KEEP, T_RESET, T_CLEAR, T_FACE}, {{ACT, 1, 161}, {MOT, 1, 27}, {CR, 1, 0}}},
        {"216/28, 64",
         S216_64,
         {T_RESET, T_CLEAR},
         {{ACT, 1, 216}, {MOT, 1, 28}, {CR, 1, 0}, {act::CARRY, 4, 0}, {act::MODE_TIMER, 2, 64}}},
        {"216/28, 192",
         S216_192,
         {T_RESET, T_CLEAR},
         {{ACT, 1, 216}, {MOT, 1, 28}, {CR, 1, 0}, {act::CARRY, 4, 0}, {act::MODE_TIMER, 2, 192}}},
        {"220/29, 192",
         S220,
         {T_RESET, T_CLEAR},
         {{ACT, 1, 220}, {MOT, 1, 29}, {CR, 1, 0}, {act::CARRY, 4, 0}, {act::MODE_TIMER, 2, 192}}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        thrower_rig g({T_FACE});
        // Each of these stubs destroys R4. A starter must therefore reload the object pointer
        // before its next call; one that relied on R4 surviving would fail the R4 comparison
        // below.
        for (uint32_t a : {T_RESET, T_CLEAR, T_KEEP}) g.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0x0600DE00u; });
        // A non-zero background makes stores of zero visible: a crouch byte that was never cleared
        // would read 0x5A instead of 0.
        g.f.fill(A, A + 0x200, 0x5A);
        g.f.run(r.entry);
        EXPECT_EQ(addrs(g.f), r.calls);
        for (const call_rec &c : g.f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
            // An equality of two conditions, so it works both ways: T_FACE must be jumped to and
            // every other service must be a real call that returns into the starter.
            EXPECT_EQ(c.pr == SH2_SENTINEL_PR, c.addr == T_FACE) << gt_hex(c.addr);
        }
        std::vector<ram_range> ok;
        for (const field &w : r.fields) {
            const uint32_t got = w.width == 1   ? g.f.get8(A + w.off)
                                 : w.width == 2 ? g.f.get16(A + w.off)
                                                : g.f.get32(A + w.off);
            EXPECT_EQ(gt_hex(got), gt_hex(w.value)) << "+" << w.off;
            ok.push_back({A + w.off, A + w.off + w.width});
        }
        // The allowed ranges come from the same rows as the expected values, so a store that a row
        // does not list fails, as does a listed one with the wrong value.
        g.f.expect_ram_only(ok);
    }
}

// The check runner by the bits of +273 read afresh, a check's R0 by its low byte only.
TEST(TvsThrowerControl, CheckRunner) {
    // Bit 0 of the flags enables check 0, bit 2 check 2 and bit 1 check 1, run in that order.
    // Check 1 is skipped once check 2 reports a start. An R0 of 0x100 has a low byte of 0 and so
    // counts as no start, which is why the second row still reaches check 1.
    struct row {
        const char *name;
        uint8_t flags;
        uint32_t check2_r0, check1_r0;
        bool check0_clears;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"bits 4 and 3 start nothing", 0x18, 0, 0, false, {}},
        {"all three, none started (0x100)", 0x07, 0x100, 0x100, false, {CHECK0, CHECK2, CHECK1}},
        {"check 2 started: no check 1", 0x06, 1, 0, false, {CHECK2}},
        {"check 1 alone", 0x02, 0, 1, false, {CHECK1}},
        {"flags read afresh", 0x07, 0, 0, true, {CHECK0}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        thrower_rig g;
        // Clearing the flags from inside check 0 tests the fresh read: the last row begins with
        // 0x07, yet checks 2 and 1 must not run. A runner that kept the flags in a register would
        // call both.
        g.f.stub(CHECK0, [&](sh2_ctx &c) {
            if (r.check0_clears) sh2_bus_wr8(c.r[4] + act::CHECKS, 0);
        });
        g.f.stub_ret(CHECK2, r.check2_r0);
        g.f.stub_ret(CHECK1, r.check1_r0);
        g.f.put8(A + act::CHECKS, r.flags);
        g.f.run(RUNNER);
        EXPECT_EQ(addrs(g.f), r.calls);
    }
}

// Check 0: the start it continues in (or calls, the dash) and the facing and dash flags after it.
TEST(TvsThrowerControl, Movement) {
    // The rows fix a priority: depth line, dash, jump, turn, walk, stand. Held bit 0x10 asks for
    // the jump, 0x40 for -x and 0x80 for +x. The flag DONE_2 (d2) dashes with facing 0 and DONE_3
    // (d3) with facing 1, and a dash uses up just the flag that caused it: with both set, d2 goes
    // to 0 and d3 stays 1.
    struct row {
        const char *name;
        uint8_t action, crouch, facing, d2, d3;
        uint16_t held;
        uint32_t target;  // 0: nothing
        uint8_t facing_after, d2_after, d3_after;
    } rows[] = {
        {"depth line wins over a dash", 16, 0, 0, 1, 0, 0x0810, T_DEPTH, 0, 1, 0},
        {"dash +x, slot 3 kept", 16, 0, 1, 1, 1, 0x10, DASH, 0, 0, 1},
        {"dash -x", 16, 0, 0, 0, 1, 0, DASH, 1, 0, 0},
        {"dashing: flags kept, the jump", 23, 0, 0, 1, 1, 0x10, T_JUMP, 0, 1, 1},
        {"blocked: no dash, the jump", 16, 1, 0, 1, 0, 0x10, T_JUMP, 0, 1, 0},
        {"jumping: no jump, the turn", 25, 0, 1, 0, 0, 0x90, T_TURN, 0, 0, 0},
        {"turn toward -x", 16, 0, 0, 0, 0, 0x40, T_TURN, 1, 0, 0},
        {"turning: no turn again", 17, 0, 0, 0, 0, 0x40, 0, 0, 0, 0},
        {"walk +x", 16, 0, 0, 0, 0, 0x80, T_WALK, 0, 0, 0},
        {"walk -x from action 1", 1, 0, 1, 0, 0, 0x40, T_WALK, 1, 0, 0},
        {"walk needs the one direction", 16, 0, 0, 0, 0, 0xA0, 0, 0, 0, 0},
        {"walking, none held: stand", 22, 0, 0, 0, 0, 0x01, T_STAND, 0, 0, 0},
        {"facing 2 turns and walks nothing", 16, 0, 2, 0, 0, 0x80, 0, 2, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        thrower_rig g({DASH, T_DEPTH, T_JUMP, T_TURN, T_WALK, T_STAND});
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::CROUCH, r.crouch);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put8(A + DONE_2, r.d2);
        g.f.put8(A + DONE_3, r.d3);
        g.f.put16(A + act::HELD, r.held);
        g.f.run(CHECK0);
        if (r.target == 0) {
            EXPECT_TRUE(g.f.calls.empty());
        } else {
            ASSERT_EQ(addrs(g.f), std::vector<uint32_t>{r.target});
            EXPECT_EQ(g.f.calls[0].r[4], A);
            // DASH alone is called with a return into check 0; the other targets are entered by a
            // jump and return to check 0's caller.
            EXPECT_EQ(g.f.calls[0].pr == SH2_SENTINEL_PR, r.target != DASH);
        }
        // Facing and flags are compared in the rows without a target too, so a check that starts
        // nothing must also leave them as they were.
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing_after);
        EXPECT_EQ(g.f.get8(A + DONE_2), r.d2_after);
        EXPECT_EQ(g.f.get8(A + DONE_3), r.d3_after);
    }
}

// Checks 1 and 2: the starter each calls and R0.
TEST(TvsThrowerControl, AttackAndSpecialChecks) {
    // Check 1 reads the held and pressed words, check 2 the changed word and the slots. In check
    // 1, button 4 goes before 1, and two directions held together start nothing. In check 2,
    // button 1 looks at slot 10 (facing 0), then slot 11 (facing 1); button 4 looks at slot 8,
    // then slot 10. Changed 0x05 with slot 8 alone finds nothing for button 1 and goes on to S220.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed, changed;
        uint8_t s8, s10, s11;
        uint32_t target;
        uint8_t facing, s8_after, s10_after, s11_after;
    } rows[] = {
        {"1: none held, 4", CHECK1, 0x0100, 0x05, 0, 0, 0, 0, S160, 7, 0, 0, 0},
        {"1: none held, 1", CHECK1, 0, 0x01, 0, 0, 0, 0, T_NORMAL, 7, 0, 0, 0},
        {"1: -x, 4", CHECK1, 0x40, 0x05, 0, 0, 0, 0, S161, 7, 0, 0, 0},
        {"1: +x, 1", CHECK1, 0x80, 0x01, 0, 0, 0, 0, T_NORMAL, 7, 0, 0, 0},
        {"1: 0xC0", CHECK1, 0xC0, 0x05, 0, 0, 0, 0, 0, 7, 0, 0, 0},
        {"1: 0x90", CHECK1, 0x90, 0x05, 0, 0, 0, 0, 0, 7, 0, 0, 0},
        {"2: 1 after slots 10 and 11", CHECK2, 0, 0, 0x01, 0, 1, 1, S216_64, 0, 0, 0, 1},
        {"2: 1 after slot 11", CHECK2, 0, 0, 0x01, 0, 0, 1, S216_64, 1, 0, 0, 0},
        {"2: 4 after slots 8 and 10", CHECK2, 0, 0, 0x04, 1, 1, 0, S220, 7, 0, 1, 0},
        {"2: 4 after slot 10", CHECK2, 0, 0, 0x04, 0, 1, 0, S216_192, 0, 0, 0, 0},
        {"2: 5 with slot 8 only", CHECK2, 0, 0, 0x05, 1, 0, 0, S220, 7, 0, 0, 0},
        {"2: 1 with slot 8 only", CHECK2, 0, 0, 0x01, 1, 0, 0, 0, 7, 1, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        thrower_rig g({S160, S161, T_NORMAL, S216_64, S216_192, S220});
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.put16(A + act::CHANGED, r.changed);
        // The starters here write facing 0 or 1 at most through the checks, so a 7 that survives
        // shows that the facing was not touched.
        g.f.put8(A + act::FACING, 7);
        g.f.put8(A + DONE_8, r.s8);
        g.f.put8(A + DONE_10, r.s10);
        g.f.put8(A + DONE_11, r.s11);
        g.f.run(r.entry);
        EXPECT_EQ(addrs(g.f), r.target ? std::vector<uint32_t>{r.target} : std::vector<uint32_t>{});
        // This R0 is what RUNNER tests after check 2: 1 keeps check 1 from running, 0 lets it go
        // on.
        EXPECT_EQ(g.f.c.r[0], r.target ? 1u : 0u);
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        EXPECT_EQ(g.f.get8(A + DONE_8), r.s8_after);
        EXPECT_EQ(g.f.get8(A + DONE_10), r.s10_after);
        EXPECT_EQ(g.f.get8(A + DONE_11), r.s11_after);
    }
}

// The action runner: the shared pulse or the kind's pulse routine by the action, the motion by the mode,
// the checks again when +274 is 1.
TEST(TvsThrowerControl, ActionRunner) {
    const uint32_t MODE26 = 0x060CB964, MODE27 = 0x060CBC78, MODE28 = 0x060CBEE0, MODE29 = 0x060CC05C;
    const uint32_t P25 = 0x060CB64C, P26 = 0x060CB6BC, P112 = 0x060CB740, P101 = 0x060CB83C,
                   P107 = 0x060CB8C0;
    // The action picks the pulse and the mode picks the motion routine, independently of each
    // other. Modes 26 to 29 have routines of their own; the other modes tried, such as 30, take
    // the shared step. The order is pulse, motion, then RUNNER.
    struct row {
        const char *name;
        uint8_t action, mode, rerun;
        uint32_t r5, r6;  // the shared pulse (0: none)
        std::vector<uint32_t> calls;
    } rows[] = {
        {"16: 8/0x20, shared step", 16, 1, 0, 8, 0x20, {T_PULSE, T_SHARED_STEP}},
        {"22, mode 26", 22, 26, 0, 8, 0x20, {T_PULSE, MODE26}},
        {"23, mode 27", 23, 27, 0, 0x10, 0x40, {T_PULSE, MODE27}},
        {"51, mode 28", 51, 28, 0, 0x10, 0x40, {T_PULSE, MODE28}},
        {"162, mode 29", 162, 29, 0, 0x20, 0x40, {T_PULSE, MODE29}},
        {"101: its own pulse only", 101, 30, 0, 0, 0, {P101, T_SHARED_STEP}},
        {"25", 25, 4, 0, 0, 0, {P25, T_SHARED_STEP}},
        {"26", 26, 4, 0, 0, 0, {P26, T_SHARED_STEP}},
        {"107", 107, 4, 0, 0, 0, {P107, T_SHARED_STEP}},
        {"112", 112, 4, 0, 0, 0, {P112, T_SHARED_STEP}},
        {"24: nothing, re-run 2 ignored", 24, 2, 2, 0, 0, {T_SHARED_STEP}},
        {"re-run", 24, 2, 1, 0, 0, {T_SHARED_STEP, RUNNER}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        thrower_rig g(
            {T_PULSE, T_SHARED_STEP, MODE26, MODE27, MODE28, MODE29, P25, P26, P112, P101, P107, RUNNER});
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::MOTION, r.mode);
        g.f.put8(A + act::RERUN, r.rerun);
        g.f.run(ACTIONS);
        EXPECT_EQ(addrs(g.f), r.calls);
        for (const call_rec &c : g.f.calls) {
            // The shared pulse gets the address of the sub-block at +120, not the object, with the
            // row's two values in R5 and R6.
            if (c.addr == T_PULSE) {
                EXPECT_EQ(c.r[4], A + 120);
                EXPECT_EQ(c.r[5], r.r5);
                EXPECT_EQ(c.r[6], r.r6);
            } else {
                EXPECT_EQ(c.r[4], A);
            }
        }
        // A request of 1 is used up and reset to 0, so the checks do not run again next time; a 2
        // is neither obeyed nor cleared.
        EXPECT_EQ(g.f.get8(A + act::RERUN), r.rerun == 1 ? 0u : r.rerun);
    }
}

// Action 114: +172 counts down to 0 and stays there.
TEST(TvsThrowerControl, Action114) {
    // The values cover both sides of a signed test: 5 becomes 4, while 0 and -3 stay. Read as
    // unsigned, -3 would be 0xFFFD and would count down.
    for (int16_t y : {5, 0, -3}) {
        SCOPED_TRACE(y);
        thrower_rig g({T_SHARED_STEP});
        g.f.put8(A + act::ACTION, 114);
        g.f.put16(A + act::STRETCH_Y, (uint16_t)y);
        g.f.run(ACTIONS);
        EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_Y), y > 0 ? y - 1 : y);
    }
}

// The five pulse routines under the map: bases, angle offsets, divisors and steps.
TEST(TvsThrowerControl, Pulses) {
    // Each stretch is its base plus the sine of the angle with its offset, divided by d. A full
    // turn is 1024, so offsets 0 and 512 put the two axes in opposite phase.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        int base1, base2;
        uint32_t off1, off2;
        int d;
        uint32_t step;
    } rows[] = {
        {"action 25", 0x060CB64C, 0, 256, 256, 0, 512, 128, 64},
        {"action 26", 0x060CB6BC, 0, 256, 256, 0, 512, 128, 32},
        {"action 112, frame 0", 0x060CB740, 0, 256, 256, 0, 512, 128, 64},
        {"action 112, frame 1", 0x060CB740, 1, 256, 256, 0, 512, 1024, 64},
        {"action 101", 0x060CB83C, 0, 384, 128, 0, 512, 2048, 16},
        {"action 107", 0x060CB8C0, 0, 256, 256, 256, 768, 128, 8},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        thrower_rig g;
        g.f.put8(A + act::FRAME, r.frame);
        // The sine uses the angle before the step, reduced to 0x380, but the stored word is not
        // reduced: a step of 64 leaves 0xFFC0, not 0x3C0.
        g.f.put32(A + act::MOTION_WORD, 0x0000FF80);  // angle -128: 0x380
        g.f.run(r.entry);
        EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_X),
                  (int16_t)(r.base1 + thrower_sine(0x380 + r.off1) / r.d));
        EXPECT_EQ((int16_t)g.f.get16(A + act::STRETCH_Y),
                  (int16_t)(r.base2 + thrower_sine(0x380 + r.off2) / r.d));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::MOTION_WORD)), gt_hex(0xFF80u + r.step));
    }
}

}  // namespace
