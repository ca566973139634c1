// ST013.BIN's first character kind: its input checks, the two dispatches, the reaction step and the
// button-sequence checks.
#include "char_rig.h"
#include "guest/game/game.h"
#include "guest/st013/st013.h"
#include "stage/char_cases.h"
#include "stage/char_checks_cases.h"
#include "stage/char_steps_cases.h"

namespace {

using namespace st013_char;

// Guest addresses of the routines under test. The first four are run directly by their own tests
// and are stubbed in CheckDispatch while it runs CHECKS, so changing an address here affects both
// uses.
constexpr uint32_t GROUND = 0x0609B61E, ATTACK = 0x0609B7CE, BIT3 = 0x0609B944, SEQ = 0x0609B9EE;
constexpr uint32_t CHECKS = 0x0609BB50;

// The ground input keeps the rules of the other stages' characters.
TEST(St013Input, GroundRulesSharedWithTheOtherStages) {
    stage_char K{};
    K.m = &st013_module;
    K.pad = GROUND;
    stage_char_cases::stage_char_StarterByRule(K);
}

// The first two rows differ only in the stance byte: with 0x80 held and byte 187 at 0, stance 0
// starts F_0606AB1C and stance 1 starts F_0606AA84. The last two keep action 21: stance 1 with
// nothing of 0x20 held starts nothing, and stance 0 with 0x20 held starts F_0606AA5C.
TEST(St013Input, GroundWalkAlsoFromAction1) {
    struct {
        const char *name;
        uint16_t held;
        uint8_t action, stance;
        uint32_t starter;
    } rows[] = {
        {"action 1, facing side", 0x80, 1, 0, game::F_0606AB1C},
        {"action 1 in the stance: leaves it", 0x80, 1, 1, game::F_0606AA84},
        {"action 21, stance 1, stance bit released: nothing", 0x80, 21, 1, 0},
        {"action 21, stance 0, stance bit: entered again", 0x20, 21, 0, game::F_0606AA5C},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        // The starters are stubbed so that a call is recorded instead of run. All three are
        // stubbed in each row, so a wrong choice among them shows up as a mismatch in the call
        // list.
        k.stub_all({game::F_0606AB1C, game::F_0606AA84, game::F_0606AA5C});
        k.f.put16(A + 418, r.held);
        k.f.put8(A + 86, r.action);
        k.f.put8(A + 187, 0);
        k.f.put8(A + 272, r.stance);
        k.run(GROUND);
        // Starter 0 turns into an empty list, so a row that expects nothing fails as soon as one
        // stub is called.
        EXPECT_EQ(k.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
    }
}

// The ground input's rules 7 to 10 entered with the action on the stack above the saved R14; the exits
// of the check-bit-3 input that return 1.
TEST(St013Input, InnerEntries) {
    // Nothing is held in these rows, so action and stance alone decide: 22 with stance 0 starts
    // F_0606AA00, 21 with stance 1 starts nothing, and 20 with stance 1 starts F_0606AA84.
    struct {
        uint8_t action, stance;
        uint16_t held;
        uint32_t starter;
    } rows[] = {{22, 0, 0x0000, game::F_0606AA00}, {21, 1, 0x0000, 0}, {20, 1, 0x0000, game::F_0606AA84}};
    for (auto &r : rows) {
        SCOPED_TRACE((int)r.action);
        rig k;
        k.stub_all({game::F_0606AA00, game::F_0606AA84});
        // The action byte in RAM gets a value that matches no row. The expected starter can then
        // come only from the action on the stack, which is what an entry in the middle of the
        // routine has to use.
        k.f.put8(A + 86, 0xEE);
        k.f.put8(A + 272, r.stance);
        k.f.put16(A + 418, r.held);
        const uint32_t saved = k.f.c.r[14];
        // The push order matters: R14 goes first and the action second, so the action lies on top,
        // where the inner entry expects it.
        k.f.push_arg(saved);
        k.f.push_arg(r.action);
        const uint32_t top = k.f.c.r[15];
        k.f.c.r[4] = A;
        k.f.run_raw(0x0609B744);
        EXPECT_EQ(k.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(gt_hex(k.f.c.r[14]), gt_hex(saved));
        // Both four-byte words must be gone on return, hence 8 above the stack pointer taken after
        // the pushes. Together with the R14 check this shows that the inner entry runs the normal
        // epilogue.
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(top + 8));
    }
    for (uint32_t exit : {0x0609B998u, 0x0609B9DCu}) {
        SCOPED_TRACE(gt_hex(exit));
        rig k;
        // This exit is entered with two words still on the stack, so PR is pushed first and a
        // filler word above it. The other exit is run without any pushed words.
        if (exit == 0x0609B9DCu) {
            k.f.push_arg(k.f.c.pr);
            k.f.push_arg(0);
        }
        // R0 is cleared first so that the 1 checked below has to be set by the exit code itself.
        k.f.c.r[0] = 0;
        k.f.run_raw(exit);
        EXPECT_EQ(k.f.c.r[0], 1u);
    }
}

// The rows fix the priority of the flags over the buttons. With action 16 and slots 2 and 3 both
// at 1, slot 2 wins: 0x0609AA5A starts, byte 187 becomes 0, byte 298 is cleared and byte 302 stays
// 1. Action 23 passes over slots 2 and 3, and action 24 also leaves slot 4 alone.
TEST(St013Input, AttackInput) {
    struct {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        uint32_t starter;  // 0: none, R0 = 0
        int facing;        // -1: unchanged
        uint8_t s2_after, s3_after, s4_after;
    } rows[] = {
        {"action 23: only slot 4", 23, 1, 1, 1, 0, 0, 0x0609AA8C, -1, 1, 1, 0},
        {"action 23 without slot 4: the table", 23, 1, 1, 0, 0, 1, game::F_0606AF70, -1, 1, 1, 0},
        {"slot 2 before slot 3", 16, 1, 1, 0, 0, 0, 0x0609AA5A, 0, 0, 1, 0},
        {"slot 3", 16, 0, 1, 1, 0, 0, 0x0609AA5A, 1, 0, 0, 1},
        {"action 24: slot 4 not looked at", 24, 0, 0, 1, 0, 4, game::F_0606AF0C, -1, 0, 0, 1},
        {"slot 4", 16, 0, 0, 1, 0, 0, 0x0609AA8C, -1, 0, 0, 0},
        {"flag 2 is not 1: ignored", 16, 2, 0, 0, 0, 0, 0, -1, 2, 0, 0},
        {"both buttons act as N1", 16, 0, 0, 0, 0, 5, game::F_0606AF70, -1, 0, 0, 0},
        {"forward N1: 163", 16, 0, 0, 0, 0x40, 1, game::F_0606AFA2, -1, 0, 0, 0},
        {"bit 0x20 N1: 170", 16, 0, 0, 0, 0x20, 1, game::F_0606B058, -1, 0, 0, 0},
        {"bit 0x20 with others N4: 168", 16, 0, 0, 0, 0xB0, 4, game::F_0606AFD4, -1, 0, 0, 0},
        {"both horizontal bits: none", 16, 0, 0, 0, 0xC0, 1, 0, -1, 0, 0, 0},
        {"bit 0x10 alone: none", 16, 0, 0, 0, 0x10, 4, 0, -1, 0, 0, 0},
        {"nothing pressed", 16, 0, 0, 0, 0x80, 2, 0, -1, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        // 0x0609AAC6 and F_0606E0E0 are expected by no row here. They are stubbed so that reaching
        // them by mistake gives a wrong call list; Action161EntersItsBox covers the path that does
        // use them.
        k.stub_all({0x0609AA5A, 0x0609AA8C, 0x0609AAC6, game::F_0606AF0C, game::F_0606AF70, game::F_0606AFA2,
                    game::F_0606AFD4, game::F_0606B058, game::F_0606E0E0});
        // A known pattern makes a stray write to the box request visible in the last check of the
        // loop.
        k.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x77);
        k.f.put8(A + 86, r.action);
        k.f.put8(A + 298, r.s2);
        k.f.put8(A + 302, r.s3);
        k.f.put8(A + 306, r.s4);
        k.f.put16(A + 418, r.held);
        k.f.put16(A + 420, r.pressed);
        k.run(ATTACK);
        EXPECT_EQ(k.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.c.r[0], r.starter ? 1u : 0u);
        // -1 means byte 187 must still hold the 0xEE it has before the run, as this test does not
        // write it. Slot 2 sets it to 0 and slot 3 to 1.
        EXPECT_EQ(k.f.get8(A + 187), r.facing < 0 ? 0xEEu : (uint32_t)r.facing);
        // A flag is used up only when its own move starts. A flag that was passed over keeps its
        // value, and so does one holding 2, since only 1 counts as set.
        EXPECT_EQ(k.f.get8(A + 298), r.s2_after);
        EXPECT_EQ(k.f.get8(A + 302), r.s3_after);
        EXPECT_EQ(k.f.get8(A + 306), r.s4_after);
        EXPECT_EQ(k.f.get32(game::BOX_REQUEST + 4), 0x77777777u) << "the box is written only for 161";
    }
}

// The one button case that makes two calls: 0x80 held with 4 pressed starts 0x0609AAC6 and then
// hands the box request to F_0606E0E0. The three slot flags are zeroed because a set flag would be
// taken before the buttons.
TEST(St013Input, Action161EntersItsBox) {
    rig k;
    k.stub_all({0x0609AAC6, game::F_0606E0E0});
    // The filled range is four bytes longer than the record's end. Bytes 0 to 3 and 24 to 27 must
    // keep 0x77, so the comparison proves that exactly bytes 4 to 23 are written.
    k.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 28, 0x77);
    k.f.put8(A + 86, 16);
    k.f.put8(A + 298, 0);
    k.f.put8(A + 302, 0);
    k.f.put8(A + 306, 0);
    k.f.put16(A + 418, 0x80);
    k.f.put16(A + 420, 4);
    k.run(ATTACK);
    // ASSERT rather than EXPECT, because the lines below index the second call and would read past
    // the list if it were absent.
    ASSERT_EQ(k.called(), (std::vector<uint32_t>{0x0609AAC6, game::F_0606E0E0}));
    EXPECT_EQ(gt_hex(k.f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(k.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    EXPECT_EQ(
        k.f.get_bytes(game::BOX_REQUEST, 28),
        (std::vector<uint8_t>{0x77, 0x77, 0x77, 0x77, 0xB8, 26, 0, 8, 0xFF, 0xD0, 0,    0,    0,    32,
                              0,    8,    0,    8,    0,    32, 0, 0, 0,    0,    0x77, 0x77, 0x77, 0x77}));
    EXPECT_EQ(k.f.c.r[0], 1u);
}

// Held 0x0002 goes before 0x0020, and button 1 before button 4: 0x0020 with 5 pressed starts
// F_0606B100, with 4 alone F_0606B0DE. The last two rows set all bits except the tested ones:
// 0xFFDD lacks 0x0002 and 0x0020, 0xFFFA lacks 1 and 4.
TEST(St013Input, CheckBit3Input) {
    struct {
        uint16_t held, pressed;
        uint32_t starter;
    } rows[] = {{0x0002, 5, game::F_0606AED8},
                {0x0020, 5, game::F_0606B100},
                {0x0020, 4, game::F_0606B0DE},
                {0x0000, 4, game::F_0606B0BC},
                {0xFFDD, 0, 0},
                {0x0020, 0xFFFA, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "held " << r.held << " pressed " << r.pressed);
        rig k;
        k.stub_all({game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC});
        k.f.put16(A + 418, r.held);
        k.f.put16(A + 420, r.pressed);
        k.run(BIT3);
        EXPECT_EQ(k.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.c.r[0], r.starter ? 1u : 0u);
        // With the starters stubbed, the check itself must leave RAM unchanged; its only results
        // are the call and R0.
        k.f.expect_ram_only({});
    }
}

TEST(St013Input, SequenceMoves) {
    struct {
        const char *name;
        uint8_t s1, s8, s10, s14, s15;
        uint16_t changed;
        uint32_t starter;  // 0: none
        int facing;
        uint32_t cleared;  // the flag's offset, 0: none
        uint32_t r0;
    } rows[] = {
        {"slot 1 without a button", 1, 1, 1, 1, 1, 0, game::F_0606C55E, -1, 294, 1},
        {"slot 8 with C1 and C4: C1", 0, 1, 1, 0, 0, 5, 0x0609AB42, -1, 322, 1},
        {"slot 8 with C4", 0, 1, 0, 0, 0, 4, 0x0609ABD4, -1, 322, 1},
        {"slot 10 with C1", 0, 0, 1, 0, 0, 1, 0x0609AC1E, -1, 330, 1},
        {"slot 8 without a button: slot 10 with C4", 0, 1, 1, 0, 0, 4, 0x0609ABD4, -1, 322, 1},
        {"slot 10 with C4", 0, 0, 1, 0, 0, 4, 0x0609AC52, -1, 330, 1},
        {"slots 14 and 15 with C1: 14", 0, 0, 0, 1, 1, 1, 0x0609AC86, 0, 346, 1},
        {"slot 15 with C4", 0, 0, 0, 0, 1, 4, 0x0609ACB4, 1, 350, 1},
        {"slot 15 with C1", 0, 0, 0, 2, 1, 1, 0x0609AC86, 1, 350, 1},
        {"C1000: slot 14 by 221", 0, 0, 0, 1, 1, 0x1000, 0x0609AD18, 0, 346, 1},
        {"C1000: slot 15 by 221", 0, 0, 0, 0, 1, 0x1000, 0x0609AD18, 1, 350, 1},
        {"C1000 without a flag", 0, 2, 2, 2, 2, 0x1000, 0, -1, 0, 0},
        {"flags without buttons", 0, 1, 1, 1, 1, 0x0002, 0, -1, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        k.stub_all({game::F_0606C55E, 0x0609AB42, 0x0609ABD4, 0x0609AC1E, 0x0609AC52, 0x0609AC86, 0x0609ACB4,
                    0x0609AD18});
        // A slot's flag lies at 290 + 4 * slot: slot 1 at 294, slot 8 at 322, slot 15 at 350. The
        // buttons for this check come from the word at 422, not from the one at 420 that the
        // attack input reads.
        k.f.put8(A + 294, r.s1);
        k.f.put8(A + 322, r.s8);
        k.f.put8(A + 330, r.s10);
        k.f.put8(A + 346, r.s14);
        k.f.put8(A + 350, r.s15);
        k.f.put16(A + 422, r.changed);
        k.run(SEQ);
        EXPECT_EQ(k.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.c.r[0], r.r0);
        EXPECT_EQ(k.f.get8(A + 187), r.facing < 0 ? 0xEEu : (uint32_t)r.facing);
        const uint8_t before[] = {r.s1, r.s8, r.s10, r.s14, r.s15};
        const uint32_t offs[] = {294, 322, 330, 346, 350};
        for (int i = 0; i < 5; ++i) {
            // Only the flag of the started move is cleared. With slots 14 and 15 both set and C1,
            // byte 346 becomes 0 and byte 350 stays 1. A cleared value of 0 matches none of the
            // offsets, so all five must be unchanged.
            EXPECT_EQ(k.f.get8(A + offs[i]), offs[i] == r.cleared ? 0u : before[i]) << offs[i];
        }
    }
}

// Each low bit of byte 273 enables one check, but they run in the order 0, 2, 1, 3. A non-zero
// result from the sequence or attack check ends the run: bits 0x0A with an attack result of 1 call
// ATTACK and skip BIT3. A non-zero byte 275 suppresses them all.
TEST(St013Input, CheckDispatch) {
    struct {
        const char *name;
        uint8_t reaction, bits;
        uint32_t r0_seq, r0_attack;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"pending reaction: none", 1, 0x0F, 0, 0, {}},
        {"order 0, 2, 1, 3", 0, 0x0F, 0, 0, {GROUND, SEQ, ATTACK, BIT3}},
        {"sequence move started: stop", 0, 0x0F, 1, 0, {GROUND, SEQ}},
        {"only the low byte counts", 0, 0x0F, 0x100, 0, {GROUND, SEQ, ATTACK, BIT3}},
        {"attack started: no bit 3", 0, 0x0A, 0, 1, {ATTACK}},
        {"bit 4 alone: none", 0, 0x10, 0, 0, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        // The ground check reports 1 in each row and the sequence check is still expected after
        // it, so its result must not stop the dispatch. The 0x100 row does the same for a sequence
        // result whose low byte is 0.
        k.f.stub_ret(GROUND, 1);
        k.f.stub_ret(SEQ, r.r0_seq);
        k.f.stub_ret(ATTACK, r.r0_attack);
        k.f.stub(BIT3);
        k.f.put8(A + 275, r.reaction);
        k.f.put8(A + 273, r.bits);
        k.run(CHECKS);
        EXPECT_EQ(k.called(), r.calls);
    }
}

// The motion dispatch and the reaction step are shared with ST252.BIN (stage/char_steps_cases.h).
const stage_char_steps STEPS{&st013_module, 0, {0x0609BBBAu, 0x0609BBE6u, 0x0609BC2Cu, 0x0609BC5Cu}};

TEST(St013Input, MotionDispatch) {
    stage_char_steps_cases::MotionDispatch(STEPS);
    stage_char_steps_cases::MotionInner(STEPS);
}

TEST(St013Input, ReactionStep) {
    stage_char_steps_cases::ReactionStep(STEPS);
    stage_char_steps_cases::ReactionInner(STEPS);
}

// The command recognisers, the input of check bit 3 and the sequence-move input are shared with ST252.BIN
// as well (stage/char_checks_cases.h).
TEST(St013Input, SharedChecks) {
    stage_char_checks_cases::CommandInput(STEPS);
    stage_char_checks_cases::AirCheck(STEPS);
    stage_char_checks_cases::CommandCheck(STEPS);
    stage_char_checks_cases::CommandCheckInner(STEPS);
    stage_char_checks_cases::GroundCheck(STEPS);
    stage_char_checks_cases::GroundCheckInner(STEPS);
}

TEST(St013Input, ButtonSequences) {
    rig k;
    k.stub_all({game::F_0606CE6E, game::F_0606925C});
    k.run(0x0609B5D0);
    // Tables and slots are parallel lists: the table at index i is searched for the slot at index
    // i. Keep both in the order of the calls.
    const uint32_t tables[] = {0x06092C50, 0x06092CEC, 0x06092CFE, 0x06092D52,
                               0x06092D82, 0x06092E96, 0x06092EAE};
    const uint32_t slots[] = {8, 10, 11, 12, 13, 14, 15};
    // One call to F_0606CE6E plus one per table. It must hold before the loop reads calls[i + 1],
    // where the offset of 1 skips that first call.
    ASSERT_EQ(k.f.calls.size(), 8u);
    EXPECT_EQ(k.f.calls[0].addr, game::F_0606CE6E);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(k.f.calls[i + 1].addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(k.f.calls[i + 1].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.f.calls[i + 1].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(k.f.calls[i + 1].r[6], slots[i]);
    }
    k.f.expect_ram_only({});
}

}  // namespace
