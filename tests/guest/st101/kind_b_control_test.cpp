// Fighter kind B's computer control: the cases its state machine shares with the other stages' control
// tasks (stage/control_cases.h), its inner entries, and the attack choice's depth and ground rules.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/module.h"
#include "guest/st101/st101.h"
#include "stage/control_cases.h"

namespace {

namespace cases = stage_control_cases;
// Tests the computer control of fighter kinds B and C. K and KC give the shared control cases a
// module, the task's address and its attack choice, and those cases cover the state machine. The
// tests below enter the tasks part way through, then run kind B's attack choice, first from its
// head and then from inner entries. The choice reads the distance between actor A and opponent O
// and a random draw, and answers by writing A's button words or by marking a command slot as
// completed. Untouched words keep the fill 0x7777, so a row also shows what the choice left alone.
const stage_control K{&st101_module, 0x0609B70Eu, 0x0609B838u};
using cases::A;
using cases::O;
using cases::R;

TEST(St101KindBControl, StartStep) {
    cases::stage_control_StartStep(K);
}
TEST(St101KindBControl, LeavingAndOtherStates) {
    cases::stage_control_LeavingAndOtherStates(K);
}
TEST(St101KindBControl, WorkingFrames) {
    cases::stage_control_WorkingFrames(K);
}

// Fighter kind C's control task: the same state machine with its own attack choice.
const stage_control KC{&st101_module, 0x0609CD62u, 0x0609CE6Cu};
// The cases are the ones kind B runs. KC.choice replaces K.choice, so the two kinds can differ in
// their attacks and still share the rules for states.
TEST(St101KindCControl, StartStep) {
    cases::stage_control_StartStep(KC);
}
TEST(St101KindCControl, LeavingAndOtherStates) {
    cases::stage_control_LeavingAndOtherStates(KC);
}
TEST(St101KindCControl, WorkingFrames) {
    cases::stage_control_WorkingFrames(KC);
}
// State 0's tail: the motion mode at R0 from R3, no speeds, the next state from R4.
TEST(St101KindCControl, WaitingTail) {
    cases::task_rig t(KC);
    // A speed other than zero, so that the 0 expected below proves a store.
    t.f.put32(A + act::VX, 5);
    for (uint32_t r : {14u, 13u, 12u, 0xA5A50001u}) t.f.push_arg(r);
    // R14 is the task and R13 the actor. R0 = 263 is the offset of MOTION and R3 = 2 the mode
    // stored there; R4 = 16 becomes the task's next state.
    t.f.c.r[14] = R, t.f.c.r[13] = A, t.f.c.r[12] = 0, t.f.c.r[4] = 16, t.f.c.r[3] = 2, t.f.c.r[0] = 263;
    t.f.run_raw(0x0609CDD6);
    EXPECT_EQ(gt_hex(t.f.c.next), "A5A50001");
    EXPECT_EQ(t.f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(t.f.get32(A + act::VX), 0u);
    EXPECT_EQ(t.f.get16(R + ctl::STATE), 16u);
    EXPECT_TRUE(t.f.calls.empty());
}

// The inner entries with the task's frame pushed (R14, R13, R12, PR) and its registers.
TEST(St101KindBControl, InnerEntries) {
    // R0 is what the skipped code would have just computed: whether the actor is running for the
    // first two rows, the countdown for the third. The last two members are the task's state and
    // countdown after the run.
    struct row {
        const char *name;
        uint32_t entry, r0;
        uint16_t state_after, countdown_after;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"state 0, the actor not running", 0x0609B782, 0, 0, 9, {}},
        {"state 0, the actor running", 0x0609B782, 1, 16, 0, {game::F_0606C5F0}},
        {"the countdown store", 0x0609B7B2, 5, 16, 4, {game::F_0606EA28, K.choice, game::F_0606CBF8}},
        {"the choice and the guard", 0x0609B7E2, 0, 16, 9, {K.choice, game::F_0606CBF8}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cases::task_rig t(K);
        // State 0 is set up for the row that expects to stay there; the others start from 16.
        t.f.put16(R + ctl::STATE, w.state_after == 0 ? 0 : 16);
        // The countdown starts at 9, so a change shows which path ran. The running actor's path
        // clears it to 0, the countdown store writes R0 - 1, so 5 becomes 4, and the entry at the
        // choice leaves 9 alone.
        t.f.put16(R + 24, 9);
        t.f.put32(R + ctl::TARGET, 0);
        for (uint32_t r : {14u, 13u, 12u, 0xA5A50001u}) t.f.push_arg(r);
        // R12 holds 0, the same value the task's frame registers have in the waiting-tail test
        // above.
        t.f.c.r[14] = R, t.f.c.r[13] = A, t.f.c.r[12] = 0, t.f.c.r[0] = w.r0;
        t.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(t.f.c.next), "A5A50001");
        EXPECT_EQ(t.f.get16(R + ctl::STATE), w.state_after);
        EXPECT_EQ(t.f.get16(R + 24), w.countdown_after);
        std::vector<uint32_t> got;
        for (const call_rec &k : t.f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
    }
}

// The attack choice: a failed success roll, the depth rules, and the first rows of the two ground tables.
TEST(St101KindBChoice, DepthAndGroundRules) {
    // dx and dz are O's offsets from A in 16.16 fixed point, because A's record is zeroed:
    // 0x200000 is 32.0. The gauge belongs to A. The values of held, pressed and changed are the
    // words after the run, and 0x7777 means not written.
    struct row {
        const char *name;
        uint8_t roll;
        int32_t dx, dz;
        int16_t gauge;
        int draw;  // the one draw (-1: none)
        uint16_t held, pressed, changed;
        int slot;  // the completed command slot (-1: none)
    };
    // The second and third rows sit on either side of the gauge limit: 17 leads to a draw and slot
    // 14, while 16 gives up before drawing. The last two differ only in the draw: an odd one holds
    // 0x80 toward O and presses 4, an even one completes slot 20 and writes 4 to the changed word.
    const row rows[] = {
        {"the roll fails: nothing", 0, 0x100000, 0, 0, -1, 0x7777, 0x7777, 0x7777, -1},
        {"far in depth, close: slot 14", 1, 0x100000, 0x200000, 17, 0x10, 0x7777, 0x7777, 0x1000, 14},
        {"far in depth, gauge 16: nothing", 1, 0x100000, 0x200000, 16, -1, 0x7777, 0x7777, 0x7777, -1},
        {"on the ground, odd draw, dx 32.0: hold toward, press 4", 1, 0x200000, 0, 0, 1, 0x80, 4, 0x7777, -1},
        {"on the ground, even draw, dx 32.0: slot 20", 1, 0x200000, 0, 0, 2, 0x7777, 0x7777, 4, 20},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st101_module};
        f.stub_ret(game::F_0606EF58, w.roll);
        // Absolute value in R0. Subtracting from 0u is unsigned, so the lowest negative input
        // wraps back to itself instead of overflowing.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        // A row with -1 scripts no random number, since its path must end before it draws one.
        if (w.draw >= 0) f.random_script({(uint32_t)w.draw});
        f.fill(R, R + 64, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        // The task's pointer to the opponent. With A zeroed, O's X and depth are the distances
        // themselves.
        f.put32(R + 16, O);
        f.put32(O + act::X, (uint32_t)w.dx);
        f.put32(O + act::DEPTH, (uint32_t)w.dz);
        f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
        f.c.r[4] = R;
        f.run(K.choice);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(w.changed));
        // Checks the whole range, so marking the wrong slot fails as well as marking none. Slot 14
        // is the byte at A + 346, and a slot of -1 requires every byte in the range to be 0.
        for (int s = 8; s <= 21; ++s)
            EXPECT_EQ(f.get8(A + 290 + 4 * s), s == w.slot ? 1u : 0u) << "slot " << s;
    }
}

// The attack choice from its head through the rows its inner entries also reach: the store-and-turn
// tail, the direction words in the locals, ground rule 1's draw, the height and two-air rules (A at
// X 0, O at X dx; heights above floors 0). The distances go through the absolute value with R13 = it.
TEST(St101KindBChoice, FromTheHead) {
    // a_h and o_h are the heights of A and O. The floors are at 0 and heights grow downward, so
    // -0x100000 puts an actor 16.0 above its floor. The draws are listed in the order they are
    // used.
    struct row {
        const char *name;
        int32_t dx, dz, a_h, o_h;
        std::vector<uint32_t> draws;
        uint32_t held, pressed, changed;
        int slot;
    };
    constexpr uint32_t K7 = 0x7777;
    // The second row has dx = -100.0. Draw 2 picks the even rows, draw 1 misses the row's command,
    // and the fallback holds 0x60, which is 0x40 toward smaller X with 0x20 for down, and presses
    // 4. In the third row dx is 140.0 and the hit holds 0x90, which is 0x80 toward larger X with
    // 0x10. In the last row O at -32.0 is higher than A at -16.0.
    const row rows[] = {
        {"odd row below 64.0: 0 and 1 through the store-and-turn", 0x3C0000, 0, 0, 0, {1}, 0, 1, K7, -1},
        {"even row below 128.0 missed: D2 toward smaller X", -0x640000, 0, 0, 0, {2, 1}, 0x60, 4, K7, -1},
        {"ground rule 1's own draw hits", 0x8C0000, 0x11, 0, 0, {0x10}, 0x90, K7, K7, -1},
        {"A higher than O: slot 12", 0, 0, -0x100000, 0, {0x10}, 0, K7, K7, 12},
        {"both in the air, O higher: slot 12", 0, 0, -0x100000, -0x200000, {0x10}, 0, K7, K7, 12},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st101_module};
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        // Rows here have one or two draws, and each size needs its own braced list.
        if (w.draws.size() == 1) f.random_script({w.draws[0]});
        if (w.draws.size() == 2) f.random_script({w.draws[0], w.draws[1]});
        f.fill(R, R + 64, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + 16, O);
        f.put32(O + act::X, (uint32_t)w.dx);
        f.put32(O + act::DEPTH, (uint32_t)w.dz);
        f.put32(A + act::HEIGHT, (uint32_t)w.a_h);
        f.put32(O + act::HEIGHT, (uint32_t)w.o_h);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, K7);
        f.c.r[4] = R;
        f.run(K.choice);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(w.changed));
        for (int s = 4; s <= 21; ++s)
            EXPECT_EQ(f.get8(A + 290 + 4 * s), s == w.slot ? 1u : 0u) << "slot " << s;
        // As many numbers must be taken as were scripted, so a path that skips a draw or makes an
        // extra one fails even if the buttons match.
        EXPECT_EQ(f.draws(), (int)w.draws.size());
        // Guards the reads of calls[1]. The success roll comes before the distances, so index 1 is
        // the first use of the absolute value.
        ASSERT_GE(f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(k0::F_0601BBBC));
        // The head keeps the routine's address in R13 and calls through it, so R13 still holds
        // that address at the time of the call.
        EXPECT_EQ(gt_hex(f.calls[1].r[13]), gt_hex(k0::F_0601BBBC));
    }
}

// The attack choice's inner entries, each run on the routine's frame (R8-R14 and PR pushed, two locals
// holding 0x1234 and 0x5678), R14 = A, R11 = O, R12 = dx = 0, R9 = dy = 0, R13 = 1, R8 = 128.0, R10 =
// the facing routine, R3 = the absolute-value routine: what each does from its own address, down to
// the frame's pop. Register 16 stands for T.
TEST(St101KindBChoice, InnerEntries) {
    constexpr uint32_t ABS = k0::F_0601BBBC, TURN = game::F_0606EEFE, K7 = 0x7777;
    // One entry, the registers that differ from the common set, and the expected outcome. A
    // register number of 16 means the T flag. Values such as {12, 0x200000} put dx straight into
    // R12, because the code that works out the distances has already been passed.
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<std::pair<int, uint32_t>> regs;
        // At most one number per row; a draw whose result is already in a register at the entry is
        // given in regs instead.
        std::vector<uint32_t> draws;
        uint8_t facing;
        int16_t gauge;
        // O's height and depth in its record, for the entries that still read them rather than
        // take a distance from a register.
        uint32_t o_height, o_depth;
        uint32_t held, pressed, changed;
        int slot;
        std::vector<uint32_t> calls;  // the absolute value and the facing routine, in order
    };
    // Several rows come in pairs around a limit. A depth of 0x100001 passes the 16.0 test and
    // 0x100000 falls through to the ground rules; a draw of 0x30 hits in depth rule 2 and 0x31
    // misses; R1 = 65 is above R2 = 64, and 64 is not. Facing picks the slot within a pair: 14 or
    // 15, 18 or 19, 8 or 9, the higher number for facing 1. In the last two rows O at height 0 is
    // higher than R4 = 0x10 and draws a press of 4, while O at 0x10 is level and nothing is
    // written.
    const row rows[] = {
        {"the roll's low byte 0: finish", 0x0609B854, {{0, 0x100}}, {}, 0, 0, 0, 0, K7, K7, K7, -1, {}},
        {"T set after the roll: finish", 0x0609B858, {{16, 1}}, {}, 0, 0, 0, 0, K7, K7, K7, -1, {}},
        {"T clear: the three distances, far in depth, no gauge",
         0x0609B858,
         {{16, 0}},
         {},
         0,
         0,
         0,
         0x200000,
         K7,
         K7,
         K7,
         -1,
         {ABS, ABS, ABS}},
        {"depth test, dz just above 16.0: slot 14",
         0x0609B884,
         {{4, 0x100001}},
         {0x10},
         0,
         17,
         0,
         0,
         K7,
         K7,
         0x1000,
         14,
         {ABS}},
        {"depth test, dz 16.0: the even row below 56.0",
         0x0609B884,
         {{4, 0x100000}},
         {2},
         0,
         0,
         0,
         0,
         K7,
         K7,
         4,
         20,
         {}},
        {"depth rule 1 takes the gauge from R2",
         0x0609B898,
         {{1, 16}, {2, 17}},
         {0},
         0,
         0,
         0,
         0,
         K7,
         K7,
         0x1000,
         14,
         {ABS}},
        {"depth rule 1's hit facing left", 0x0609B8B6, {}, {}, 1, 0, 0, 0, K7, K7, 0x1000, 15, {}},
        {"depth rule 2 against R2",
         0x0609B8CA,
         {{2, 0x01000000}, {12, 0x00F00000}},
         {0x20},
         0,
         129,
         0,
         0,
         K7,
         K7,
         0x1000,
         18,
         {ABS}},
        {"depth rule 2's draw, a hit",
         0x0609B8E8,
         {{4, 15}, {0, 0x30}},
         {},
         0,
         0,
         0,
         0,
         K7,
         K7,
         0x1000,
         18,
         {ABS}},
        {"depth rule 2's draw, a miss",
         0x0609B8E8,
         {{4, 15}, {0, 0x31}},
         {},
         0,
         0,
         0,
         0,
         K7,
         K7,
         K7,
         -1,
         {ABS}},
        {"depth rule 2's hit facing left", 0x0609B8FE, {}, {}, 1, 0, 0, 0, K7, K7, 0x1000, 19, {}},
        {"ground rules toward larger X: D stored, odd row below 56.0",
         0x0609B91A,
         {{12, 0x200000}},
         {1},
         0,
         0,
         0,
         0,
         0x80,
         4,
         K7,
         -1,
         {TURN}},
        {"ground rule 1's hit, O at a larger X",
         0x0609B998,
         {{2, 0}, {3, 1}},
         {},
         0,
         0,
         0,
         0,
         0x90,
         K7,
         K7,
         -1,
         {}},
        {"ground rule 1's hit, O at a smaller X",
         0x0609B998,
         {{2, 1}, {3, 0}},
         {},
         0,
         0,
         0,
         0,
         0x50,
         K7,
         K7,
         -1,
         {}},
        {"store R1 at A + R0, 1 after it, turn",
         0x0609B9DC,
         {{0, act::HELD}, {1, 0x55}},
         {},
         0,
         0,
         0,
         0,
         0x55,
         1,
         K7,
         -1,
         {TURN}},
        {"odd row below 128.0 by T clear", 0x0609BA12, {{16, 0}}, {}, 0, 0, 0, 0, 0, 4, K7, -1, {TURN}},
        {"odd rows by T set: below 384.0 hits",
         0x0609BA12,
         {{16, 1}, {12, 0x01000000}},
         {0x10},
         0,
         0,
         0,
         0,
         K7,
         K7,
         4,
         14,
         {ABS}},
        {"odd row below 512.0", 0x0609BA80, {{12, 0x01800000}}, {0}, 0, 65, 0, 0, K7, K7, 0x1000, 16, {ABS}},
        {"R3 at A + R0, then the even row below 64.0",
         0x0609BADC,
         {{0, act::CHANGED}, {3, 4}, {12, 0x003C0000}},
         {},
         0,
         0,
         0,
         0,
         0x20,
         1,
         4,
         -1,
         {TURN}},
        {"turn and finish", 0x0609BB5A, {}, {}, 0, 0, 0, 0, K7, K7, K7, -1, {TURN}},
        {"even row below 256.0's hit facing left", 0x0609BB8A, {}, {}, 1, 0, 0, 0, K7, K7, 1, 15, {}},
        {"even row below 384.0 after its draw",
         0x0609BBBA,
         {{0, 0x20}},
         {},
         0,
         0,
         0,
         0,
         K7,
         K7,
         0x1000,
         8,
         {ABS}},
        {"even row below 512.0, the gauge at A + R0",
         0x0609BBE6,
         {{0, act::GAUGE}, {12, 0x01C00000}},
         {0},
         0,
         65,
         0,
         0,
         K7,
         K7,
         0x1000,
         10,
         {ABS, TURN}},
        {"air rule below 32.0, R1 above R2",
         0x0609BC5C,
         {{1, 65}, {2, 64}},
         {0},
         0,
         0,
         0,
         0,
         K7,
         K7,
         0x1000,
         10,
         {ABS, TURN}},
        {"air rule below 32.0, R1 not above R2: dy below 96.0",
         0x0609BC5C,
         {{1, 64}, {2, 64}},
         {},
         0,
         0,
         0,
         0,
         K7,
         K7,
         1,
         8,
         {}},
        {"the pair (8, 9) by the byte at A + R0",
         0x0609BC8E,
         {{0, act::FACING}},
         {},
         1,
         0,
         0,
         0,
         K7,
         K7,
         1,
         9,
         {}},
        {"height rules, R2 above R3: slot 12",
         0x0609BCC0,
         {{2, 0}, {3, 1}},
         {0},
         0,
         0,
         0,
         0,
         0,
         K7,
         K7,
         12,
         {ABS}},
        {"past the height rules' first row (dx 48.0): the second row from the rules' start",
         0x0609BD24,
         {{12, 0x300000}, {1, 0x500000}, {2, 0x300000}},
         {},
         0,
         0,
         0x10,
         0,
         0x20,
         4,
         K7,
         -1,
         {TURN}},
        {"past the height rules' first row (dy 96.0): the third row's draw hits",
         0x0609BD24,
         {{12, 0x300000}, {9, 0x600000}, {1, 0x500000}, {2, 0x300000}},
         {0},
         0,
         0,
         0x10,
         0,
         K7,
         K7,
         1,
         4,
         {ABS}},
        {"height row for dx and dy above 128.0",
         0x0609BD7C,
         {{12, 0x900000}, {9, 0x900000}},
         {0},
         0,
         0,
         0,
         0,
         K7,
         K7,
         4,
         4,
         {ABS}},
        {"both in the air, O higher than R4",
         0x0609BDB4,
         {{0, act::HEIGHT}, {4, 0x10}, {12, 0x400000}},
         {},
         0,
         0,
         0,
         0,
         0,
         4,
         K7,
         -1,
         {TURN}},
        {"both in the air, O at R4's height",
         0x0609BDB4,
         {{0, act::HEIGHT}, {4, 0x10}, {12, 0x400000}},
         {},
         0,
         0,
         0x10,
         0,
         K7,
         K7,
         K7,
         -1,
         {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st101_module};
        // The same signed absolute value as in the tests above. It has to give real results, since
        // the rules compare what it returns.
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(TURN);
        // Passes on the first number alone, which is enough because no row lists more than one.
        if (!w.draws.empty()) f.random_script({w.draws[0]});
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        f.put32(O + act::HEIGHT, w.o_height);
        f.put32(O + act::DEPTH, w.o_depth);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, K7);
        // Remembered before anything is pushed; the routine must bring R15 back to it.
        const uint32_t top = f.c.r[15];
        // The order matches the routine's own pushes, R14 first and PR last, so its pops take the
        // marker into PR and each value back into its own register.
        for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0xA5A50001u}) f.push_arg(r);
        // Room for the two local words below the pushed registers. Together with the eight pushes
        // the frame is 40 bytes, and an entry that released a different amount would pop the wrong
        // words.
        f.c.r[15] -= 8;
        // Recognisable values in the locals that hold the direction words. No row expects 0x1234
        // or 0x5678, so a rule that used a local before setting it would show up in the held word.
        f.put32(f.c.r[15], 0x1234);
        f.put32(f.c.r[15] + 4, 0x5678);
        // The registers as the routine's head would have left them. R8 is 128.0, one of the
        // distances the rows compare with.
        f.c.r[14] = A, f.c.r[11] = O, f.c.r[12] = 0, f.c.r[9] = 0, f.c.r[13] = 1, f.c.r[8] = 0x00800000;
        f.c.r[10] = TURN, f.c.r[3] = ABS;
        // Has to come after the common values, or R12 = 0 would overwrite the row's own dx. Both
        // arms of the conditional are lvalues, so the assignment goes to T or to the chosen
        // register.
        for (const auto &[n, v] : w.regs) (n == 16 ? f.c.t : f.c.r[n]) = v;
        f.run_raw(w.entry);
        // Reaching the marker shows that the path ran to the routine's end and returned through
        // the pushed PR.
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(f.c.r[15], top);
        // 14 is the number pushed for R14, not the actor's address, so this shows the register was
        // restored.
        EXPECT_EQ(f.c.r[14], 14u);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(w.changed));
        // Starts at slot 4 because the height rules can complete it, as in the rows with dx at
        // 48.0 and at 144.0.
        for (int s = 4; s <= 21; ++s)
            EXPECT_EQ(f.get8(A + 290 + 4 * s), s == w.slot ? 1u : 0u) << "slot " << s;
        std::vector<uint32_t> got;
        // Keeps these two routines in order and ignores other recorded calls. The facing routine
        // appears in rows that end by turning, and the absolute value appears before a draw is
        // compared as well as for distances.
        for (const call_rec &k : f.calls)
            if (k.addr == ABS || k.addr == TURN) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
        // An entry placed after its draw must take no number here, and one placed before it must
        // take exactly the one scripted.
        EXPECT_EQ(f.draws(), (int)w.draws.size());
    }
}

}  // namespace
