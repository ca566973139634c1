// Character A: the movement, ground-attack and air-attack inputs, the control and motion steps, the
// reaction step, the command reaction check and the own actions, with GAME.BIN's starters stubbed.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st231/st231.h"
#include "st231_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000;

// GAME.BIN's routines that the inputs and steps under test may reach. Stubbed in the fixture, they
// are recorded and return at once, so the tests see which action was chosen and not its effects.
const uint32_t STARTERS[] = {
    game::F_0606AA00, game::F_0606AA5C, game::F_0606AA84, game::F_0606AAAC, game::F_0606AAF4,
    game::F_0606AB1C, game::F_0606AB4E, game::F_0606ADC4, game::F_0606AE20, game::F_0606AE7C,
    game::F_0606AF0C, game::F_0606AF70, game::F_0606AFD4, game::F_0606B058, game::F_0606B0BC,
    game::F_0606B0DE, game::F_0606B100, game::F_0606B144, game::F_0606C25C, game::F_0606C55E,
    game::F_0606E0E0, game::F_06081174, game::F_0606C5F0, game::F_0606C612, game::F_0606943C,
    game::F_06069540,
};

// A cleared actor with the fields the inputs look at, and its address in R4 where the routines
// expect it. Slots, reaction and speeds stay 0 until a test sets them.
struct char_a_fixture {
    guest_fixture f{&st231_module};
    explicit char_a_fixture(uint8_t action = 16, int8_t facing = 0, int8_t low = 0, uint16_t held = 0,
                            uint16_t pressed = 0) {
        for (uint32_t a : STARTERS) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, action);
        f.put8(A + act::FACING, (uint8_t)facing);
        f.put8(A + act::CROUCH, (uint8_t)low);
        f.put16(A + act::HELD, held);
        f.put16(A + act::PRESSED, pressed);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

// The tests run in a fixed order and the first match ends the routine. Held 0x0032 is guard
// 0x0002, jump 0x0010 and crouch 0x0020: guard wins over the jump, and the jump with it picks 42
// over 44, which 0x0022 gives. The current action matters too, so that a turn, crouch or rise
// under way is not started again.
TEST(St231CharA, MovementInputPicksTheFirstBasicAction) {
    struct row {
        const char *name;
        uint8_t action;
        int8_t facing, low;
        // Which direction is backward depends on the facing: 0x0040 at facing 0 and 0x0080 at
        // facing 1.
        uint16_t held;
        uint32_t to;  // 0: none
        // A turn changes the facing itself before its starter is called; the stubbed starter could
        // not do it, so the new value must come from the input routine.
        int8_t facing_after;
    };
    const row rows[] = {
        {"depth keys beat guard, jump and direction", 16, 0, 0, 0x0800 | 0x0002 | 0x0010 | 0x0080,
         game::F_0606C25C, 0},
        {"guard with jump and crouch: 42", 16, 0, 0, 0x0032, game::F_0606AE20, 0},
        {"guard with crouch: 44", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"guard: 40", 16, 0, 0, 0x0002, game::F_0606ADC4, 0},
        {"jump", 16, 0, 0, 0x0090, game::F_0606AB4E, 0},
        {"jump held in action 25: walking", 25, 0, 0, 0x0010, 0, 0},
        {"backward from a stand: the turn, facing flipped first", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"backward facing 1", 16, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"forward and backward from a stand: the turn", 16, 0, 0, 0x00C0, game::F_0606AAAC, 1},
        {"in action 17 the turn is not restarted", 17, 0, 0, 0x0040, 0, 0},
        {"low and backward: the low turn", 20, 0, 1, 0x0040, game::F_0606AAF4, 1},
        {"in action 19 no low turn: rising", 19, 1, 1, 0x0080, game::F_0606AA84, 1},
        {"crouch from a stand", 16, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"forward plus crouch: the crouch", 16, 0, 0, 0x00A0, game::F_0606AA5C, 0},
        {"action 21 upright: nothing more", 21, 0, 0, 0x0080, 0, 0},
        {"low, crouch released: rising", 16, 0, 1, 0, game::F_0606AA84, 0},
        {"action 20 low, still crouching: nothing", 20, 0, 1, 0x0020, 0, 0},
        {"forward alone from a stand: walking", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"forward alone from action 1, facing 1", 1, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"forward from action 18: nothing", 18, 0, 0, 0x0080, 0, 0},
        {"walking with nothing held: standing", 22, 0, 0, 0, game::F_0606AA00, 0},
        {"walking on: nothing", 22, 0, 0, 0x0080, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        char_a_fixture t(w.action, w.facing, w.low, w.held);
        t.f.run(st231::F_060996C8);
        // Comparing the whole list also proves that no second starter follows the first.
        EXPECT_EQ(t.called(), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        if (w.to) {
            EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ((int8_t)t.f.get8(A + act::FACING), w.facing_after);
    }
}

// The movement input's inner entries: the standing turn's test (T = 0x0040 not held) and the rising test
// (T = low).
TEST(St231CharA, MovementInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        // The SH-2's bit test sets T when the tested bits are 0, so false stands for a held key at
        // the first entry. The second entry reads T the other way round, true for low.
        bool t;
        uint8_t action;
        int8_t low;
        uint16_t held;
        uint32_t to;
    };
    const row rows[] = {
        {"0x0040 held: the turn", 0x06099770, false, 16, 0, 0x0040, game::F_0606AAAC},
        {"0x0040 not held: walking on", 0x06099770, true, 16, 0, 0x0080, game::F_0606AB1C},
        {"low: rising", 0x060997F2, true, 16, 1, 0, game::F_0606AA84},
        {"upright: walking", 0x060997F2, false, 16, 0, 0x0080, game::F_0606AB1C},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        char_a_fixture t(w.action, 0, w.low, w.held);
        // The skipped entry code saves R14, and the routine's end pops it.
        t.f.push_arg(t.f.c.r[14]);
        // The values already loaded at these points: the held keys in R5, 0 in R6 for facing 0,
        // the crouch bit in R7 and the action in R14.
        t.f.c.r[5] = w.held;
        t.f.c.r[6] = 0;
        t.f.c.r[7] = w.held & 0x20;
        t.f.c.r[14] = w.action;
        t.f.c.t = w.t;
        const uint32_t top = t.f.c.r[15];
        // The run has to end at the caller's return address, which shows that PR came through the
        // chosen starter unchanged.
        EXPECT_EQ(t.f.run_raw(w.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(t.called(), std::vector<uint32_t>{w.to});
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(top + 4)) << "R14 popped";
    }
}

// The command slots come before the buttons: slot 2, slot 3, slot 4, then the pressed bits. Button
// 1 wins when both are new, as in 0x0005, and crouch is tested before the directions, so 0x00A0
// with button 2 gives 168 and not 160. R0 is 1 if something was started and 0 if not, and the
// control step relies on that.
TEST(St231CharA, GroundAttackInput) {
    struct row {
        const char *name;
        uint8_t action;
        // Slot n lies at offset 290 + 4 * n of the actor: slot 2 at 298, slot 3 at 302 and slot 4
        // at 306.
        uint8_t s2, s3, s4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        int8_t facing;
    };
    const uint32_t RUN = st231::F_06099AE0, BACK = st231::F_06099B44;
    const row rows[] = {
        {"slot 2: the run toward facing 0, slot 3 kept", 16, 1, 1, 0, 0, 0, {RUN}, 1, 0},
        {"slot 3: the run toward facing 1", 16, 0, 1, 0, 0, 0, {RUN}, 1, 1},
        {"slot 2 not looked at during the run: slot 4", 23, 1, 0, 1, 0, 0, {BACK}, 1, 0},
        {"slot 4 not looked at during the back step", 24, 0, 0, 1, 0, 0, {}, 0, 0},
        {"one direction, button 1: 162", 16, 0, 0, 0, 0x0080, 0x0005, {game::F_0606AF70}, 1, 0},
        {"one direction, button 2: 160 and its box",
         16,
         0,
         0,
         0,
         0x0040,
         0x0004,
         {game::F_0606AF0C, game::F_0606E0E0},
         1,
         0},
        {"crouch, button 1: 170", 16, 0, 0, 0, 0x0020, 0x0005, {game::F_0606B058}, 1, 0},
        {"crouch, button 2: 168", 16, 0, 0, 0, 0x00A0, 0x0004, {game::F_0606AFD4}, 1, 0},
        {"no direction, button 2: 160 without a box", 16, 0, 0, 0, 0, 0x0004, {game::F_0606AF0C}, 1, 0},
        {"two directions, button 1: 162", 16, 0, 0, 0, 0x00C0, 0x0001, {game::F_0606AF70}, 1, 0},
        {"nothing new", 16, 0, 0, 0, 0x0080, 0, {}, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        char_a_fixture t(w.action, 0, 0, w.held, w.pressed);
        t.f.stub(RUN);
        t.f.stub(BACK);
        t.f.put8(A + 298, w.s2);
        t.f.put8(A + 302, w.s3);
        t.f.put8(A + 306, w.s4);
        // The request block gets a pattern, so a row without the box can show that the block was
        // not touched.
        t.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x55);
        t.f.run(st231::F_0609986A);
        EXPECT_EQ(t.called(), w.calls);
        EXPECT_EQ(t.f.c.r[0], w.r0);
        EXPECT_EQ((int8_t)t.f.get8(A + act::FACING), w.facing);
        // A slot is used up by the run it starts. In action 23 slot 2 is passed over and keeps its
        // value.
        EXPECT_EQ(t.f.get8(A + 298), w.s2 && w.action != 23 ? 0u : w.s2);
        // Slot 3 is cleared when its turn comes; if slot 2 has started the run first, slot 3 stays
        // set.
        EXPECT_EQ(t.f.get8(A + 302), w.s3 && !w.s2 ? 0u : w.s3);
        // Action 160 with one direction held is the one case with a second call, the box after the
        // starter.
        const bool boxed = w.calls.size() == 2;
        // The first four bytes keep the 0x55 pattern because the routine does not write them; the
        // other twenty are its own.
        const std::vector<uint8_t> box = {0x55, 0x55, 0x55, 0x55, 0xB8, 26, 0, 8,  0xFF, 0xF8, 0, 0,
                                          0,    24,   0,    8,    0,    8,  0, 32, 0,    0,    0, 0};
        EXPECT_EQ(t.f.get_bytes(game::BOX_REQUEST, 24), boxed ? box : std::vector<uint8_t>(24, 0x55));
        if (boxed) {
            EXPECT_EQ(gt_hex(t.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
        }
    }
    // Slot 2's run faces the actor toward larger X first, whatever it faced.
    {
        char_a_fixture t(16, 1);
        t.f.stub(RUN);
        t.f.put8(A + 298, 1);
        t.f.run(st231::F_0609986A);
        EXPECT_EQ(t.f.get8(A + act::FACING), 0u);
    }
    // Entered with the crouch's test passed (the frame: 8 bytes, PR, R12, R13, R14): R4 and R5 are the
    // button bits.
    for (const auto &[r4, r5, to] :
         {std::tuple{1u, 4u, game::F_0606B058}, std::tuple{0u, 4u, game::F_0606AFD4}}) {
        // Button 1 in R4 decides first: with R4 = 1 and R5 = 4 the starter is button 1's, and
        // button 2's is reached when R4 is 0.
        char_a_fixture t;
        // 24 bytes are 8 of working space plus four saved words. PR is the lowest of the saved
        // words, at offset 8, and must be real because the routine returns through it.
        t.f.c.r[15] -= 24;
        t.f.put32(t.f.c.r[15] + 8, t.f.c.pr);
        const uint32_t top = t.f.c.r[15];
        t.f.c.r[14] = A;
        // R12 holds the 1 that the routine hands back in R0 as its started result.
        t.f.c.r[12] = 1;
        t.f.c.r[4] = r4;
        t.f.c.r[5] = r5;
        EXPECT_EQ(t.f.run_raw(0x0609996C), SH2_SENTINEL_PR);
        EXPECT_EQ(t.called(), std::vector<uint32_t>{to});
        EXPECT_EQ(t.f.c.r[0], 1u);
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(top + 24)) << "the 8 bytes and four words released";
    }
}

// Button 1 is tested first and gives the same attack with or without crouch. The crouch bit
// matters to button 2 alone: F_0606B0DE with it and F_0606B0BC without. As on the ground, R0 tells
// whether an attack was started.
TEST(St231CharA, AirAttackInput) {
    struct row {
        uint16_t held, pressed;
        uint32_t to, r0;
    };
    const row rows[] = {
        {0x0020, 0x0005, game::F_0606B100, 1},
        {0x0020, 0x0004, game::F_0606B0DE, 1},
        {0, 0x0004, game::F_0606B0BC, 1},
        {0, 0x0001, game::F_0606B100, 1},
        {0x0020, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.held) + " " + gt_hex(w.pressed));
        char_a_fixture t(16, 0, 0, w.held, w.pressed);
        t.f.run(st231::F_060999B2);
        EXPECT_EQ(t.called(), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(t.f.c.r[0], w.r0);
        if (w.to) {
            EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(A));
        }
    }
}

// The control step by the control byte, the motion step's re-run, with the inputs stubbed.
TEST(St231CharA, ControlAndMotionSteps) {
    struct row {
        const char *name;
        uint32_t entry;
        // In the check flags bit 0 asks for the movement input, bit 1 for the ground attack and
        // bit 3 for the air attack. 0x0B asks for the three of them and 0x0A leaves the movement
        // out.
        uint8_t checks, reaction, rerun;
        // The control step looks at the low byte of this result: 1 ends the step before the air
        // attack, while 0x100 lets it go on.
        uint32_t ground_r0;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    };
    const uint32_t MOVE = st231::F_060996C8, GROUND = st231::F_0609986A, AIR = st231::F_060999B2;
    // A pending reaction shuts off the inputs in both steps, but the motion itself still runs.
    // Re-run flag 1 is used up in either case, with the air input repeated when no reaction is
    // pending; flag 2 is neither acted on nor cleared.
    const row rows[] = {
        {"all three inputs", st231::F_0609965E, 0x0B, 0, 0, 0, {MOVE, GROUND, AIR}, 0},
        {"a started ground attack ends the step", st231::F_0609965E, 0x0B, 0, 0, 1, {MOVE, GROUND}, 0},
        {"a result with a zero low byte does not", st231::F_0609965E, 0x0A, 0, 0, 0x100, {GROUND, AIR}, 0},
        {"a pending reaction: nothing", st231::F_0609965E, 0x0B, 7, 0, 0, {}, 0},
        {"motion, re-run flag 1", st231::F_060996A0, 0x08, 0, 1, 0, {game::F_0606943C, AIR}, 0},
        {"motion, re-run flag 2 stays", st231::F_060996A0, 0x08, 0, 2, 0, {game::F_0606943C}, 2},
        {"motion, re-run with a reaction pending", st231::F_060996A0, 0x08, 3, 1, 0, {game::F_0606943C}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        char_a_fixture t;
        // The three inputs are replaced, so the rows test the choice between them and not what
        // they do with the keys.
        t.f.stub(MOVE);
        t.f.stub_ret(GROUND, w.ground_r0);
        t.f.stub(AIR);
        t.f.put8(A + act::CHECKS, w.checks);
        t.f.put8(A + act::REACTION, w.reaction);
        t.f.put8(A + act::RERUN, w.rerun);
        t.f.run(w.entry);
        EXPECT_EQ(t.called(), w.calls);
        EXPECT_EQ(t.f.get8(A + act::RERUN), w.rerun_after);
    }
}

// The reaction step, the command reaction check and the own actions.
TEST(St231CharA, ReactionCommandsAndOwnActions) {
    struct row {
        const char *name;
        uint32_t entry;
        // s1 and s11 are command slots 1 and 11, at 290 + 4 = 294 and 290 + 44 = 334. A slot
        // counts when it holds exactly 1: the row with 2 in slot 1 passes it over and uses slot
        // 11.
        uint8_t action, reaction, s1, s11;
        // 0xFFFF0000 is -1.0 in 16.16. The 192 needs an acceleration other than 0 besides action
        // 97 and the button.
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
    };
    const uint32_t OWN = st231::F_0609962A;
    const row rows[] = {
        {"falling in 97, button 2: 192, then GAME's reaction",
         st231::F_06099A8E,
         97,
         5,
         0,
         0,
         0xFFFF0000,
         4,
         {game::F_0606B144, game::F_06069540},
         0},
        {"X acceleration 0: no 192", st231::F_06099A8E, 97, 5, 0, 0, 0, 4, {game::F_06069540}, 0},
        {"reaction 184 is the own one", st231::F_06099A8E, 16, 184, 0, 0, 0, 0, {OWN}, 0},
        {"slot 1: action 46", st231::F_06099A48, 16, 0, 1, 1, 0, 0, {game::F_0606C55E}, 1},
        {"slot 11: action 218", st231::F_06099A48, 16, 0, 2, 1, 0, 0, {game::F_06081174}, 1},
        {"neither", st231::F_06099A48, 16, 0, 0, 0, 0, 0, {}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        char_a_fixture t(w.action, 0, 0, 0, w.pressed);
        // Stubbed here, so that the row for reaction 184 shows the choice alone; the routine
        // itself runs further down.
        t.f.stub(OWN);
        t.f.put8(A + act::REACTION, w.reaction);
        t.f.put8(A + 294, w.s1);
        t.f.put8(A + 334, w.s11);
        t.f.put32(A + act::AX, w.ax);
        t.f.run(w.entry);
        EXPECT_EQ(t.called(), w.calls);
        // The command check alone returns a result and uses up slots. Slot 1 goes first, so with
        // both at 1 it is cleared and slot 11 is kept for later.
        if (w.entry == st231::F_06099A48) {
            EXPECT_EQ(t.f.c.r[0], w.r0);
            EXPECT_EQ(t.f.get8(A + 294), w.s1 == 1 ? 0u : w.s1);
            EXPECT_EQ(t.f.get8(A + 334), w.s1 != 1 && w.s11 == 1 ? 0u : w.s11);
        }
        EXPECT_EQ(t.f.get8(A + act::REACTION), w.reaction) << "the pending reaction is not written";
    }

    // The own actions: their fields, and the calls each makes.
    struct own {
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, motion, low;
        uint32_t vx, carry;
    };
    const own owns[] = {
        {st231::F_0609962A, {game::F_0606C5F0, game::F_0606C612}, 184, 2, 0, 0x11111111, 0},
        {st231::F_06099AE0, {game::F_0606C5F0}, 23, 20, 0, 0x00040000, 0},
        {st231::F_06099B44, {game::F_0606C5F0}, 24, 19, 1, 0xFFFD0000, 0x22222222},
        {0x06099B48, {game::F_0606C5F0}, 24, 19, 1, 0xFFFD0000, 0x22222222},
    };
    for (const own &w : owns) {
        SCOPED_TRACE(gt_hex(w.entry));
        char_a_fixture t;
        // 5 is a value none of the actions stores, so the 0 or 1 found afterwards was written by
        // the action.
        t.f.put8(A + act::CROUCH, 5);
        t.f.put32(A + act::VX, 0x11111111);
        t.f.put32(A + act::VHEIGHT, 0x33333333);
        t.f.put32(A + act::CARRY, 0x22222222);
        t.f.put32(A + act::FLOOR, 0x00500000);
        // This entry lies 4 bytes into F_06099B44, past two instructions that push R14 and PR, so
        // the test pushes them itself. The routine then pops 8 bytes it did not push, and R15 ends
        // higher than it began; bit 15 tells the fixture to accept that.
        if (w.entry == 0x06099B48) {
            t.f.push_arg(t.f.c.r[14]);
            t.f.push_arg(t.f.c.pr);
            t.f.may_change = 1u << 15;
        }
        t.f.run(w.entry);
        EXPECT_EQ(t.called(), w.calls);
        EXPECT_EQ(t.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(t.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(t.f.get8(A + act::CROUCH), w.low);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::CARRY)), gt_hex(w.carry));
        // The action at F_0609962A leaves the vertical speed as it was; the run and the back step
        // clear it.
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VHEIGHT)),
                  w.entry == st231::F_0609962A ? "33333333" : "00000000");
        // That same action also puts the actor on the ground by copying the floor to the height.
        // The height started at 0, so 0x00500000 can come from nowhere else.
        if (w.entry == st231::F_0609962A) {
            EXPECT_EQ(gt_hex(t.f.get32(A + act::HEIGHT)), "00500000");
        }
    }
}

}  // namespace
