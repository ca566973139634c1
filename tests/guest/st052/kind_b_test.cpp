// Actor kind B: the reaction step, the check routine, the motion step, the recognisers, the action
// entries and the reactions.
#include <gtest/gtest.h>

#include "kind_ab_rig.h"

namespace {

using addrs = std::vector<uint32_t>;

// Two steps in a row: an action from 96 to 98 that is slowing and gets button 0x0004 first goes
// through F_0606B144, then the pending reaction is passed on in every case, even when it is 0.
// Reaction 184 goes to this kind's own entry and the others here to F_06069540.
TEST(St052KindB, ReactionStepInterruptsActions96To98) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        addrs want;
    };
    // Slowing means a negative AX, so both 0xFFFFFFFF and 0x80000000 count and 0 does not. Actions
    // 95 and 99 sit just outside the range, and the later rows break one condition at a time.
    const row rows[] = {
        {"97 slowing with 0x0004: 192, then the reaction",
         97,
         0xFFFFFFFFu,
         0x0004,
         5,
         {game::F_0606B144, game::F_06069540}},
        {"reaction 184: the kind's entry",
         96,
         0xFFFFFFFFu,
         0x0004,
         184,
         {game::F_0606B144, st052::F_0609D6EE}},
        {"99", 99, 0xFFFFFFFFu, 0x0004, 0, {game::F_06069540}},
        {"95", 95, 0xFFFFFFFFu, 0x0004, 0, {game::F_06069540}},
        {"not slowing", 98, 0, 0x0004, 0, {game::F_06069540}},
        {"another button", 98, 0x80000000u, 0x0001, 0, {game::F_06069540}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ab_rig r({game::F_0606B144, game::F_06069540, st052::F_0609D6EE});
        r.f.put8(AB_A + act::ACTION, w.action);
        r.f.put32(AB_A + act::AX, w.ax);
        r.f.put16(AB_A + act::PRESSED, w.pressed);
        r.f.put8(AB_A + act::REACTION, w.reaction);
        r.run(st052::F_0609E524);
        EXPECT_EQ(r.order(), w.want);
        EXPECT_EQ(r.f.calls.back().pr, SH2_SENTINEL_PR);
        // The callee takes the reaction number in R0, so it has to be loaded after F_0606B144 has
        // run.
        EXPECT_EQ(r.f.calls.back().r[0], w.reaction);
        // The F_0606B144 stub leaves 0xDEAD0004 in R4, so this holds only if the step loads the
        // actor again before the second call.
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(AB_A));
    }
}

// The first half checks which reactions the check routine tries and where it stops; the second
// half checks which step a motion number selects and whether the check routine runs again after
// it.
TEST(St052KindB, CheckRoutineAndMotionStep) {
    const uint32_t MOVE = st052::F_0609DECA, SPEC = st052::F_0609E2A8, GND = st052::F_0609E08A,
                   SEC = st052::F_0609E222;
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t special_r0;
        addrs want;
    };
    // A pending reaction blocks all the checks. The answer of the special move is read as a byte:
    // 1 ends the routine, while 0x100 has a low byte of 0 and lets the ground and second attacks
    // have their turn. Bit 4 of the checks byte starts nothing by itself.
    const row rows[] = {
        {"pending reaction", 1, 0x1F, 0, {}},
        {"the special move acts", 0, 0x0F, 1, {MOVE, SPEC}},
        {"nothing acts", 0, 0x1F, 0x100, {MOVE, SPEC, GND, SEC}},
        {"bit 4 alone", 0, 0x10, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ab_rig r({MOVE, GND, SEC});
        r.f.stub_ret(SPEC, w.special_r0);
        r.f.put8(AB_A + act::REACTION, w.reaction);
        r.f.put8(AB_A + act::CHECKS, w.checks);
        r.run(st052::F_0609E458);
        EXPECT_EQ(r.order(), w.want);
    }
    struct mode {
        uint8_t motion, rerun;
        addrs want;
    };
    // Motions 26 to 29 have steps of their own and 30 falls through to the shared F_0606943C. A
    // rerun flag of 1 adds one pass of the check routine after the step, and the flag reads 0
    // afterwards, so the pass is not repeated on the next step.
    const mode modes[] = {
        {26, 0, {st052::F_0609D8B2}},
        {27, 0, {st052::F_0609D9C0}},
        {28, 1, {st052::F_0609DAA4, st052::F_0609E458}},
        {29, 0, {st052::F_0609DB8C}},
        {30, 0, {game::F_0606943C}},
    };
    for (const mode &w : modes) {
        SCOPED_TRACE(w.motion);
        ab_rig r({st052::F_0609D8B2, st052::F_0609D9C0, st052::F_0609DAA4, st052::F_0609DB8C,
                  game::F_0606943C, st052::F_0609E458});
        r.f.put8(AB_A + act::MOTION, w.motion);
        r.f.put8(AB_A + act::RERUN, w.rerun);
        r.run(st052::F_0609E4C6);
        EXPECT_EQ(r.order(), w.want);
        EXPECT_EQ(r.f.get8(AB_A + act::RERUN), 0u);
    }
}

// A table goes in R5 and the slot it feeds in R6, so the two arrays must stay in step. These are
// slots that SpecialMoveReaction looks at later; slot 11 is not among them.
TEST(St052KindB, Recognisers) {
    const uint32_t tables[7] = {0x06092CBC, 0x06092CD4, 0x06092CEC, 0x06092E96,
                                0x06092EAE, 0x06092D3A, 0x06092D2E};
    const uint32_t slots[7] = {8, 9, 10, 12, 13, 14, 15};
    ab_rig u({game::F_0606CE6E, game::F_0606925C});
    u.run(st052::F_0609DE7C);
    // The loop indexes the call log up to entry 7, so a short log has to stop the test here. Entry
    // 0 is not a table call, hence the i + 1 below.
    ASSERT_EQ(u.f.calls.size(), 8u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(gt_hex(u.f.calls[i + 1].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(u.f.calls[i + 1].r[6], slots[i]);
    }
    // Entered in the slot-12 call's delay slot: slots 13 to 15 through R13, then the frame popped.
    ab_rig t({game::F_0606925C});
    // The code from this entry calls through R13 and takes the actor from R14, both loaded earlier
    // in the routine, so they are set by hand. The stub spoils R1 to R7 only, which leaves the two
    // intact between the calls.
    t.f.c.r[13] = game::F_0606925C;
    t.f.c.r[14] = AB_A;
    // R14, R13 and the return address go on the stack in this order because they come off in
    // reverse.
    t.f.push_arg(0x5A5A0014u);
    t.f.push_arg(0x5A5A0013u);
    t.f.push_arg(SH2_SENTINEL_PR);
    EXPECT_EQ(t.f.run_raw(st052::F_0609DEA8), SH2_SENTINEL_PR);
    ASSERT_EQ(t.f.calls.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.f.calls[i].r[6], slots[i + 4]);
    EXPECT_EQ(gt_hex(t.f.c.r[13]), "5A5A0013");
    EXPECT_EQ(gt_hex(t.f.c.r[14]), "5A5A0014");
}

// An entry starts one action: it sets the action and motion, clears the crouch byte and writes
// some of the speeds. The fields it must leave alone are filled with K beforehand, so a stray
// write shows up as well as a missing one.
TEST(St052KindB, ActionEntries) {
    constexpr uint32_t K = 0x11111111u;  // untouched
    struct row {
        uint32_t entry;
        bool carry;
        uint8_t action, mode;
        uint32_t vx, vh, ax, ah, carried, height;
    };
    // The values are 16.16 fixed point and a smaller height is higher up. Action 216 starts with
    // 5.0 along and -5.0 in height, and its accelerations of -0.25 and 0.25 are a twentieth of
    // these with the sign reversed. Action 184 alone moves the height, from K to the floor's
    // 0x00500000.
    const row rows[] = {
        {0x0609D68A, false, 23, 19, 0x00040000u, K, K, K, 0, K},
        {0x0609D6BC, false, 24, 19, 0xFFFE0000u, K, K, K, 0, K},
        {0x0609D6EE, false, 184, 2, K, K, K, K, 0, 0x00500000u},
        {0x0609D722, true, 216, 26, 0x00050000u, 0xFFFB0000u, 0xFFFFC000u, 0x00004000u, K, K},
        {0x0609D768, true, 217, 26, 0x00080000u, 0xFFF80000u, 0xFFFFC000u, 0x00003800u, K, K},
        {0x0609D7EC, false, 218, 27, 0x00040000u, K, K, K, 0, K},
        {0x0609D81E, false, 219, 28, 0x00040000u, K, K, K, 0, K},
        {0x0609D850, false, 220, 2, K, K, K, K, 0, K},
        {0x0609D87C, false, 221, 29, K, K, K, K, K, K},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        ab_rig r({game::F_0606C62E, game::F_0606C5F0, game::F_0606C612});
        // The gauge routine's answer counts as a byte: 0x100 has a low byte of 0, so action 221 is
        // allowed although R0 is not 0.
        r.f.stub_ret(game::F_0606D428, 0x100);
        for (uint32_t off : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT, act::CARRY, act::HEIGHT})
            r.f.put32(AB_A + off, K);
        r.f.put32(AB_A + act::FLOOR, 0x00500000u);
        r.f.put8(AB_A + act::CROUCH, 1);
        r.run(w.entry);
        // The list is built from the back: the two calls common to all the entries, then what a
        // row puts in front. Where F_0606C62E is called the entry does not write CARRY itself, so
        // with that callee stubbed the field stays at K.
        addrs want = {game::F_0606C5F0, game::F_0606C612};
        if (w.carry) want.insert(want.begin(), game::F_0606C62E);
        if (w.entry == 0x0609D87C) want.insert(want.begin(), game::F_0606D428);
        EXPECT_EQ(r.order(), want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(AB_A));
        EXPECT_EQ(r.f.get8(AB_A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(AB_A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(AB_A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(AB_A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(AB_A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(AB_A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(AB_A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(AB_A + act::CARRY)), gt_hex(w.carried));
        EXPECT_EQ(gt_hex(r.f.get32(AB_A + act::HEIGHT)), gt_hex(w.height));
    }
    // Too few gauge points: R0 = the refusal byte, nothing changed.
    ab_rig r({game::F_0606C5F0, game::F_0606C612});
    // The low byte of 0x201 is 1, which refuses, and the entry answers 1 and not 0x201. The caller
    // therefore sees the byte alone.
    r.f.stub_ret(game::F_0606D428, 0x201);
    r.f.put8(AB_A + act::ACTION, 16);
    EXPECT_EQ(r.run(st052::F_0609D87C), 1u);
    EXPECT_EQ(r.order(), (addrs{game::F_0606D428}));
    // Action 221 asks for 64 points, and asks before it touches the actor, so a refusal leaves
    // action 16 running.
    EXPECT_EQ(r.f.calls[0].r[5], 64u);
    EXPECT_EQ(r.f.get8(AB_A + act::ACTION), 16u);
    r.f.expect_ram_only({});
}

// The held word is tested in a fixed order and the first match wins: 0x0800, then guard 0x0002
// with up or down, then the jump, the turns, the crouch and the walk. At most one setter is
// called, and it is entered by a jump.
TEST(St052KindB, MovementReaction) {
    struct row {
        const char *name;
        uint8_t action, crouch, facing;
        uint16_t held;
        uint32_t setter;
        uint8_t facing_after;
    };
    // At facing 0 the bit 0x40 lies behind and 0x80 ahead; at facing 1 it is the other way round.
    // The turn test looks at the bit behind and comes before the walk, so 0x00C0 turns at either
    // facing: 0 becomes 1 and 1 becomes 0.
    const row rows[] = {
        {"depth change whatever else", 16, 0, 0, 0x0812, game::F_0606C25C, 0},
        {"guard and up: 42", 16, 0, 0, 0x0012, game::F_0606AE20, 0},
        {"guard and down: 44", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"guard: 40", 16, 0, 0, 0x0042, game::F_0606ADC4, 0},
        {"jumping: on to the turn rules", 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"up: jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"standing turn", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"standing turn back", 16, 0, 1, 0x0080, game::F_0606AAAC, 0},
        {"crouching turn", 20, 1, 0, 0x0060, game::F_0606AAF4, 1},
        {"crouching turn back", 20, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"turning while crouched: stays down", 19, 1, 0, 0x0060, 0, 0},
        {"crouch", 16, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"crouched: stand up", 20, 1, 0, 0, game::F_0606AA84, 0},
        {"walk", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"walking on", 22, 0, 0, 0x0080, 0, 0},
        {"walking, nothing held: stand", 22, 0, 0, 0, game::F_0606AA00, 0},
        {"two directions: no walk", 16, 0, 0, 0x00C0, game::F_0606AAAC, 1},
        {"ahead and behind at facing 1: turn", 16, 0, 1, 0x00C0, game::F_0606AAAC, 0},
        {"a facing of 2 matches no turn or walk", 1, 0, 2, 0x0080, 0, 2},
    };
    const addrs setters = {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ab_rig r;
        // With all the setters stubbed, a changed facing byte can only come from the reaction
        // itself, which writes it before it jumps to the setter.
        for (uint32_t s : setters) r.f.stub(s);
        r.f.put8(AB_A + act::ACTION, w.action);
        r.f.put8(AB_A + act::CROUCH, w.crouch);
        r.f.put8(AB_A + act::FACING, w.facing);
        r.f.put16(AB_A + act::HELD, w.held);
        r.run(st052::F_0609DECA);
        EXPECT_EQ(r.order(), w.setter ? addrs{w.setter} : addrs{});
        if (w.setter) {
            EXPECT_EQ(r.f.calls[0].pr, SH2_SENTINEL_PR);
        }
        EXPECT_EQ(r.f.get8(AB_A + act::FACING), w.facing_after);
    }
    // The entries inside: the standing turn's facing-1 test, the crouching turn's (T = facing 1).
    struct inside {
        uint32_t entry;
        uint8_t crouch;
        uint32_t facing_reg;
        bool t;
        uint16_t held;
        uint32_t setter;
    };
    const inside insides[] = {
        {st052::F_0609DF96, 0, 1, false, 0x0080, game::F_0606AAAC},
        {st052::F_0609DF96, 0, 0, false, 0x0020, game::F_0606AA5C},
        {st052::F_0609DFD6, 1, 1, true, 0x00A0, game::F_0606AAF4},
        {st052::F_0609DFD6, 1, 1, false, 0x0080, game::F_0606AA84},
    };
    for (const inside &w : insides) {
        SCOPED_TRACE(gt_hex(w.entry) + " " + std::to_string(w.held));
        ab_rig r;
        for (uint32_t s : setters) r.f.stub(s);
        r.f.put8(AB_A + act::CROUCH, w.crouch);
        // R5 holds the pad word, R6 the facing and R7 the down bit, as the code ahead of these
        // entries leaves them. The facing byte in the record stays 0, so the first row turns on
        // 0x0080 only because R6 says 1; read from the record, 0x0080 would be ahead.
        r.f.c.r[5] = w.held, r.f.c.r[6] = w.facing_reg, r.f.c.r[7] = w.held & 0x20u, r.f.c.r[14] = 16;
        // The crouching entry begins on a branch that uses T, so the flag has to be set before the
        // run: with T clear the turn is passed over, and with down not held the actor stands up.
        r.f.c.t = w.t;
        r.f.c.r[4] = AB_A;
        r.f.push_arg(0x5A5A0014u);
        EXPECT_EQ(r.f.run_raw(w.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(r.order(), addrs{w.setter});
        // The setter must find the caller's R14, so the reaction has to pop its frame before it
        // jumps.
        EXPECT_EQ(gt_hex(r.f.calls[0].r[14]), "5A5A0014");
    }
}

// Both routines answer 1 when they start something and 0 when they don't, which is what lets the
// check routine stop. Completed sequences in slots 2, 3 and 4 come before the buttons, in that
// order, and a sequence that starts its action has its byte cleared.
TEST(St052KindB, GroundAndSecondAttackReactions) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, done2, done3, done4;
        uint16_t held, pressed;
        addrs want;
        uint8_t facing, done2_after, done3_after, done4_after;
    };
    const uint32_t G = st052::F_0609E08A, S2 = st052::F_0609E222, D23 = st052::F_0609D68A,
                   D24 = st052::F_0609D6BC;
    // Slots 2 and 3 share action 23 and differ in the facing they set, 0 and 1. While action 23
    // runs, slot 2 is passed over and its byte stays 1; action 24 does the same to slot 4. With
    // both buttons pressed button 1 wins, and 0xC0, both directions at once, starts nothing.
    const row rows[] = {
        {"slots 2 and 3: slot 2 wins", G, 16, 1, 1, 0, 0, 0, {D23}, 0, 0, 1, 0},
        {"slot 3", G, 16, 0, 1, 0, 0, 0, {D23}, 1, 0, 0, 0},
        {"in action 23 slot 2 waits, slot 4 acts", G, 23, 1, 0, 1, 0, 0, {D24}, 5, 1, 0, 0},
        {"in action 24 slot 4 waits, a button acts", 0, 24, 0, 0, 1, 0, 1, {game::F_0606AF70}, 5, 0, 0, 1},
        {"a sequence wins over a button", G, 16, 0, 0, 1, 0, 1, {D24}, 5, 0, 0, 0},
        {"no direction, button 4", G, 16, 0, 0, 0, 0, 4, {game::F_0606AF0C}, 5, 0, 0, 0},
        {"ahead, both buttons", G, 16, 0, 0, 0, 0x80, 5, {game::F_0606AFA2}, 5, 0, 0, 0},
        {"ahead, button 4: the box",
         G,
         16,
         0,
         0,
         0,
         0x40,
         4,
         {game::F_0606AF3E, game::F_0606E0E0},
         5,
         0,
         0,
         0},
        {"down, button 1", G, 16, 0, 0, 0, 0x20, 1, {game::F_0606B058}, 5, 0, 0, 0},
        {"down and ahead, button 4", G, 16, 0, 0, 0, 0xA0, 4, {game::F_0606AFD4}, 5, 0, 0, 0},
        {"both directions", G, 16, 0, 0, 0, 0xC0, 1, {}, 5, 0, 0, 0},
        {"no button", G, 16, 0, 0, 0, 0x80, 2, {}, 5, 0, 0, 0},
        {"second: guard wins", S2, 16, 0, 0, 0, 0x22, 5, {game::F_0606AED8}, 5, 0, 0, 0},
        {"second: down, button 4", S2, 16, 0, 0, 0, 0x20, 4, {game::F_0606B0DE}, 5, 0, 0, 0},
        {"second: button 1", S2, 16, 0, 0, 0, 0x20, 5, {game::F_0606B100}, 5, 0, 0, 0},
        {"second: button 4", S2, 16, 0, 0, 0, 0x80, 4, {game::F_0606B0BC}, 5, 0, 0, 0},
        {"second: none", S2, 16, 0, 0, 0, 0x80, 2, {}, 5, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ab_rig r({D23, D24, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606AF3E,
                  game::F_0606B058, game::F_0606AFD4, game::F_0606E0E0, game::F_0606AED8, game::F_0606B0DE,
                  game::F_0606B100, game::F_0606B0BC});
        r.f.put8(AB_A + act::ACTION, w.action);
        // 5 is neither of the two facings the slots set, so the rows can tell a facing that was
        // kept from one that was written.
        r.f.put8(AB_A + act::FACING, 5);
        // The done byte of slot n is at 290 + 4 * n, which puts slots 2, 3 and 4 at 298, 302 and
        // 306.
        r.f.put8(AB_A + 298, w.done2);
        r.f.put8(AB_A + 302, w.done3);
        r.f.put8(AB_A + 306, w.done4);
        r.f.put16(AB_A + act::HELD, w.held);
        r.f.put16(AB_A + act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(w.entry ? w.entry : G), w.want.empty() ? 0u : 1u);
        EXPECT_EQ(r.order(), w.want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(AB_A));
        EXPECT_EQ(r.f.get8(AB_A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(AB_A + 298), w.done2_after);
        EXPECT_EQ(r.f.get8(AB_A + 302), w.done3_after);
        EXPECT_EQ(r.f.get8(AB_A + 306), w.done4_after);
        // Of all the rows, only the one with the box request has two calls. The request is two
        // bytes at offsets 4 and 5, then nine 16-bit words from offset 6 to 22; 0xFFF8 is -8 when
        // read as signed.
        if (w.want.size() == 2) {
            const uint32_t d = game::BOX_REQUEST;
            EXPECT_EQ(r.f.get8(d + 4), 184u);
            EXPECT_EQ(r.f.get8(d + 5), 26u);
            const uint16_t words[9] = {8, 0xFFF8, 0, 24, 8, 8, 32, 0, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(r.f.get16(d + 6 + 2 * i), words[i]) << i;
            EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(d));
        }
    }
}

// A completed slot acts only together with its button in the changed word, except slot 1, which
// needs none and comes first. One slot is used up per call and the others keep their bytes, so a
// second completed sequence is still there for the next call.
TEST(St052KindB, SpecialMoveReaction) {
    struct row {
        const char *name;
        uint16_t changed;
        std::vector<int> done;  // completed slots
        uint32_t entry;         // 0: nothing
        int facing;             // -1: kept (5)
        int cleared;            // the slot cleared, -1: none
    };
    // Button 1 is tried before button 4, and 0x1000 after both: 0x1004 with slot 10 finds nothing
    // for button 4 and goes on to action 221. Under button 4, slot 14 is looked at before slot 8.
    // Slots 8, 12 and 14 set facing 0, slots 9, 13 and 15 set 1, and slots 1 and 10 leave it.
    const row rows[] = {
        {"slot 1 first", 0, {1, 8}, game::F_0606C55E, -1, 1},
        {"slots 8 and 12 with 1 and 4: 216", 0x0005, {8, 12}, st052::F_0609D722, 0, 8},
        {"slot 9 with 1", 0x0001, {9}, st052::F_0609D722, 1, 9},
        {"slot 12 with 1: 218", 0x0001, {12, 13}, st052::F_0609D7EC, 0, 12},
        {"slot 13 with 1", 0x0001, {13}, st052::F_0609D7EC, 1, 13},
        {"slot 8 with 4: 217", 0x0004, {8}, st052::F_0609D768, 0, 8},
        {"slot 14 with 4: 220 before slot 8", 0x0004, {8, 14}, st052::F_0609D850, 0, 14},
        {"slot 15 with 4", 0x0004, {15}, st052::F_0609D850, 1, 15},
        {"slot 9 with 4", 0x0004, {9}, st052::F_0609D768, 1, 9},
        {"slot 12 with 4: 219", 0x0004, {12}, st052::F_0609D81E, 0, 12},
        {"slot 13 with 4", 0x0004, {13}, st052::F_0609D81E, 1, 13},
        {"slot 14 needs button 4", 0x0001, {14}, 0, -1, -1},
        {"slot 10 with 0x1000", 0x1000, {10}, st052::F_0609D87C, -1, 10},
        {"slot 10 after a second button that found nothing", 0x1004, {10}, st052::F_0609D87C, -1, 10},
        {"slot 8 without its button", 0x1000, {8}, 0, -1, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ab_rig r({game::F_0606C55E, st052::F_0609D722, st052::F_0609D7EC, st052::F_0609D768,
                  st052::F_0609D850, st052::F_0609D81E, st052::F_0609D87C});
        r.f.put8(AB_A + act::FACING, 5);
        r.f.put16(AB_A + act::CHANGED, w.changed);
        // Slot 8 is at 290 + 32 = 322 and slot 10 at 330, the address used directly below.
        for (int s : w.done) r.f.put8(AB_A + 290 + 4 * s, 1);
        EXPECT_EQ(r.run(st052::F_0609E2A8), w.entry ? 1u : 0u);
        EXPECT_EQ(r.order(), w.entry ? addrs{w.entry} : addrs{});
        EXPECT_EQ(r.f.get8(AB_A + act::FACING), w.facing < 0 ? 5u : (uint32_t)w.facing);
        for (int s : w.done) EXPECT_EQ(r.f.get8(AB_A + 290 + 4 * s), s == w.cleared ? 0u : 1u) << s;
    }
    // The gauge refusal of action 221 still clears the slot and reports 1.
    ab_rig r({});
    // 1 is the answer action 221 gives for a refusal in ActionEntries. The reaction does not look
    // at it, so a press with too few points still uses up the sequence, and the attack checks
    // after it are skipped.
    r.f.stub_ret(st052::F_0609D87C, 1);
    r.f.put16(AB_A + act::CHANGED, 0x1000);
    r.f.put8(AB_A + 330, 1);
    EXPECT_EQ(r.run(st052::F_0609E2A8), 1u);
    EXPECT_EQ(r.f.get8(AB_A + 330), 0u);
}

}  // namespace
