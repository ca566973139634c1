// Actor kind A: the check routine, the motion step, the recognisers, the action entries and the
// reactions.
#include <gtest/gtest.h>

#include "kind_ab_rig.h"

namespace {

using addrs = std::vector<uint32_t>;

// Runs kind A's entries one at a time on the rig's actor, with the routines they call stubbed, and
// compares the order of calls and the actor's fields. The motion step picks a routine by the mode
// byte and can run the check routine again. The check routine calls the reactions chosen by the
// CHECKS bits, and a command or attack that answers in R0 that it acted ends the run. Reactions in
// turn call GAME.BIN's setters or the kind's own action entries. Since the callees are stubs, a
// changed field is the work of the entry under test.
TEST(St052KindA, CheckRoutineRunsOneReactionPerBitUntilOneActs) {
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t command_r0, attack_r0;
        addrs want;
    };
    const uint32_t MOVE = st052::F_0609CDB6, CMD = st052::F_0609D010, ATK = st052::F_0609CEB2,
                   ATK2 = st052::F_0609CF9E;
    // Bit 0 selects MOVE, bit 2 CMD, bits 1 and 3 the two attacks. The command runs before the
    // attacks, so the order is not that of the bits: with 0x07 an acting command keeps the attack
    // of bit 1 from running. 0x101 counts as acted because its low byte is 1.
    const row rows[] = {
        {"a pending reaction: nothing", 3, 0x0F, 0, 0, {}},
        {"all bits, none acts", 0, 0x0F, 0, 0, {MOVE, CMD, ATK, ATK2}},
        {"the command move acts: no attacks", 0, 0x07, 0x101, 0, {MOVE, CMD}},
        {"the attack acts: no second attack", 0, 0x0A, 0, 1, {ATK}},
        {"only R0's low byte counts", 0, 0x0A, 0, 0x100, {ATK, ATK2}},
        {"bit 4 has no reaction", 0, 0x10, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ab_rig r({MOVE, ATK2});
        r.f.stub_ret(CMD, w.command_r0);
        r.f.stub_ret(ATK, w.attack_r0);
        r.f.put8(AB_A + act::REACTION, w.reaction);
        r.f.put8(AB_A + act::CHECKS, w.checks);
        r.run(st052::F_0609D068);
        EXPECT_EQ(r.order(), w.want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(AB_A));
    }
    // Entered past the movement reaction with T = bit 2 clear.
    ab_rig r({ATK, ATK2});
    r.f.stub_ret(CMD, 1);
    // Bit 2 is set in CHECKS while T says it is clear: the inner entry goes by T, so CMD is
    // skipped and its answer of 1 stops nothing.
    r.f.put8(AB_A + act::CHECKS, 0x0E);
    r.f.c.r[14] = AB_A;
    r.f.c.t = 1;
    r.f.push_arg(AB_A);  // the R14 and PR words of the routine's frame
    r.f.push_arg(SH2_SENTINEL_PR);
    EXPECT_EQ(r.f.run_raw(st052::F_0609D088), SH2_SENTINEL_PR);
    EXPECT_EQ(r.order(), (addrs{ATK, ATK2}));
}

TEST(St052KindA, MotionStepByModeAndTheSecondCheckRun) {
    struct row {
        uint8_t mode, rerun;
        addrs want;
        uint8_t rerun_after;
    };
    // Modes 26 and 27 have routines of the kind's own, while 28 and 2 go to GAME.BIN's. A RERUN of
    // 1 runs the check routine after the motion and is cleared; a 2 runs nothing and stays.
    const row rows[] = {
        {26, 0, {st052::F_0609C8C8}, 0},
        {27, 1, {st052::F_0609CB92, st052::F_0609D068}, 0},
        {28, 0, {game::F_0606943C}, 0},
        {2, 2, {game::F_0606943C}, 2},
    };
    for (const row &w : rows) {
        // Mode and rerun in one number: 271 is mode 27 with rerun 1.
        SCOPED_TRACE(w.mode * 10 + w.rerun);
        ab_rig r({st052::F_0609C8C8, st052::F_0609CB92, game::F_0606943C, st052::F_0609D068});
        r.f.put8(AB_A + act::MOTION, w.mode);
        r.f.put8(AB_A + act::RERUN, w.rerun);
        r.run(st052::F_0609D0C6);
        EXPECT_EQ(r.order(), w.want);
        EXPECT_EQ(r.f.get8(AB_A + act::RERUN), w.rerun_after);
    }
}

TEST(St052KindA, RecognisersAndActionEntries) {
    ab_rig u({game::F_0606CE6E, game::F_0606925C});
    u.run(st052::F_0609CD70);
    // One call comes before the six recogniser calls, so table i is looked up in call i + 1.
    ASSERT_EQ(u.f.calls.size(), 7u);
    const uint32_t tables[6] = {0x06092CBC, 0x06092CD4, 0x06092CEC, 0x06092CFE, 0x06092F4A, 0x06092F68};
    const uint32_t slots[6] = {8, 9, 10, 11, 16, 17};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(gt_hex(u.f.calls[i + 1].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(u.f.calls[i + 1].r[6], slots[i]);
        EXPECT_EQ(gt_hex(u.f.calls[i + 1].r[4]), gt_hex(AB_A));
    }

    struct row {
        uint32_t entry;
        addrs want;
        uint8_t action, mode;
        uint32_t vx, carry;
    };
    // The first entry keeps VX and clears CARRY, the second sets VX to -5.0 (0xFFFB0000 with 16
    // fraction bits) and clears CARRY, the third keeps both.
    const row rows[] = {
        {0x0609C816, {game::F_0606C5F0, game::F_0606C612}, 71, 26, 0x11111111, 0},
        {0x0609C842, {game::F_0606C5F0, game::F_0606C612}, 24, 19, 0xFFFB0000u, 0},
        {0x0609C874,
         {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E},
         163,
         27,
         0x11111111,
         0x22222222},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        ab_rig r({game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E});
        r.f.put32(AB_A + act::VX, 0x11111111);
        r.f.put32(AB_A + act::CARRY, 0x22222222);
        // Set to 1 so that the clear shows: all three entries must leave CROUCH at 0.
        r.f.put8(AB_A + act::CROUCH, 1);
        r.run(w.entry);
        EXPECT_EQ(r.order(), w.want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(AB_A));
        EXPECT_EQ(r.f.get8(AB_A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(AB_A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(AB_A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(AB_A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(AB_A + act::CARRY)), gt_hex(w.carry));
    }
}

TEST(St052KindA, MovementReaction) {
    struct row {
        const char *name;
        uint8_t action, crouch, facing;
        uint16_t held;
        uint32_t setter;
        uint8_t facing_after;
    };
    // For facing 0 the held bit 0x80 is ahead and 0x40 behind; for facing 1 they swap. The order
    // of the cases matters when several bits are held: 0x0890 also has the jump and ahead bits but
    // starts only the depth change, and 0x00C0 turns instead of walking.
    const row rows[] = {
        {"depth change first", 17, 0, 0, 0x0890, game::F_0606C25C, 0},
        {"jumping: no new jump, a turn", 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"jumping, only the jump bit: nothing", 25, 0, 0, 0x0010, 0, 0},
        {"turning: no turn, no walk", 17, 0, 1, 0x0080, 0, 1},
        {"turning: the jump still starts", 17, 0, 1, 0x0090, game::F_0606AB4E, 1},
        {"both directions: the turn first", 16, 0, 0, 0x00C0, game::F_0606AAAC, 1},
        {"facing 1 turns back", 16, 0, 1, 0x0080, game::F_0606AAAC, 0},
        {"the jump bit before the turn", 16, 0, 0, 0x0090, game::F_0606AB4E, 0},
        {"down and ahead: nothing", 16, 0, 0, 0x00A0, 0, 0},
        {"ahead alone walks", 1, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"crouched: no turn, no walk", 16, 1, 0, 0x0040, 0, 0},
        {"walking with no direction stands", 22, 0, 0, 0x0100, game::F_0606AA00, 0},
        {"walking on", 22, 0, 0, 0x0080, 0, 0},
        {"a facing of 2 matches nothing", 16, 0, 2, 0x0080, 0, 2},
    };
    // All five are stubbed for every row, so a wrong choice shows as another address in the order.
    const addrs setters = {game::F_0606C25C, game::F_0606AB4E, game::F_0606AAAC, game::F_0606AB1C,
                           game::F_0606AA00};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ab_rig r;
        for (uint32_t s : setters) r.f.stub(s);
        r.f.put8(AB_A + act::ACTION, w.action);
        r.f.put8(AB_A + act::CROUCH, w.crouch);
        r.f.put8(AB_A + act::FACING, w.facing);
        r.f.put16(AB_A + act::HELD, w.held);
        r.run(st052::F_0609CDB6);
        // A setter of 0 in the row means that no call at all may be made.
        EXPECT_EQ(r.order(), w.setter ? addrs{w.setter} : addrs{});
        if (w.setter) {
            EXPECT_EQ(r.f.calls[0].pr, SH2_SENTINEL_PR);  // a tail call
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(AB_A));
        }
        // The setter is a stub, so it is the reaction that flips FACING, and it must do so before
        // it leaves by the tail call.
        EXPECT_EQ(r.f.get8(AB_A + act::FACING), w.facing_after);
    }
}

TEST(St052KindA, CommandAndAttackReactions) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, done1, done4;
        uint16_t held, pressed;
        uint32_t result, setter;
        uint8_t done1_after, done4_after;
    };
    const uint32_t ATK = st052::F_0609CEB2, ATK2 = st052::F_0609CF9E, CMD = st052::F_0609D010;
    // A completion byte counts at 1; the 2 in the second row does nothing and stays. Pressed 1 and
    // 4 are the buttons, so 5 is both and 2 is neither. In the third row slot 4 beats button 1,
    // which with nothing held would start 162. Otherwise the held bits decide the first attack:
    // none or down alone (0x20) gives 162, 0x40 or 0xA0 gives 163, and 0x90 or 0xC0 gives nothing.
    const row rows[] = {
        {"slot 1: action 46", CMD, 16, 1, 0, 0, 0, 1, game::F_0606C55E, 0, 0},
        {"slot 1 not completed", CMD, 16, 2, 0, 0, 0, 0, 0, 2, 0},
        {"slot 4: the backward hop", ATK, 16, 0, 1, 0, 1, 1, st052::F_0609C842, 0, 0},
        {"hopping: slot 4 kept, no button", ATK, 24, 0, 1, 0, 0, 0, 0, 0, 1},
        {"down alone, both buttons: 162", ATK, 16, 0, 0, 0x20, 5, 1, game::F_0606AF70, 0, 0},
        {"nothing held: 162", ATK, 16, 0, 0, 0, 4, 1, game::F_0606AF70, 0, 0},
        {"one direction: 163", ATK, 16, 0, 0, 0x40, 1, 1, st052::F_0609C874, 0, 0},
        {"down with others: 163", ATK, 16, 0, 0, 0xA0, 4, 1, st052::F_0609C874, 0, 0},
        {"up with ahead: nothing", ATK, 16, 0, 0, 0x90, 1, 0, 0, 0, 0},
        {"both directions: nothing", ATK, 16, 0, 0, 0xC0, 1, 0, 0, 0, 0},
        {"no button: nothing", ATK, 16, 0, 0, 0x80, 2, 0, 0, 0, 0},
        {"second: button 1 wins", ATK2, 16, 0, 0, 0, 5, 1, game::F_0606B100, 0, 0},
        {"second: button 4", ATK2, 16, 0, 0, 0x20, 4, 1, game::F_0606B0DE, 0, 0},
        {"second: none", ATK2, 16, 0, 0, 0, 2, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ab_rig r({game::F_0606C55E, st052::F_0609C842, game::F_0606AF70, st052::F_0609C874, game::F_0606B100,
                  game::F_0606B0DE});
        r.f.put8(AB_A + act::ACTION, w.action);
        // The completion bytes of slots 1 and 4. The reaction that uses one clears it, so a
        // completed command acts once.
        r.f.put8(AB_A + 294, w.done1);
        r.f.put8(AB_A + 306, w.done4);
        r.f.put16(AB_A + act::HELD, w.held);
        r.f.put16(AB_A + act::PRESSED, w.pressed);
        // run hands back R0, the answer the check routine reads: 1 ends its run, 0 lets the next
        // reaction try.
        EXPECT_EQ(r.run(w.entry), w.result);
        EXPECT_EQ(r.order(), w.setter ? addrs{w.setter} : addrs{});
        if (w.setter) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(AB_A));
        }
        EXPECT_EQ(r.f.get8(AB_A + 294), w.done1_after);
        EXPECT_EQ(r.f.get8(AB_A + 306), w.done4_after);
    }
}

}  // namespace
