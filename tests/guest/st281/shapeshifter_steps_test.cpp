// The shapeshifter's step dispatchers: the reaction step by the check flags, the motion step by the
// motion mode with the re-run rule, the pending-reaction step's action 192 and its final jump; and the
// shooter's action-184 setter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"
#include "st281_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000;

// Reduces the recorded calls to their addresses, in call order. The tests compare the whole list,
// so a missing, extra or reordered call fails just as a wrong one does.
std::vector<uint32_t> callees(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

TEST(St281ShapeshifterSteps, ReactionStepByTheCheckFlags) {
    // Each name carries the check bit, in hex, that enables the routine. The step does not go
    // through the bits in numeric order: with 0x1F it runs 0x01, 0x04, 0x10, 0x02, 0x08.
    const uint32_t B1 = st281::F_0609ACC4, B4 = st281::F_0609B0CE, B10 = st281::F_0609B26A,
                   B2 = st281::F_0609AE72, B8 = st281::F_0609B014;
    // A row gives a nonzero answer to at most one routine. The answer of 0x04 or 0x02 can end the
    // step, but that of 0x01 cannot. Only the low byte counts: 0x100 from the 0x04 routine reads
    // as 0, so with checks 0x06 the 0x02 routine still runs.
    struct row {
        const char *name;
        uint8_t checks, pending;
        uint32_t r0_of;  // the routine that answers R0 = r0 (the others 0)
        uint32_t r0;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"a pending reaction runs nothing", 0x1F, 5, 0, 0, {}},
        {"all five, in their order", 0x1F, 0, 0, 0, {B1, B4, B10, B2, B8}},
        {"0x04 answers 0x100: its low byte is 0", 0x06, 0, B4, 0x100, {B4, B2}},
        {"0x04 answers 1: the step ends", 0x06, 0, B4, 1, {B4}},
        {"0x01 answers 1: the tests go on", 0x05, 0, B1, 1, {B1, B4}},
        {"0x02 answers 1: 0x08 skipped", 0x0A, 0, B2, 1, {B2}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        // The address is captured by value because the stub is called after this loop has ended.
        // One lambda then serves all five routines, and each compares its own address with the
        // row's r0_of; an r0_of of 0 matches none, so all answer 0.
        for (uint32_t a : {B1, B4, B10, B2, B8})
            f.stub(a, [&w, a](sh2_ctx &c) { c.r[0] = a == w.r0_of ? w.r0 : 0; });
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.pending);
        f.c.r[4] = A;
        f.run(st281::F_0609B38E);
        EXPECT_EQ(callees(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
    // A routine that clears a later bit stops its test.
    guest_fixture f{&st281_module};
    // The step starts with 0x05, and this stub takes bit 0x04 away while the step is under way.
    // The call list must then hold B1 alone, which proves that the flag byte is read again from
    // the record instead of being kept from the start.
    f.stub(B1, [&f](sh2_ctx &c) {
        f.put8(A + act::CHECKS, 0x01);
        c.r[0] = 0;
    });
    // Stubbed although it must not run: a wrong call would then be recorded and break the list
    // comparison below.
    f.stub(B4);
    f.fill(A, A + 440, 0);
    f.put8(A + act::CHECKS, 0x05);
    f.c.r[4] = A;
    f.run(st281::F_0609B38E);
    EXPECT_EQ(callees(f), (std::vector<uint32_t>{B1}));
}

TEST(St281ShapeshifterSteps, MotionStepByModeAndTheRerun) {
    // Modes 25 and 35 lie just outside the range 26 to 34 and fall back to the common step. The
    // re-run field is signed: 1 asks for one more reaction step and is then reset to 0, while 2
    // asks for nothing and is kept.
    struct row {
        const char *name;
        uint8_t mode;
        int8_t rerun;
        uint8_t pending;
        uint32_t routine;
        bool reaction;  // the reaction step's routine (check bit 0x01) runs once more
        int8_t rerun_after;
    } rows[] = {
        {"mode 26", 26, 0, 0, st281::F_06099FC8, false, 0},
        {"mode 29", 29, 0, 0, st281::F_0609A628, false, 0},
        {"mode 32", 32, 0, 0, st281::F_0609AAC6, false, 0},
        {"mode 34", 34, 0, 0, st281::F_0609ABC0, false, 0},
        {"mode 25: the common step", 25, 0, 0, game::F_0606943C, false, 0},
        {"mode 35: the common step", 35, 0, 0, game::F_0606943C, false, 0},
        {"re-run 1: the reaction step, then 0", 27, 1, 0, st281::F_0609A2C2, true, 0},
        {"re-run 1 with a pending reaction: nothing, then 0", 27, 1, 3, st281::F_0609A2C2, false, 0},
        {"re-run 2 stays", 27, 2, 0, st281::F_0609A2C2, false, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        // Holds the motion routines, the common step and, last, the reaction routine for bit 0x01.
        // With all of them stubbed, the first recorded call shows which way the mode was
        // dispatched.
        for (uint32_t a : {st281::F_06099FC8, st281::F_0609A2C2, st281::F_0609A322, st281::F_0609A628,
                           st281::F_0609A930, st281::F_0609A9E2, st281::F_0609AAC6, st281::F_0609AB2C,
                           st281::F_0609ABC0, game::F_0606943C, st281::F_0609ACC4})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0; });
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, (uint8_t)w.rerun);
        f.put8(A + act::REACTION, w.pending);
        // Only bit 0x01 is set, so a re-run of the reaction step shows as exactly one call to
        // F_0609ACC4. When a reaction is pending the step runs nothing, yet the re-run field still
        // drops to 0.
        f.put8(A + act::CHECKS, 0x01);
        f.c.r[4] = A;
        f.run(0x0609B404);
        // Stops the test here if nothing was called, since the next line reads the first element.
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.routine));
        // Counted by address instead of compared as a list, because the motion routine always
        // comes first and has just been checked.
        EXPECT_EQ(calls_to(f, st281::F_0609ACC4).size(), w.reaction ? 1u : 0u);
        EXPECT_EQ((int8_t)f.get8(A + act::RERUN), w.rerun_after);
    }
}

// The pending-reaction steps of the shapeshifter (its own) and the summoner (the shooter's held 0x1538
// lower): action 192 from the crouch, then the kind's action-184 setter or GAME.BIN's pending reactions.
// The shapeshifter jumps to its setter; the summoner runs its setter in place.
TEST(St281PendingReactionSteps, Action192AndTheFinalDispatch) {
    // The two kinds share one table of cases. With setter_inline the setter's body runs as part of
    // the step, so it does not appear as a call itself; what appears is the two calls it makes.
    struct kind {
        const char *name;
        uint32_t entry, setter;
        bool setter_inline;
    } kinds[] = {
        {"shapeshifter", st281::F_0609B4B8, st281::F_06099CCC, false},
        {"summoner", st281::F_0609CA04, 0x0609BBCE, true},
    };
    // Action 192 needs three things at once: an action from 96 to 98, a negative ax, and bit
    // 0x0004 among the pressed buttons. So 0x0014 passes and 0x0008 does not. The pending reaction
    // is a separate choice made afterwards, which is why one row expects both.
    struct row {
        const char *name;
        uint8_t action;
        int32_t ax;
        uint16_t pressed;
        uint8_t pending;
        bool action_192;
        bool setter;
    } rows[] = {
        {"action 97, backward, button 0x0004: action 192", 97, -1, 0x0004, 0, true, false},
        {"action 96", 96, -5, 0x0014, 0, true, false},
        {"action 98", 98, -5, 0x0004, 0, true, false},
        {"acceleration 0", 97, 0, 0x0004, 0, false, false},
        {"action 99", 99, -1, 0x0004, 0, false, false},
        {"action 95", 95, -1, 0x0004, 0, false, false},
        {"no button", 97, -1, 0x0008, 0, false, false},
        {"pending 184: the action-184 setter", 16, 0, 0, 184, false, true},
        {"action 192, then pending 184", 97, -1, 0x0004, 184, true, true},
        {"pending 183", 16, 0, 0, 183, false, false},
    };
    for (const kind &k : kinds) {
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + w.name);
            guest_fixture f{&st281_module};
            // Spoils R4 so that the step has to put the actor back before its last dispatch. The
            // check of R4 over all calls would catch a stale 0xDEAD.
            f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
            for (uint32_t a : {game::F_06069540, st281::F_06099CCC, game::F_0606C5F0, game::F_0606C612})
                f.stub(a);
            f.fill(A, A + 440, 0);
            f.put8(A + act::ACTION, w.action);
            f.put32(A + act::AX, (uint32_t)w.ax);
            f.put16(A + act::PRESSED, w.pressed);
            f.put8(A + act::REACTION, w.pending);
            // The record is otherwise zero, so a height of 0x00400000 at the end can only have
            // been copied from the floor.
            f.put32(A + act::FLOOR, 0x00400000);
            f.c.r[4] = A;
            f.run(k.entry);
            // Builds the expected list from the row. For "action 192, then pending 184" the
            // shapeshifter gives F_0606B144, F_06099CCC, and the summoner gives F_0606B144,
            // F_0606C5F0, F_0606C612.
            std::vector<uint32_t> want;
            if (w.action_192) want.push_back(game::F_0606B144);
            if (w.setter && k.setter_inline) {
                want.push_back(game::F_0606C5F0);
                want.push_back(game::F_0606C612);
            } else {
                want.push_back(w.setter ? k.setter : game::F_06069540);
            }
            EXPECT_EQ(callees(f), want);
            for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            if (w.setter && k.setter_inline) {
                // Counted from the end because F_0606B144 may come first in the list. For the
                // summoner's setter at 0x0609BBCE the two return points are 0x0609BBD8 and
                // 0x0609BBE0.
                EXPECT_EQ(gt_hex(f.calls[f.calls.size() - 2].pr), gt_hex(k.setter + 0x0A))
                    << "the setter's own";
                EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(k.setter + 0x12));
                EXPECT_EQ(f.get8(A + act::ACTION), 184u);
                EXPECT_EQ(f.get8(A + act::MOTION), 2u);
                EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), "00400000");
            } else {
                EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR))
                    << "a jump: it returns to the caller";
            }
        }
    }
}

TEST(St281Shooter, Action184StandsOnTheFloor) {
    guest_fixture f{&st281_module};
    f.stub(game::F_0606C5F0);
    // Only this stub clears VX, so the final 0 shows that the call was made and that the setter
    // stored no new speed after it. CARRY is touched by neither stub, so its 0 has to come from
    // the setter itself.
    f.stub(game::F_0606C612, [&f](sh2_ctx &) { f.put32(A + act::VX, 0); });
    f.fill(A, A + 440, 0);
    f.put32(A + act::FLOOR, 0x00600000);
    f.put32(A + act::HEIGHT, 0x00200000);
    f.put32(A + act::CARRY, 0x00030000);
    f.put32(A + act::VX, 0x00050000);
    f.put8(A + act::CROUCH, 1);
    f.c.r[4] = A;
    f.run(0x0609D24C);
    EXPECT_EQ(callees(f), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
    EXPECT_EQ(f.get8(A + act::ACTION), 184u);
    EXPECT_EQ(f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), "00600000");
    EXPECT_EQ(f.get32(A + act::CARRY), 0u);
    EXPECT_EQ(f.get32(A + act::VX), 0u) << "the speeds cleared";
}

}  // namespace

namespace {

// The standard input reaction of the shooter and of the shapeshifter: the first test that applies
// chooses one of GAME.BIN's setters, by a jump with R4 = the actor; the facing is written before a turn.
TEST(St281StandardInputReaction, FirstTestThatApplies) {
    // The rows fix the order of the tests as well as their results. Held 0x8002 also contains 0x02
    // but goes to the depth change; 0x12 contains the jump bit 0x10 but gives action 42; 0xC0 at
    // facing 0 holds both directions and turns instead of walking.
    struct row {
        const char *name;
        uint8_t action, facing;
        int8_t posture;
        uint16_t held;
        uint32_t setter;  // 0: nothing
        uint8_t facing_after;
    } rows[] = {
        {"0x8002: the depth-plane change wins", 16, 0, 0, 0x8002, game::F_0606C25C, 0},
        {"0x0800", 16, 0, 0, 0x0800, game::F_0606C25C, 0},
        {"0x02: action 40", 16, 0, 0, 0x0002, game::F_0606ADC4, 0},
        {"0x12: action 42", 16, 0, 0, 0x0012, game::F_0606AE20, 0},
        {"0x22: action 44", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"0x10: the jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"jumping, 0x50: the turn", 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"facing 1, 0x80: the turn", 16, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"turning, the other way: nothing", 17, 1, 0, 0x0080, 0, 1},
        {"posture 1, 0x60: its turn", 20, 0, 1, 0x0060, game::F_0606AAF4, 1},
        {"posture 1 in action 17, 0x80 facing 1: its turn", 17, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"0x20: posture 1", 16, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"action 21, 0x20 released, posture 1: straight to the stand test", 21, 0, 1, 0, 0, 0},
        {"posture 1, 0x20 released: action 21", 20, 0, 1, 0, game::F_0606AA84, 0},
        {"posture 1 holding 0x20: kept", 20, 0, 1, 0x0020, 0, 0},
        {"standing, 0x80: the walk", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"action 1, facing 1, 0x40: the walk", 1, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"standing facing 0, 0xC0: the turn comes first", 16, 0, 0, 0x00C0, game::F_0606AAAC, 1},
        {"walking, released: the stand", 22, 0, 0, 0, game::F_0606AA00, 0},
        {"walking, 0x80 held: nothing", 22, 0, 0, 0x0080, 0, 0},
        {"posture 2: none of the posture tests", 16, 0, 2, 0x0040, 0, 0},
    };
    // Two routines at different addresses must obey the same table, so a change to the rule in one
    // of them has to be made in the other too.
    for (const uint32_t entry : {0x0609DA54u, 0x0609ACC4u})
        for (const row &w : rows) {
            SCOPED_TRACE(gt_hex(entry) + ": " + w.name);
            guest_fixture f{&st281_module};
            for (uint32_t s : {game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20, game::F_0606AE7C,
                               game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                               game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
                f.stub(s);
            f.fill(A, A + 440, 0);
            f.put8(A + act::ACTION, w.action);
            f.put8(A + act::FACING, w.facing);
            // Posture is kept in the crouch byte. The values 0 and 1 select different groups of
            // tests, and 2 belongs to neither, so with 0x40 held at facing 0 it neither turns nor
            // walks.
            f.put8(A + act::CROUCH, (uint8_t)w.posture);
            f.put16(A + act::HELD, w.held);
            f.c.r[4] = A;
            f.run(entry);
            EXPECT_EQ(callees(f), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
            // The first call may be read only when one is expected; a row with setter 0 has an
            // empty list.
            if (w.setter) {
                EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR))
                    << "a jump: the setter returns to the caller";
            }
            // Checked for rows without a setter too. At facing 0, bit 0x40 turns to 1, and at
            // facing 1, bit 0x80 turns to 0; an actor already turning in action 17 with posture 0
            // keeps its facing.
            EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        }
}

}  // namespace

namespace {

// The shapeshifter's reaction entered at its jump test and at its turns, with the routine's registers.
TEST(St281StandardInputReaction, InnerEntries) {
    // These entries lie past the first tests, so the same buttons give other results than at the
    // top: 0x12 now jumps instead of giving action 42, and 0x50 turns without trying the jump.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held;  // R5 (and its bits in R6, R7)
        uint32_t setter;
    } rows[] = {
        {"the jump test: 0x12 jumps (no action 42 here)", 0x0609AD0C, 0x0012, game::F_0606AB4E},
        {"the turns: 0x50 turns (no jump here)", 0x0609AD60, 0x0050, game::F_0606AAAC},
        {"the turns: 0x8002 walks on", 0x0609AD60, 0x8082, game::F_0606AB1C},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        for (uint32_t s : {game::F_0606AB4E, game::F_0606AAAC, game::F_0606AB1C}) f.stub(s);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 16);
        // Stands for the R14 that the routine's own start would have saved. The marker must be
        // back in R14 when the setter is reached, since a jump leaves no later chance to restore
        // it.
        f.push_arg(0x14141414);  // the caller's R14
        f.c.r[4] = A;
        f.c.r[14] = 16;
        // The held field of the record stays 0, so the buttons can reach these tests only through
        // registers. For 0x0012, R5 is 0x12, R6 is 0x10 and R7 is 0.
        f.c.r[5] = w.held;
        f.c.r[6] = w.held & 0x10u;
        f.c.r[7] = w.held & 0x20u;
        // Taken after the push, so a balanced exit ends 4 bytes higher, with the saved R14 gone
        // from the stack.
        const uint32_t sp = f.c.r[15];
        f.run_raw(w.entry);
        EXPECT_EQ(callees(f), std::vector<uint32_t>{w.setter});
        EXPECT_EQ(gt_hex(f.calls[0].r[14]), "14141414") << "R14 popped before the jump";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 4));
    }
}

TEST(St281Shapeshifter, CommandRecognisers) {
    guest_fixture f{&st281_module};
    f.stub(game::F_0606CE6E);
    // Each recogniser call spoils R4, so the routine has to load the actor again for all six
    // calls.
    f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
    f.c.r[4] = A;
    f.run(0x0609AC7E);
    // One opening call and six recognisers. The loop below reads up to index 6, so a different
    // count has to stop the test.
    ASSERT_EQ(f.calls.size(), 7u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E));
    // Paired with the tables by position: the first recogniser call gets slot 8 with 0x06092C50
    // and the last gets slot 15 with 0x06092EAE.
    const uint32_t slots[] = {8, 10, 11, 12, 14, 15};
    const uint32_t tables[] = {0x06092C50, 0x06092CEC, 0x06092CFE, 0x06092D9A, 0x06092E96, 0x06092EAE};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const call_rec &c = f.calls[i + 1];
        EXPECT_EQ(gt_hex(c.addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(tables[i]));
        EXPECT_EQ(c.r[6], slots[i]);
    }
}

TEST(St281Shapeshifter, GroundMoveReaction) {
    // Slots are tried before buttons, and a move uses up only the slot that started it: with 2 and
    // 3 both set, 2 is cleared and 3 stays. Action 23 shuts out slots 2 and 3, and action 24 shuts
    // out slot 4. Among the buttons, 0x0001 comes before 0x0004, so 0x0005 at held 0x40 gives
    // action 163.
    struct row {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        uint8_t s2_after, s3_after, s4_after, facing_after;
    } rows[] = {
        {"slots 2 and 3: only 2, facing 0", 16, 1, 1, 0, 0, 0, {st281::F_06099C36}, 1, 0, 1, 0, 0},
        {"slot 3: facing 1", 16, 0, 1, 0, 0, 0, {st281::F_06099C36}, 1, 0, 0, 0, 1},
        {"in action 23: slots 2, 3 kept, slot 4 used", 23, 1, 1, 1, 0, 0, {st281::F_06099C9A}, 1, 1, 1, 0, 9},
        {"in action 24: slot 4 kept, the buttons", 24, 0, 0, 1, 0, 0x0001, {game::F_0606AF70}, 1, 0, 0, 1, 9},
        {"D 0, 0x0004: action 160", 16, 0, 0, 0, 0, 0x0004, {game::F_0606AF0C}, 1, 0, 0, 0, 9},
        {"D 0x40, 0x0005: action 163, no box", 16, 0, 0, 0, 0x40, 0x0005, {game::F_0606AFA2}, 1, 0, 0, 0, 9},
        {"D 0x40, 0x0004: action 161 and a box",
         16,
         0,
         0,
         0,
         0x40,
         0x0004,
         {st281::F_06099D00, game::F_0606E0E0},
         1,
         0,
         0,
         0,
         9},
        {"D 0x20, 0x0001: action 170", 16, 0, 0, 0, 0x20, 0x0001, {game::F_0606B058}, 1, 0, 0, 0, 9},
        {"D 0x60, 0x0004: action 168 by bit 0x20",
         16,
         0,
         0,
         0,
         0x60,
         0x0004,
         {game::F_0606AFD4},
         1,
         0,
         0,
         0,
         9},
        {"D 0x50, 0x0004: nothing", 16, 0, 0, 0, 0x50, 0x0004, {}, 0, 0, 0, 0, 9},
        {"no button: nothing", 16, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        // The stubs answer 0x77, so the R0 of 1 that reports a started move has to be set by the
        // reaction itself after the starter returns.
        for (uint32_t s :
             {st281::F_06099C36, st281::F_06099C9A, st281::F_06099D00, game::F_0606AF70, game::F_0606AF0C,
              game::F_0606AFA2, game::F_0606B058, game::F_0606AFD4, game::F_0606E0E0})
            f.stub(s, [](sh2_ctx &c) { c.r[0] = 0x77; });
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        // The flag bytes of slots 2, 3 and 4 lie four bytes apart, at 290 + 4 * slot.
        f.put8(A + 298, w.s2);
        f.put8(A + 302, w.s3);
        f.put8(A + 306, w.s4);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        // 9 is neither facing, so a 9 at the end means that the field was not written. Only the
        // moves from slots 2 and 3 write it, with 0 and 1.
        f.put8(A + act::FACING, 9);
        f.c.r[4] = A;
        f.run(0x0609AE72);
        EXPECT_EQ(callees(f), w.calls);
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ(f.get8(A + 298), w.s2_after);
        EXPECT_EQ(f.get8(A + 302), w.s3_after);
        EXPECT_EQ(f.get8(A + 306), w.s4_after);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // Only the action 161 row has two calls. The second passes the box request in R5, and its
        // fields can still be read here because the stub leaves them alone. The halfword 0xFFE0 at
        // +8 is -32 when read as signed.
        if (w.calls.size() == 2) {
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 184u);
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 5), 26u);
            EXPECT_EQ(f.get16(game::BOX_REQUEST + 8), 0xFFE0u);
            EXPECT_EQ(f.get16(game::BOX_REQUEST + 18), 48u);
            EXPECT_EQ(f.get16(game::BOX_REQUEST + 22), 0u);
        }
    }
}

}  // namespace

namespace {

// Shared setup for the attack and special reactions: the starters are stubbed with an R0 of 0x55
// that no test expects, the actor is zeroed, and the facing is set to 9 so that an untouched field
// can be recognised.
struct reaction_rig {
    guest_fixture f{&st281_module};
    reaction_rig() {
        for (uint32_t s :
             {st281::F_06099C68, st281::F_06099D58, st281::F_06099D9C, st281::F_06099DE0, st281::F_06099E18,
              st281::F_06099E50, st281::F_06099EF6, st281::F_06099F28, game::F_0606AED8, game::F_0606B0BC,
              game::F_0606B0DE, game::F_0606B100, game::F_0606C55E})
            f.stub(s, [](sh2_ctx &c) { c.r[0] = 0x55; });
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 9);
    }
    // Slot 2 gives byte 298 and slot 15 gives byte 350. The reactions take a flag only when it is
    // exactly 1; a 2 is ignored and left in place.
    void slot(uint32_t n, uint8_t v) { f.put8(A + 290 + 4 * n, v); }
    uint8_t slot_of(uint32_t n) const { return f.get8(A + 290 + 4 * n); }
    // Drops earlier calls and sets R4 again, so the recorded list and the returned R0 belong to
    // this run alone.
    uint32_t run(uint32_t entry) {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
};

TEST(St281Shapeshifter, AttackReactions) {
    // Slots come first, then the guard, then the attack buttons: held 0x0022 gives the guard even
    // with 0x0005 pressed. With 0x0020 held, 0x0001 is tested before 0x0004, so 0x0005 gives
    // action 178 and not 177.
    struct row {
        const char *name;
        uint8_t action, s2, s3;
        uint16_t held, pressed;
        uint32_t starter;  // 0: none
        uint8_t facing_after, s2_after, s3_after;
    } rows[] = {
        {"slot 2: facing 0, action 52", 16, 1, 1, 0, 0, st281::F_06099C68, 0, 0, 1},
        {"slot 3: facing 1, action 52", 16, 0, 1, 0, 0, st281::F_06099C68, 1, 0, 0},
        {"action 23: slot 2 left, the pad", 23, 1, 0, 0, 0x0004, game::F_0606B0BC, 9, 1, 0},
        {"a flag of 2 is not taken", 16, 2, 0, 0, 0, 0, 9, 2, 0},
        {"0x0022: the guard wins", 16, 0, 0, 0x0022, 0x0005, game::F_0606AED8, 9, 0, 0},
        {"0x0020 and 0x0005: action 178", 16, 0, 0, 0x0020, 0x0005, game::F_0606B100, 9, 0, 0},
        {"0x0020 and 0x0004: action 177", 16, 0, 0, 0x0020, 0x0004, game::F_0606B0DE, 9, 0, 0},
        {"0x0004: action 176", 16, 0, 0, 0, 0x0004, game::F_0606B0BC, 9, 0, 0},
        {"nothing", 16, 0, 0, 0, 0, 0, 9, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        reaction_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.slot(2, w.s2);
        r.slot(3, w.s3);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        // Holds the routine to an answer of exactly 1 or 0; the starter's 0x55 must not leak
        // through, because the reaction step decides by this value whether to go on.
        EXPECT_EQ(r.run(0x0609B014), w.starter ? 1u : 0u);
        EXPECT_EQ(callees(r.f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(r.slot_of(2), w.s2_after);
        EXPECT_EQ(r.slot_of(3), w.s3_after);
    }
}

TEST(St281Shapeshifter, SpecialReactions) {
    // Both entries run the same cases, but slots 1 and 8 start a move only through bit 0x04, so
    // starter_10 is 0 in those rows. Where several slots are ready, one move is chosen: 0x0005
    // with slots 14 and 10 starts action 218 and leaves slot 10 set.
    struct row {
        const char *name;
        std::vector<std::pair<uint32_t, uint8_t>> slots;
        uint16_t held, changed;
        uint32_t starter_04, starter_10;  // 0: none
        uint32_t cleared;                 // the slot cleared when a move starts
        uint8_t facing_after;
    } rows[] = {
        {"slot 1: action 46 (0x04 only)", {{1, 1}}, 0, 0, game::F_0606C55E, 0, 1, 9},
        {"slot 11: action 220", {{11, 1}, {1, 2}}, 0, 0, st281::F_06099E50, st281::F_06099E50, 11, 9},
        {"slot 12 without a direction: action 221",
         {{12, 1}},
         0,
         0,
         st281::F_06099EF6,
         st281::F_06099EF6,
         12,
         9},
        {"slot 12 with a direction: skipped", {{12, 1}}, 0x0040, 0, 0, 0, 0, 9},
        {"0x0005, slots 14 and 10: action 218 facing 0",
         {{14, 1}, {10, 1}},
         0,
         0x0005,
         st281::F_06099DE0,
         st281::F_06099DE0,
         14,
         0},
        {"0x0001, slot 15: action 218 facing 1",
         {{15, 1}},
         0,
         0x0001,
         st281::F_06099DE0,
         st281::F_06099DE0,
         15,
         1},
        {"0x0001, slot 8: action 216 (0x04 only)", {{8, 1}}, 0, 0x0001, st281::F_06099D58, 0, 8, 9},
        {"0x0004, slot 10: action 224", {{10, 1}}, 0, 0x0004, st281::F_06099F28, st281::F_06099F28, 10, 9},
        {"0x0004, slot 14: action 219 facing 0",
         {{14, 1}},
         0,
         0x0004,
         st281::F_06099E18,
         st281::F_06099E18,
         14,
         0},
        {"0x0004, slot 8: action 217 (0x04 only)", {{8, 1}}, 0, 0x0004, st281::F_06099D9C, 0, 8, 9},
        {"a flag of 2 is not taken", {{14, 2}}, 0, 0x0004, 0, 0, 0, 9},
        {"nothing", {}, 0, 0, 0, 0, 0, 9},
    };
    for (const row &w : rows) {
        // A fresh rig for each entry, because the first run may clear a slot and write the facing
        // that the second run depends on.
        for (const bool full : {true, false}) {
            SCOPED_TRACE(std::string(w.name) + (full ? " (bit 0x04)" : " (bit 0x10)"));
            reaction_rig r;
            for (const auto &s : w.slots) r.slot(s.first, s.second);
            r.f.put16(A + act::HELD, w.held);
            // These reactions read their buttons from the changed field, unlike the attack
            // reactions, which are fed through the pressed field.
            r.f.put16(A + act::CHANGED, w.changed);
            const uint32_t starter = full ? w.starter_04 : w.starter_10;
            EXPECT_EQ(r.run(full ? 0x0609B0CE : 0x0609B26A), starter ? 1u : 0u);
            EXPECT_EQ(callees(r.f), starter ? std::vector<uint32_t>{starter} : std::vector<uint32_t>{});
            // Covers the slots that must survive as well as the one used. In the slot 11 row, slot
            // 11 drops to 0 while slot 1 keeps its 2; if no move starts, every listed flag keeps
            // its value.
            for (const auto &s : w.slots)
                EXPECT_EQ(r.slot_of(s.first), starter && s.first == w.cleared ? 0u : s.second)
                    << "slot " << s.first;
            EXPECT_EQ(r.f.get8(A + act::FACING), starter ? w.facing_after : 9u);
        }
    }
}

}  // namespace

namespace {

// The attack reactions' shared tail: the starter in R3 for the actor R14, then R0 = 1 and the frame popped.
TEST(St281Shapeshifter, AttackTail) {
    guest_fixture f{&st281_module};
    f.stub(game::F_0606B0BC, [](sh2_ctx &c) { c.r[0] = 0x55; });
    // Pushed in the order a routine saves them, so PR lies on top and is popped first. The
    // distinct markers show which word ended up in which register.
    for (uint32_t w : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A50010u})
        f.push_arg(w);  // R14, R13, R12, PR
    f.c.r[14] = A;
    // The tail takes the starter's address from R3 and the actor from R14, so code that jumps here
    // has to set both and must already have the four-word frame on the stack.
    f.c.r[3] = game::F_0606B0BC;
    f.c.r[12] = 0;
    f.run_raw(0x0609B03E);
    EXPECT_EQ(callees(f), std::vector<uint32_t>{game::F_0606B0BC});
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(gt_hex(f.c.next), "A5A50010") << "returns through the frame's PR";
    EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
}

}  // namespace

namespace {

// The shapeshifter's control task: the states, the target timer, the pad words, the free.
TEST(St281Shapeshifter, ControlTaskStates) {
    // C is the task's own record and A the actor it controls, reached through the pointer at C +
    // 8. O only has to be a nonzero address for an opponent, since the routines that receive it
    // are stubbed.
    constexpr uint32_t C = 0x060C3000, O = 0x060C5000;
    const uint32_t C5 = game::F_0606C5F0, STEER = game::F_0606C70E, GUARD = game::F_0606CBF8,
                   PICK = st281::F_0609B618, NEAR = game::F_0606EA28, RAND = game::F_0606ECF2,
                   FREE = st281::F_0609B604;
    // A run word of 0 or an actor state of 2 frees the task whatever its own state, and the run
    // word does so even during an event. Otherwise an event freezes the state, the timer and the
    // pad words. In state 16 the steering needs a target, and the last two calls need a nearest
    // opponent.
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t event;
        int16_t timer;
        uint32_t target, random_opponent, nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t timer_after;
        bool pads_cleared;
    } rows[] = {
        {"0 waits", 0, 0, 4, 0, 9, 0, O, O, {}, 0, 9, true},
        {"0 stands", 0, 1, 4, 0, 9, 0, O, O, {C5}, 16, 0, true},
        {"16 counts down", 16, 1, 4, 0, 5, O, O, O, {STEER, NEAR, PICK, GUARD}, 16, 4, true},
        {"16 draws", 16, 1, 4, 0, 0, 0, O, O, {RAND, STEER, NEAR, PICK, GUARD}, 16, 0x423, true},
        {"16 draws nobody", 16, 1, 4, 0, 0, O, 0, 0, {RAND, NEAR}, 16, 0x423, true},
        {"16 without a nearest", 16, 1, 4, 0, 3, O, O, 0, {STEER, NEAR}, 16, 2, true},
        {"48 ends", 48, 1, 4, 0, 0, 0, O, O, {FREE}, 49, 0, true},
        {"49 frees", 49, 1, 4, 0, 0, 0, O, O, {FREE}, 49, 0, true},
        {"other states", 17, 1, 4, 0, 0, 0, O, O, {}, 17, 0, true},
        {"an event holds", 16, 1, 4, 1, 5, O, O, O, {}, 16, 5, false},
        {"48 in an event waits", 48, 1, 4, 1, 5, O, O, O, {}, 48, 5, false},
        {"freed in an event", 16, 1, 0, 1, 5, O, O, O, {FREE}, 49, 5, false},
        {"removed", 16, 2, 4, 0, 5, O, O, O, {FREE}, 49, 5, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        // R4 is spoilt by each of these, so the task has to reload it, with its own record or with
        // the actor, depending on which routine comes next.
        for (uint32_t s : {C5, STEER, GUARD, PICK}) f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // The free tail as the image has it: R12, R13 and R14 popped, then the free.
        f.stub(FREE, [&f](sh2_ctx &c) {
            // The task reaches the free with its three saved registers still on the stack. The
            // stub has to pop them and move R15 up by 12, or the stack and the caller's registers
            // would be wrong on return.
            c.r[12] = f.get32(c.r[15]);
            c.r[13] = f.get32(c.r[15] + 4);
            c.r[14] = f.get32(c.r[15] + 8);
            c.r[15] += 12;
        });
        f.stub(NEAR, [&w](sh2_ctx &c) { c.r[0] = w.nearest; });
        f.stub(RAND, [&w](sh2_ctx &c) { c.r[0] = w.random_opponent; });
        // Consumed only when the timer has reached 0 and a new target is drawn. A timer of 5 just
        // counts down to 4 and makes no draw.
        f.random_script({0x7C23});  // & 0x4FF = 0x423
        f.fill(C, C + 36, 0);
        f.fill(A, A + 440, 0);
        f.put16(C + 0, 1);
        f.put32(C + 8, A);
        f.put16(C + 2, w.state);
        f.put16(C + 24, (uint16_t)w.timer);
        f.put32(C + 12, w.target);
        f.put16(A + 0, w.run);
        f.put16(A + act::STATE, w.actor_state);
        f.put8(k0::STORY_EVENT, w.event);
        // A nonzero pattern in all three pad words separates the paths that clear them from the
        // event and free paths, which leave them alone.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x1234);
        f.c.r[4] = C;
        f.run(0x0609B50C);
        std::vector<uint32_t> got;
        // Calls to this one routine are left out, so the rows need to list only the routines named
        // at the top of the test.
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336) got.push_back(c.addr);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.get16(C + 2), w.state_after);
        EXPECT_EQ((int16_t)f.get16(C + 24), w.timer_after);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(f.get16(A + p), w.pads_cleared ? 0u : 0x1234u) << p;
        for (const call_rec &c : f.calls) {
            if (c.addr == k0::F_06012336) continue;
            // Steering, guard, pick and free work on the task record; the remaining routines get
            // the actor. Mixing up the two pointers would not change the call list, so R4 is
            // checked separately.
            const bool on_task = c.addr == STEER || c.addr == GUARD || c.addr == PICK || c.addr == FREE;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_task ? C : A)) << gt_hex(c.addr);
        }
        // True only for the "0 stands" row, where the task itself puts the actor into action 16
        // with motion mode 2 on its way to state 16.
        if (w.state == 0 && w.actor_state == 1) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        }
    }
}

}  // namespace

namespace {

// The summoner's reaction step (bits 0x01, 0x04, 0x02, 0x08; 0x10 has no routine) and motion step.
TEST(St281SummonerSteps, ReactionAndMotion) {
    const uint32_t B1 = st281::F_0609C3AA, B4 = st281::F_0609C788, B2 = st281::F_0609C56A,
                   B8 = st281::F_0609C702;
    // The same rules as for the shapeshifter, with one routine fewer: checks 0x1F gives four
    // calls, and 0x10 alone gives none. An answer of 1 from 0x04 or 0x02 ends the step, one from
    // 0x01 does not, and 0x100 counts as 0.
    struct row {
        const char *name;
        uint8_t checks, pending;
        uint32_t r0_of, r0;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"a pending reaction runs nothing", 0x1F, 5, 0, 0, {}},
        {"all four, in their order", 0x1F, 0, 0, 0, {B1, B4, B2, B8}},
        {"0x04 answers 1: the step ends", 0x0E, 0, B4, 1, {B4}},
        {"0x04 answers 0x100: goes on", 0x0E, 0, B4, 0x100, {B4, B2, B8}},
        {"0x02 answers 1: 0x08 skipped", 0x0A, 0, B2, 1, {B2}},
        {"0x01 answers 1: goes on", 0x09, 0, B1, 1, {B1, B8}},
        {"bit 0x10 alone: nothing", 0x10, 0, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        for (uint32_t a : {B1, B4, B2, B8})
            f.stub(a, [&w, a](sh2_ctx &c) { c.r[0] = a == w.r0_of ? w.r0 : 0; });
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.pending);
        f.c.r[4] = A;
        f.run(0x0609C938);
        EXPECT_EQ(callees(f), w.calls);
    }
    // The summoner's own modes run from 26 to 29, with 25 and 30 as the neighbours that take the
    // common step. The last row shows that the re-run rule also holds after the common step.
    struct mrow {
        uint8_t mode;
        int8_t rerun;
        uint32_t routine;
        bool reaction;
    } mrows[] = {
        {26, 0, st281::F_0609BD92, false}, {27, 0, st281::F_0609BEA0, false},
        {28, 1, st281::F_0609BF84, true},  {29, 2, st281::F_0609C06C, false},
        {25, 0, game::F_0606943C, false},  {30, 1, game::F_0606943C, true},
    };
    for (const mrow &w : mrows) {
        SCOPED_TRACE(w.mode);
        guest_fixture f{&st281_module};
        for (uint32_t a : {st281::F_0609BD92, st281::F_0609BEA0, st281::F_0609BF84, st281::F_0609C06C,
                           game::F_0606943C, B1})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0; });
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, (uint8_t)w.rerun);
        // Bit 0x01 alone, so a re-run shows as a single call to B1, and its absence as none.
        f.put8(A + act::CHECKS, 0x01);
        f.c.r[4] = A;
        f.run(0x0609C9A6);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.routine));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(calls_to(f, B1).size(), w.reaction ? 1u : 0u);
        // Only a re-run value of 1 is used up and reset to 0; the 2 in the mode 29 row must still
        // be there.
        EXPECT_EQ((int8_t)f.get8(A + act::RERUN), w.rerun == 1 ? 0 : w.rerun);
    }
}

}  // namespace
