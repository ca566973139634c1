// The stage fighter: the input step, the ground movement, the motion step, the command recognisers, the
// ground and air attacks, the special moves, the reaction step and the action setters.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/st292.h"
#include "runtime.h"

namespace {

// Runs the stage module's SH-2 fighter routines one at a time on a zeroed actor at A, then checks
// which routines they called and what they left in the actor. The tests stub the routines an entry
// hands over to, so a decision shows up as a list of recorded calls, while fields the entry writes
// itself are read back from memory. The attack and special move routines consume flags kept in
// numbered slots of the actor and return 1 when a move starts, and the input step stops on such a
// result. Inputs must be in the actor before the run. Some checks enter in the middle of a
// routine, with registers and stack laid out by hand.
constexpr uint32_t A = 0x060C1000u;

struct fighter_rig {
    guest_fixture f{&st292_module};
    explicit fighter_rig(std::vector<uint32_t> stubs = {}) {
        // A stub returns 0 in R0 and spoils R4. Code that relies on R4 surviving a call then
        // passes 0xDEAD0004 instead of A to its next callee, which the R4 checks below catch, and
        // a result of 1 after a stubbed setter must come from the routine under test.
        for (uint32_t s : stubs) f.stub(s, [](sh2_ctx &c) { c.r[0] = 0, c.r[4] = 0xDEAD0004; });
        // Clearing the 440 bytes makes a field that a row does not set read as 0, so a test states
        // only the fields it cares about; REACTION, for example, starts as none pending.
        f.fill(A, A + 440, 0);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    // Keeps the order and the repeats of the recorded calls, so comparing with an expected list
    // also fails on an extra, missing or swapped call.
    std::vector<uint32_t> routines() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

// Stubbed together, so that whichever setter the ground movement picks is recorded instead of run,
// and a wrong choice shows its address in the failure.
const std::vector<uint32_t> MOVE_SETTERS = {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C,
                                            game::F_0606ADC4, game::F_0606AB4E, game::F_0606AAAC,
                                            game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84,
                                            game::F_0606AB1C, game::F_0606AA00};

// The rows pin the order in which the held keys are tested as well as the outcomes. For 0x0802
// both the depth key and guard are held and the depth change wins; for 0x0032 guard, up and down
// together give action 42 rather than 44 or 40. Reordering the tests in the routine changes which
// setter such a combined row reaches.
TEST(St292Fighter, GroundMovement) {
    struct row {
        const char *name;
        // Bits as the rows use them: 0x0002 guard, 0x0010 up, 0x0020 down, 0x0040 and 0x0080 the
        // two directions, 0x0800 the depth key. A fighter at facing 0 walks on 0x0080 and turns on
        // 0x0040; at facing 1 it is the reverse.
        uint16_t held;
        uint8_t action, stance, facing;
        uint32_t setter;  // 0: none
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"depth key and guard: the depth change", 0x0802, 16, 0, 0, game::F_0606C25C, 0},
        {"guard, up and down: action 42", 0x0032, 16, 0, 0, game::F_0606AE20, 0},
        {"guard and down: 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard: 40", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"up: the jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"up in the jump: the turn rule still applies", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"facing 1, toward facing 0: the turn", 0x0080, 16, 0, 1, game::F_0606AAAC, 0},
        {"facing 1, its own way: the walk", 0x0040, 16, 0, 1, game::F_0606AB1C, 1},
        {"facing 0, both ways: the turn, not the walk", 0x00C0, 16, 0, 0, game::F_0606AAAC, 1},
        {"in the turn already: no turn, no walk", 0x0040, 17, 0, 0, 0, 0},
        {"low stance: the low turn", 0x0060, 20, 1, 0, game::F_0606AAF4, 1},
        {"low stance in action 20, down held: nothing", 0x0020, 20, 1, 0, 0, 0},
        {"low stance, down released: getting up", 0x0000, 20, 1, 0, game::F_0606AA84, 0},
        {"standing, down: going down", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"going down already, stance 0: nothing", 0x0020, 20, 0, 0, 0, 0},
        {"walking, nothing held: standing", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking, only 0x0100: standing", 0x0100, 22, 0, 0, game::F_0606AA00, 0},
        {"action 1, its own way: the walk", 0x0080, 1, 0, 0, game::F_0606AB1C, 0},
        {"facing 2: no turn, no walk", 0x0080, 16, 0, 2, 0, 2},
        {"another action, its own way: nothing", 0x0080, 30, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fighter_rig r(MOVE_SETTERS);
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::CROUCH, w.stance);
        r.f.put8(A + act::FACING, w.facing);
        r.run(st292::F_0609B122);
        // The whole list is compared, so one key state may start one action at most: a turn that
        // went on to the walk as well would fail here.
        EXPECT_EQ(r.routines(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        if (w.setter) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            // The return address is still the one the run began with, so the setter returns
            // straight to the routine's caller and nothing can be done after it.
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
        // The setters are stubs, so a changed facing was written by the movement routine itself,
        // before it jumped away.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
    // 0609B138: past the depth test with R14 pushed, R5 = the held word, R6 = 0x10.
    fighter_rig e(MOVE_SETTERS);
    e.f.put8(A + act::ACTION, 16);
    // Stands for the R14 that the skipped start of the routine would have pushed. The exit path
    // must pop it, which is why the setter has to see 0x12345678 in R14 and the stack pointer back
    // at its top.
    e.f.push_arg(0x12345678);
    // run_raw is used without the rig's run, so R4 has to be set here too. The held word still
    // contains 0x0800: reaching the guard setter proves that this entry lies past the depth test.
    e.f.c.r[4] = A, e.f.c.r[5] = 0x0802, e.f.c.r[6] = 0x10;
    e.f.run_raw(0x0609B138);
    EXPECT_EQ(e.routines(), std::vector<uint32_t>{game::F_0606ADC4}) << "the guard, the depth key not tested";
    EXPECT_EQ(gt_hex(e.f.calls[0].r[14]), "12345678");
    EXPECT_EQ(gt_hex(e.f.calls[0].r[15]), gt_hex(GT_STACK_TOP));
}

// A pending reaction blocks the step altogether. Otherwise the check flags select up to four
// routines in a fixed order, ground movement, special moves, ground attacks, air attacks, and a
// special move or ground attack that starts cuts the rest off.
TEST(St292Fighter, InputStepByTheCheckFlags) {
    struct row {
        const char *name;
        // Bit 0x01 selects the ground movement, 0x08 the air attacks, and the two bits of 0x06 the
        // special moves and ground attacks between them. The high four bits are ignored, as 0xF0
        // shows.
        uint8_t reaction, checks;
        uint32_t special, attack;  // their results
        std::vector<uint32_t> calls;
    };
    const uint32_t G = st292::F_0609B122, SP = st292::F_0609B4F2, AT = st292::F_0609B2D2,
                   AIR = st292::F_0609B448;
    const row rows[] = {
        {"a pending reaction: nothing", 5, 0x0F, 0, 0, {}},
        {"all four, none starts", 0, 0x0F, 0, 0, {G, SP, AT, AIR}},
        {"a special move ends the step", 0, 0x0F, 1, 0, {G, SP}},
        {"only the special result's low byte counts", 0, 0x0F, 0x100, 0, {G, SP, AT, AIR}},
        {"a ground attack ends it", 0, 0x0E, 0, 1, {SP, AT}},
        {"air only", 0, 0x08, 0, 0, {AIR}},
        {"other bits select nothing", 0, 0xF0, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fighter_rig r({G, AIR});
        // The special and attack routines get results chosen by the row instead of the rig's 0.
        // With 0x100 the low byte is 0, so the step must carry on to the attacks; a test of the
        // full register would stop there.
        r.f.stub_ret(SP, w.special);
        r.f.stub_ret(AT, w.attack);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.checks);
        r.run(st292::F_0609B654);
        EXPECT_EQ(r.routines(), w.calls);
        // The ground movement's stub spoils R4, so the actor address must be reloaded before the
        // next call.
        for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    }
    // The flags are read again for each test: the ground movement may clear the others.
    fighter_rig q({SP, AT, AIR});
    // This stub clears the flags in the middle of the step. A step that had loaded 0x0F once at
    // the start would go on to the special moves and attacks, and the list would hold four calls
    // instead of one.
    q.f.stub(G, [&](sh2_ctx &) { q.f.put8(A + act::CHECKS, 0); });
    q.f.put8(A + act::CHECKS, 0x0F);
    q.run(st292::F_0609B654);
    EXPECT_EQ(q.routines(), std::vector<uint32_t>{G});
}

// Modes 26 to 29 have routines in the stage module, while 25 and 30, just outside that range, fall
// through to the common step. The neighbours guard both ends of the range check.
TEST(St292Fighter, MotionStepAndTheReRun) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine;
        bool input;
        uint8_t rerun_after;
    };
    const row rows[] = {
        {"mode 26", 26, 0, st292::F_0609A858, false, 0},
        {"mode 27", 27, 0, st292::F_0609A970, false, 0},
        {"mode 28", 28, 0, st292::F_0609A9D4, false, 0},
        {"mode 29, re-run: the input step, the flag cleared", 29, 1, st292::F_0609AC5C, true, 0},
        {"mode 25: GAME.BIN's step", 25, 0, game::F_0606943C, false, 0},
        {"mode 30: GAME.BIN's step, re-run flag 2 kept", 30, 2, game::F_0606943C, false, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fighter_rig r({w.routine, st292::F_0609B654});
        r.f.put8(A + act::MOTION, w.mode);
        // Flag 1 asks for the input step once more after the motion and is then cleared, which
        // keeps it from repeating on the next run. The value 2 is left alone and starts no input
        // step, so the flag must not be treated as merely zero or nonzero.
        r.f.put8(A + act::RERUN, w.rerun);
        r.run(st292::F_0609B6AE);
        std::vector<uint32_t> want = {w.routine};
        if (w.input) want.push_back(st292::F_0609B654);
        EXPECT_EQ(r.routines(), want);
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun_after);
    }
}

TEST(St292Fighter, CommandRecognisers) {
    fighter_rig r({game::F_0606CE6E, game::F_0606925C});
    r.run(st292::F_0609B0D4);
    // Each pair is a slot number and the address passed with it. Slot 9 is not in the sequence, so
    // the numbers cannot be produced by counting up from 8.
    const uint32_t slots[7][2] = {{8, 0x06092C50},  {10, 0x06092CEC}, {11, 0x06092CFE}, {12, 0x06092D52},
                                  {13, 0x06092D82}, {14, 0x06092E96}, {15, 0x06092EAE}};
    // An assertion rather than an expectation, because the loop below indexes calls 1 to 7 and
    // would read past the end of a shorter list.
    ASSERT_EQ(r.f.calls.size(), 8u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606CE6E));
    for (size_t i = 0; i < 7; ++i) {
        const call_rec &k = r.f.calls[1 + i];
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(k.addr), gt_hex(game::F_0606925C));
        // The stub spoils R4 on each call, so A must be loaded afresh for all seven slots.
        EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.r[5]), gt_hex(slots[i][1]));
        EXPECT_EQ(k.r[6], slots[i][0]);
    }
}

const std::vector<uint32_t> ATTACKS = {st292::F_0609A55E, st292::F_0609A590, st292::F_0609A5CA,
                                       game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,
                                       game::F_0606B058,  game::F_0606AFD4,  game::F_0606E0E0};

// Three sources are tried in order: slots 2 and 3, then slot 4, then the newly pressed buttons
// together with the held directions. Actions 23 and 24 are those that slots 2 and 4 start, and
// during them the same slot does not start its move again, though the other one still may.
TEST(St292Fighter, GroundAttacks) {
    struct row {
        const char *name;
        uint8_t action;
        // The flag of slot n is the byte at 290 + 4n in the actor: slot 2 is at 298, slot 3 at 302
        // and slot 4 at 306.
        uint8_t s2, s3, s4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        uint8_t facing;
    };
    // clang-format off
    const row rows[] = {
        {"slot 2: toward facing 0", 16, 1, 1, 1, 0, 0, {st292::F_0609A55E}, 1, 0},
        {"slot 3: toward facing 1", 16, 0, 1, 1, 0, 0, {st292::F_0609A55E}, 1, 1},
        {"slot 4", 16, 0, 0, 1, 0, 0, {st292::F_0609A590}, 1, 9},
        {"action 23: slot 2 not again, slot 4 still", 23, 1, 0, 1, 0, 0, {st292::F_0609A590}, 1, 9},
        {"action 24: slot 4 not again", 24, 0, 0, 1, 0, 1, {game::F_0606AF70}, 1, 9},
        {"action 24: slot 2 still", 24, 1, 0, 1, 0, 0, {st292::F_0609A55E}, 1, 0},
        {"no direction, 0x01: 162", 16, 0, 0, 0, 0, 1, {game::F_0606AF70}, 1, 9},
        {"no direction, 0x04: 160", 16, 0, 0, 0, 0, 4, {game::F_0606AF0C}, 1, 9},
        {"a direction, 0x01 before 0x04: 163", 16, 0, 0, 0, 0x80, 5, {game::F_0606AFA2}, 1, 9},
        {"a direction, 0x04: 161 and its box", 16, 0, 0, 0, 0x40, 4, {st292::F_0609A5CA, game::F_0606E0E0}, 1, 9},
        {"down, 0x01: 170", 16, 0, 0, 0, 0x20, 1, {game::F_0606B058}, 1, 9},
        {"down, 0x04: 168", 16, 0, 0, 0, 0x20, 4, {game::F_0606AFD4}, 1, 9},
        {"direction and down, 0x04: 168 by the held down", 16, 0, 0, 0, 0xA0, 4, {game::F_0606AFD4}, 1, 9},
        {"up, 0x01: nothing", 16, 0, 0, 0, 0x10, 1, {}, 0, 9},
        {"no button: nothing", 16, 0, 0, 0, 0x80, 0, {}, 0, 9},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fighter_rig r(ATTACKS);
        r.f.put8(A + act::ACTION, w.action);
        // 9 is neither facing, so a row that expects 9 afterwards proves that the facing was not
        // written, where a start value of 0 would hide a write of 0.
        r.f.put8(A + act::FACING, 9);
        r.f.put8(A + 298, w.s2);
        r.f.put8(A + 302, w.s3);
        r.f.put8(A + 306, w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st292::F_0609B2D2);
        EXPECT_EQ(r.routines(), w.calls);
        // The setter stubs leave R0 at 0, so the 1 is set by the attack routine after its setter
        // returns. The input step relies on it to skip the air attacks.
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        // Slot 3 starts the same setter as slot 2, so the call alone does not tell which one was
        // used; slot 2's flag has to have been set as well. When action 23 blocks slot 2, its flag
        // must stay set.
        const bool took2 = !w.calls.empty() && w.calls[0] == st292::F_0609A55E && w.s2;
        EXPECT_EQ(r.f.get8(A + 298), took2 ? 0u : w.s2);
        const bool took4 = !w.calls.empty() && w.calls[0] == st292::F_0609A590;
        EXPECT_EQ(r.f.get8(A + 306), took4 ? 0u : w.s4) << "slot 4's flag cleared after its move";
        for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    }
    // The attack box of the 161 attack.
    fighter_rig b(ATTACKS);
    // The pattern covers the 24 bytes of the request: four that must stay untouched, two single
    // bytes, then nine words from +6 to +23. It also makes the expected zero words meaningful,
    // since they have to be stored over 0xEE.
    b.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
    b.f.put16(A + act::HELD, 0x80);
    b.f.put16(A + act::PRESSED, 4);
    b.run(st292::F_0609B2D2);
    EXPECT_EQ(gt_hex(b.f.calls.back().r[5]), gt_hex(game::BOX_REQUEST));
    EXPECT_EQ(b.f.get32(game::BOX_REQUEST), 0xEEEEEEEEu) << "bytes +0 to +3 not written";
    // The words are read back unsigned, so a negative one appears in two's complement: 0xFFD0 is
    // -48.
    const uint32_t words[] = {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
    EXPECT_EQ(b.f.get8(game::BOX_REQUEST + 4), 184u);
    EXPECT_EQ(b.f.get8(game::BOX_REQUEST + 5), 26u);
    for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(b.f.get16(game::BOX_REQUEST + 6 + 2 * i), words[i]) << i;
}

// Guard is tested before the buttons, and 0x01 before 0x04: pressed 5 with down held gives 178,
// not 177. Down only matters for 0x04, which gives 177 with it and 176 without it.
TEST(St292Fighter, AirAttacks) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t setter;
        uint32_t r0;
    };
    const row rows[] = {
        {"guard held: 60 whatever is pressed", 0x02, 1, game::F_0606AED8, 1},
        {"down, 0x01: 178", 0x20, 5, game::F_0606B100, 1},
        {"down, 0x04: 177", 0x20, 4, game::F_0606B0DE, 1},
        {"down, nothing new", 0x20, 0, 0, 0},
        {"0x01: 178", 0, 1, game::F_0606B100, 1},
        {"0x04: 176", 0, 4, game::F_0606B0BC, 1},
        {"nothing new", 0, 0x1000, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fighter_rig r({game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC});
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st292::F_0609B448);
        EXPECT_EQ(r.routines(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.c.r[0], w.r0);
    }
}

// The slots are tried in the order 1, 8, 10, and then 14 before 15. Except for slot 1, a slot also
// needs a button among the changed bits, and its flag is cleared only when its move starts, so an
// unused command remains for a later step.
TEST(St292Fighter, SpecialMoves) {
    struct row {
        const char *name;
        uint8_t s1, s8, s10, s14, s15;
        uint16_t changed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        uint8_t facing;
        // Shows which command was spent. With slots 14 and 15 both set and 0x1000 changed, slot 14
        // is used up, the facing becomes 0, and slot 15 keeps its 1.
        uint8_t after[5];  // the flags of slots 1, 8, 10, 14, 15 after
    };
    const uint32_t F81C = st292::F_0609A81C;
    // clang-format off
    const row rows[] = {
        {"slot 1: action 46", 1, 1, 0, 0, 0, 1, {game::F_0606C55E}, 1, 9, {0, 1, 0, 0, 0}},
        {"slots 8 and 10, 0x01: slot 8's move", 0, 1, 1, 0, 0, 1, {st292::F_0609A646}, 1, 9, {0, 0, 1, 0, 0}},
        {"slot 8, 0x04", 0, 1, 0, 0, 0, 4, {st292::F_0609A6D8}, 1, 9, {0, 0, 0, 0, 0}},
        {"slot 8, no button: slot 10 is tested", 0, 1, 1, 0, 0, 0x1000, {}, 0, 9, {0, 1, 1, 0, 0}},
        {"slot 10, 0x01", 0, 0, 1, 0, 0, 1, {st292::F_0609A722}, 1, 9, {0, 0, 0, 0, 0}},
        {"slot 10, 0x04", 0, 0, 1, 0, 0, 4, {st292::F_0609A756}, 1, 9, {0, 0, 0, 0, 0}},
        {"slot 14, 0x1005: the 0x01 move wins", 0, 0, 0, 1, 0, 0x1005, {st292::F_0609A78A}, 1, 0, {0, 0, 0, 0, 0}},
        {"slot 14, 0x04", 0, 0, 0, 1, 0, 4, {st292::F_0609A7B8}, 1, 0, {0, 0, 0, 0, 0}},
        {"slot 14, nothing changed: kept", 0, 0, 0, 1, 0, 0, {}, 0, 9, {0, 0, 0, 1, 0}},
        {"slot 15, 0x01: facing 1", 0, 0, 0, 0, 1, 1, {st292::F_0609A78A}, 1, 1, {0, 0, 0, 0, 0}},
        {"slot 15, 0x04", 0, 0, 0, 0, 1, 4, {st292::F_0609A7B8}, 1, 1, {0, 0, 0, 0, 0}},
        {"0x1000 with slots 14 and 15: toward facing 0", 0, 0, 0, 1, 1, 0x1000, {F81C}, 1, 0, {0, 0, 0, 0, 1}},
        {"0x1000 with slot 15", 0, 0, 0, 0, 1, 0x1000, {F81C}, 1, 1, {0, 0, 0, 0, 0}},
        {"0x1000 without a slot", 0, 0, 0, 0, 0, 0x1000, {}, 0, 9, {0, 0, 0, 0, 0}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fighter_rig r({game::F_0606C55E, st292::F_0609A646, st292::F_0609A6D8, st292::F_0609A722,
                       st292::F_0609A756, st292::F_0609A78A, st292::F_0609A7B8, F81C});
        // The same 290 + 4n rule as for the ground attacks: slot 1 at 294, 8 at 322, 10 at 330, 14
        // at 346, 15 at 350. The order must match that of set and after.
        const uint32_t at[5] = {294, 322, 330, 346, 350};
        const uint8_t set[5] = {w.s1, w.s8, w.s10, w.s14, w.s15};
        for (int i = 0; i < 5; ++i) r.f.put8(A + at[i], set[i]);
        r.f.put8(A + act::FACING, 9);
        r.f.put16(A + act::CHANGED, w.changed);
        r.run(st292::F_0609B4F2);
        EXPECT_EQ(r.routines(), w.calls);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(r.f.get8(A + at[i]), w.after[i]) << "flag at +" << at[i];
    }
}

// The escape and the reaction are separate decisions. The escape needs an action in the range up
// to 98 that starts above 95, a negative acceleration and 0x04 newly pressed; whether or not it
// runs, one reaction routine follows, the stage's own for reaction 184 and the common one for the
// rest.
TEST(St292Fighter, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action;
        // Read as signed: 0xFFFFFFFF is -1 and 0x80000000 the lowest value, and both count as
        // falling back, while 0 does not.
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    };
    const uint32_t ESC = game::F_0606B144, COMMON = game::F_06069540, OWN = st292::F_0609A612;
    const row rows[] = {
        {"97, falling back, 0x04: the escape, then the common reactions",
         97,
         0xFFFFFFFF,
         4,
         0,
         {ESC, COMMON}},
        {"96 and 98 too", 98, 0x80000000, 4, 0, {ESC, COMMON}},
        {"99: no escape", 99, 0xFFFFFFFF, 4, 0, {COMMON}},
        {"95: no escape", 95, 0xFFFFFFFF, 4, 0, {COMMON}},
        {"96 at acceleration 0: no escape", 96, 0, 4, 0, {COMMON}},
        {"96 without 0x04", 96, 0xFFFFFFFF, 1, 0, {COMMON}},
        {"reaction 184: the stage's own, after an escape", 97, 0xFFFFFFFF, 4, 184, {ESC, OWN}},
        {"reaction 184 alone", 16, 0, 0, 184, {OWN}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fighter_rig r({ESC, COMMON, OWN});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(st292::F_0609B718);
        EXPECT_EQ(r.routines(), w.calls);
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the reaction by a tail call";
        // After the escape's stub has spoiled R4, the reaction can only get A from a copy that the
        // routine kept.
        for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    }
    // 0609B744: the escape through R3 with the frame pushed.
    fighter_rig e({ESC, COMMON});
    // Pushed in the order R14, then the return address. The exit pops them in reverse, so the last
    // call must see 0x22222222 as its return address and 0x11111111 in R14; swapping the two
    // pushes would swap those results.
    e.f.push_arg(0x11111111);
    e.f.push_arg(0x22222222);
    // The entry is the call itself, so R3 has to hold its target already, and R14 the actor from
    // which R4 is reloaded for the reaction.
    e.f.c.r[14] = A, e.f.c.r[3] = ESC;
    e.f.run_raw(0x0609B744);
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{ESC, COMMON}));
    EXPECT_EQ(gt_hex(e.f.calls.back().pr), "22222222");
    EXPECT_EQ(gt_hex(e.f.calls.back().r[14]), "11111111");
}

// The setters share one shape: an optional carry call, the two common resets, the action and
// motion mode, the row's speeds, and an optional facing call at the end. The table records where
// each one departs from it; the two setters for action 222, for instance, differ only in VX,
// 0x00030000 against 0x00060000.
TEST(St292Fighter, ActionSetters) {
    struct row {
        uint32_t entry;
        bool carry;
        uint8_t action, mode;
        // A 0 here means that the setter does not write the field, not that it writes zero. A
        // setter that stored a real 0 could not be described by this table and would fail against
        // the filler value.
        uint32_t vx, vh, ax, ah;
        bool floor, face;
    };
    // clang-format off
    const row rows[] = {
        {st292::F_0609A55E, false, 23, 19, 0x00060000, 0, 0, 0, false, false},
        {st292::F_0609A590, false, 24, 21, 0xFFFA0000, 0xFFFB8000, 0, 0x00006000, false, false},
        {st292::F_0609A5CA, true, 161, 21, 0x00030000, 0xFFFE0000, 0, 0x00001400, false, true},
        {st292::F_0609A612, false, 184, 2, 0, 0, 0, 0, true, false},
        {st292::F_0609A646, true, 216, 26, 0x00040000, 0xFFFB0000, 0xFFFFC000, 0x00004000, false, true},
        {st292::F_0609A6D8, true, 217, 26, 0x00080000, 0xFFF80000, 0xFFFFC000, 0x00003800, false, true},
        {st292::F_0609A722, false, 218, 27, 0x000C0000, 0, 0xFFFFC000, 0, false, false},
        {st292::F_0609A756, false, 219, 27, 0x000C0000, 0, 0xFFFFC000, 0, false, false},
        {st292::F_0609A78A, false, 222, 28, 0x00030000, 0, 0, 0, false, false},
        {st292::F_0609A7B8, false, 222, 28, 0x00060000, 0, 0, 0, false, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        fighter_rig r({game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E});
        r.f.fill(A + act::VX, A + act::VX + 24, 0x77);
        r.f.put32(A + act::CARRY, 0x12345678);
        r.f.put32(A + act::FLOOR, 0x00400000);
        // Differs from FLOOR, so that a setter which puts the fighter on the floor can be told
        // from one that leaves the height alone.
        r.f.put32(A + act::HEIGHT, 0x00100000);
        r.f.put8(A + act::CROUCH, 1);
        r.f.put8(A + 278, 5);
        r.run(w.entry);
        std::vector<uint32_t> want;
        if (w.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (w.face) want.push_back(game::F_0606C66E);
        EXPECT_EQ(r.routines(), want);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        // The speeds as the stubbed reset left them (0x77 bytes) unless the row writes them.
        const uint32_t K = 0x77777777u;
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx ? w.vx : K));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh ? w.vh : K));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax ? w.ax : K));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah ? w.ah : K));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.floor ? "00400000" : "00100000");
        const bool clears_carry = w.entry == st292::F_0609A55E || w.entry == st292::F_0609A612;
        // Calling the carry routine and clearing CARRY are different things: with the call
        // stubbed, those setters leave 0x12345678 in place. Only the setters of actions 23 and 184
        // zero the field themselves.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), clears_carry ? "00000000" : "12345678");
        EXPECT_EQ(r.f.get8(A + 278), w.entry == st292::F_0609A5CA ? 0u : 5u);
        if (w.face) {
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the facing by a tail call";
        }
    }
}

// 0609A81C pays 64 points first: refused, nothing changes; paid, action 221 with the charge 64.
TEST(St292Fighter, PaidChargeSetterAndAction68) {
    // Two nonzero results that differ in the low byte: 0x01 is a refusal, while 0x100 has a low
    // byte of 0 and counts as paid.
    for (uint32_t refused : {0x01u, 0x100u}) {
        SCOPED_TRACE(refused);
        fighter_rig r({game::F_0606C5F0, game::F_0606C612});
        r.f.stub_ret(game::F_0606D428, refused);
        r.f.put8(A + act::ACTION, 16);
        r.run(st292::F_0609A81C);
        const auto pay = calls_to(r.f, game::F_0606D428);
        ASSERT_EQ(pay.size(), 1u);
        EXPECT_EQ(pay[0].r[5], 64u);
        const bool paid = (refused & 0xFF) == 0;
        // Paid gives three calls, the payment and the two resets. Refused gives the payment alone,
        // so it must come before anything that alters the action.
        EXPECT_EQ(r.f.calls.size(), paid ? 3u : 1u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), paid ? 221u : 16u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), paid ? 29u : 0u);
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), paid ? 64u : 0u);
    }
    fighter_rig s({game::F_0606C5F0, game::F_0606C612});
    s.f.put32(A + act::CARRY, 0x00050000);
    s.f.put8(A + act::CROUCH, 1);
    s.run(0x0609BC6C);
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
    EXPECT_EQ(s.f.get8(A + act::ACTION), 68u);
    EXPECT_EQ(s.f.get8(A + act::MOTION), 26u);
    EXPECT_EQ(s.f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(s.f.get32(A + act::CARRY), 0u);

    // 0609BC5C: the scale store of 0609BC50's set-up, then 0609BC5E's set-up.
    fighter_rig p;
    // The entry is the store instruction itself, so the field offset and the value must already be
    // in R0 and R2; run supplies the actor in R4, and the word lands at A + SCALE.
    p.f.c.r[0] = act::SCALE, p.f.c.r[2] = 0x0100;
    p.run(0x0609BC5C);
    EXPECT_EQ(p.f.get16(A + act::SCALE), 0x100u);
    EXPECT_EQ(gt_hex(p.f.get32(A + act::PARAMS)), "060941CC");
}

}  // namespace
