// Character 2's entries inside its control task and attack decision that ST091.BIN's phased control task
// does not name: each runs the routine from that point with the registers and frame the guest has there.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st151/module.h"
#include "harness/guest_fixture.h"

namespace {

// Scratch records kept at least 0x400 bytes apart, so the 440-byte (0x1B8) fills of the actor,
// opponent and target cannot run into one another or into the control record.
constexpr uint32_t REC = 0x060C2000u, A = 0x060C1000u, O = 0x060C1400u, TGT = 0x060C1800u;
constexpr uint32_t NOTE = 0x060C3000u;  // the notice's record
// The two camera edge words are addressed directly, so that task_scene can place the actor between
// them without running any camera code.
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;

// Fixture shared by the tests in this file. The constructor builds the records and replaces
// callees with recording stubs; a row then adds a stack frame and the live registers its entry
// point expects. After the run, called() gives the calls made and restored() proves that the
// epilogue unwound the frame. The order matters: records first, then frame and registers, then the
// row's own changes, because later writes replace earlier ones.
struct entry_rig {
    guest_fixture f{&st151_module};
    entry_rig() {
        f.fill(REC, REC + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::OPPONENT, O);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        // Three distinct non-zero marks for the pad words. A row that expects HELD 0x1111 and
        // PRESSED 0x2222 is therefore asserting that the routine left them alone, while 0 means
        // that it cleared them.
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
        // Stubbed so that a call is recorded with its registers but runs no guest code. A row that
        // needs a particular result from the search F_0606EA28 stubs it again with a return value.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606EEFE, game::F_0606EA28}) f.stub(a);
        // The absolute value has to work for real because distances pass through it: 0xFFF00000 is
        // negative as a signed word and comes back as 0x00100000. A stub without a result would
        // make the near and far tests meaningless.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    }
    // The task's callees outside the entry's own code, the decision among them, and a scene round it:
    // the camera's edges at 16.0 and 36.0, the actor table's entries 1 and 2 the opponent and none.
    void task_scene() {
        // The decision at 0x0609B9A4 is stubbed here although it lies in the same module, so the
        // task rows see that it was called without its pad writes mixing in. DecisionFromItsPoints
        // does not use this scene and runs the decision's real code.
        for (uint32_t a :
             {game::F_0606C8B4, game::F_0606CBF8, game::F_0606ECF2, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, k0::F_060094F4, k0::F_060093FA, 0x0609B9A4u})
            f.stub(a);
        f.stub_ret(k0::F_06009478, 0);
        f.fill(TGT, TGT + 440, 0);
        // Filled with 0xEE instead of zero, so a field that the notice code clears can be told
        // from one it never touched.
        f.fill(NOTE, NOTE + 212, 0xEE);
        f.put32(EDGE_L, 0x01000000);
        f.put32(EDGE_R, 0x02400000);
        f.put32(k0::STORY_ACTORS + 4, O);
        f.put32(k0::STORY_ACTORS + 8, 0);
        // The actor stands between the two edges with the opponent 0x00100000 toward +X. Rows rely
        // on both facts: the opponent is near, and facing 0 looks at it. A row wanting another
        // layout overwrites one X after the scene is built.
        f.put32(A + act::X, 0x01800000);
        f.put32(O + act::X, 0x01900000);
        // No locals here: the task's exits pop PR straight from the top of the stack, so an extra
        // word would shift each restored register.
        frame(0);
        task_registers();
    }
    // The frame of R14 to R8 (marked words) and PR (the sentinel), then `locals` words.
    void frame(int locals) {
        // Pushed from R14 down to R8 and then PR, so PR ends lowest and is popped first, followed
        // by R8 up to R14. Each word carries its register number, for example 0xA000000E for R14,
        // so a register popped from the wrong slot shows up by value.
        for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) f.push_arg(0xA0000000u + r);
        // The sentinel return address ends the run when the routine returns. It is also how a tail
        // call is recognised: a callee entered after the frame is popped sees this value in PR.
        f.push_arg(SH2_SENTINEL_PR);
        // Locals go on last and so lie below PR, at R15. The routine has to drop them before it
        // pops, and restored() fails if the count given here does not match the entry point.
        for (int i = 0; i < locals; ++i) f.push_arg(0);
    }
    // The values the task keeps in registers across its body. An entry in the middle skips the
    // code that loads them, so they must be set before the run or the code would call or read
    // through stray addresses.
    void task_registers() {
        f.c.r[13] = REC, f.c.r[14] = A, f.c.r[12] = 0, f.c.r[8] = 48;
        f.c.r[9] = game::F_0606EA28, f.c.r[10] = k0::STORY_ACTORS, f.c.r[11] = 1;
    }
    // The same for the decision, whose registers have other roles: R13 is the opponent here, not
    // the control record, and R11 holds the address of the turn routine.
    void decision_registers() {
        f.c.r[14] = A, f.c.r[13] = O, f.c.r[8] = 1, f.c.r[9] = 4, f.c.r[11] = game::F_0606EEFE;
    }
    // The calls, the kernel's absolute value and random number aside.
    std::vector<uint32_t> called() const {
        // Helper calls are dropped so that a row lists just the calls that tell one path from
        // another. Random draws are counted separately, through draws().
        std::vector<uint32_t> v;
        for (auto &c : f.calls)
            if (c.addr != k0::F_0601BBBC && c.addr != k0::F_06012336) v.push_back(c.addr);
        return v;
    }
    // Checks the marks that frame() pushed, then the stack pointer. R15 back at GT_STACK_TOP means
    // that the eight saved words and any locals were all taken off, so this holds only for rows
    // that built the full frame.
    void restored() const {
        for (uint32_t r = 8; r <= 14; ++r) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(0xA0000000u + r)) << r;
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
};

// One entry point with the state it needs and what must be true afterwards. The set function runs
// on a fresh rig, so rows do not depend on one another.
struct row {
    const char *name;
    uint32_t addr;
    std::function<void(entry_rig &)> set;
    std::vector<uint32_t> calls;
    uint16_t held, pressed;  // the pad words after
    bool restores;           // R8 to R15 as the frame held them
};

// Runs entries of both routines on the plain rig, without task_scene. The pad words and the list
// of calls together identify the path taken; return points are not compared here, which
// ControlTaskFromItsPoints does for its own rows.
TEST(St151Char2Entries, FromTheirPoints) {
    const row rows[] = {
        {"0609B48E: past three pushes, state 0 starts standing",
         0x0609B48E,
         [](entry_rig &g) {
             // Only the three pushes that come before this point are supplied, as the routine goes
             // on to save the remaining registers itself. Those later words carry no marks, so the
             // row turns the restored() check off.
             for (uint32_t r : {14u, 13u, 12u}) g.f.push_arg(0xA0000000u + r);
             g.f.c.r[13] = REC;
         },
         {game::F_0606C5F0, game::F_0606C612},
         0,
         0,
         false},
        {"0609B4C0: the suppression byte set: nothing",
         0x0609B4C0,
         [](entry_rig &g) {
             g.frame(0);
             g.task_registers();
             // R1 stands in for the byte that the skipped code would have loaded. Non-zero leaves
             // at once, with the pad marks intact and no calls; the next row passes 0 and reaches
             // the start of state 0.
             g.f.c.r[1] = 1;
         },
         {},
         0x1111,
         0x2222,
         true},
        {"0609B4C0: clear: the pad words cleared, state 0 starts",
         0x0609B4C0,
         [](entry_rig &g) {
             g.frame(0);
             g.task_registers();
             g.f.c.r[1] = 0;
         },
         {game::F_0606C5F0, game::F_0606C612},
         0,
         0,
         true},
        {"0609B526: the exit",
         0x0609B526,
         [](entry_rig &g) {
             g.frame(0);
             g.task_registers();
         },
         {},
         0x1111,
         0x2222,
         true},
        {"0609B63A: state 18 looks for an opponent",
         0x0609B63A,
         [](entry_rig &g) {
             g.frame(0);
             g.task_registers();
             g.f.put32(A + act::X, 0x01000000);
             // A search result of 0 means no opponent was found, so the state leaves right after
             // the one call with the pad words untouched.
             g.f.stub_ret(game::F_0606EA28, 0);
         },
         {game::F_0606EA28},
         0x1111,
         0x2222,
         true},
        {"0609BA80: the jump toward +X",
         0x0609BA80,
         [](entry_rig &g) {
             // Both locals are zero, yet HELD comes out as 0x0090, so this path does not take its
             // direction bit from the frame. PRESSED keeps its mark and the turn is not called.
             g.frame(2);
             g.decision_registers();
         },
         {},
         0x0090,
         0x2222,
         true},
        {"0609BADC: T clear: the toward bit with button 4",
         0x0609BADC,
         [](entry_rig &g) {
             g.frame(0);
             // Order matters: the second push lands at R15 and the first one above it. Swapping
             // them would make the entry store 0xA0 where the row expects the toward bit 0x80.
             g.f.push_arg(0x80);  // the toward bit
             g.f.push_arg(0xA0);  // the toward-down bits
             g.decision_registers();
             // The entry begins at a conditional branch, so the T flag is an input just like a
             // register and has to be set explicitly.
             g.f.c.t = 0;
         },
         {game::F_0606EEFE},
         0x0080,
         0x0004,
         true},
        {"0609BC2C: the turn and the exit",
         0x0609BC2C,
         [](entry_rig &g) {
             g.frame(2);
             g.decision_registers();
         },
         {game::F_0606EEFE},
         0x1111,
         0x2222,
         true},
        {"0609BC5C: held 0x20 with button 4",
         0x0609BC5C,
         [](entry_rig &g) {
             g.frame(2);
             g.decision_registers();
         },
         {game::F_0606EEFE},
         0x0020,
         0x0004,
         true},
        {"0609BC8E: button 1 alone",
         0x0609BC8E,
         [](entry_rig &g) {
             g.frame(2);
             g.decision_registers();
         },
         {game::F_0606EEFE},
         0,
         0x0001,
         true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_rig g;
        // The set function builds frame and registers as its row needs them, so nothing may be
        // pushed between this call and the run.
        w.set(g);
        g.f.run_raw(w.addr);
        EXPECT_EQ(g.called(), w.calls);
        EXPECT_EQ(g.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(g.f.get16(A + act::PRESSED), w.pressed);
        if (w.restores) g.restored();
        for (auto &c : g.f.calls)
            if (c.addr == game::F_0606EEFE) {
                // The turn takes the actor in R4 and the opponent in R5. Swapped arguments would
                // leave the list of calls unchanged, so they are checked on their own.
                EXPECT_EQ(c.r[4], A);
                EXPECT_EQ(c.r[5], O);
            }
    }
}

// A call's address and its return point.
using call_at = std::pair<uint32_t, uint32_t>;

// Like row, but compares the return point of each call as well. Two call sites of one routine are
// told apart this way, and a jump that reuses the caller's return address differs from an ordinary
// call.
struct task_row {
    const char *name;
    uint32_t addr;
    std::function<void(entry_rig &)> set;
    std::vector<call_at> calls;  // in order, each with its PR (0: the caller's PR, a tail call)
    std::function<void(entry_rig &)> check;
};

// The control task's entries that ST091.BIN's copy does not name, each from its own point with the
// task's registers (R8 = 48, R9 = the search, R10 = the actor table, R11 = 1, R12 = 0, R13 = the record,
// R14 = the actor) and the eight saved registers on the stack, plus the registers the entry takes.
TEST(St151Char2Entries, ControlTaskFromItsPoints) {
    const uint32_t P = SH2_SENTINEL_PR;
    const task_row rows[] = {
        {"0609B4F2: the other states by R0 (48 frees the record)",
         0x0609B4F2,
         [](entry_rig &g) {
             // Memory says 17 while R0 says 48. Freeing the record proves that the dispatch goes
             // by R0, and the state word ends at 49.
             g.f.put16(REC + ctl::STATE, 17);
             g.f.c.r[0] = 48;
         },
         {{k0::F_060093FA, 0}},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get16(REC + ctl::STATE), 49u);
             EXPECT_EQ(g.f.calls.at(g.f.calls.size() - 1).r[4], REC);
         }},
        {"0609B5C0: state 16's opponent R0 stored, the decision and the guard step",
         0x0609B5C0,
         [](entry_rig &g) { g.f.c.r[0] = O; },
         {{0x0609B9A4u, 0x0609B5CEu}, {game::F_0606CBF8, 0}},
         [](entry_rig &g) { EXPECT_EQ(g.f.get32(REC + ctl::OPPONENT), O); }},
        {"0609B604: state 17 past its countdown steers toward the target",
         0x0609B604,
         [](entry_rig &g) {
             g.f.put32(REC + ctl::TARGET, TGT);
             // A non-zero countdown that must still read 7 afterwards: this entry lies past the
             // code that counts it down or draws a new one.
             g.f.put16(REC + ctl::RETARGET, 7);
             // With no opponent found, the path stops after the search. The decision is missing
             // from the calls, unlike in the row for 0609B5C0, where R0 carries an opponent.
             g.f.stub_ret(game::F_0606EA28, 0);
         },
         {{game::F_0606C8B4, 0x0609B60Eu}, {game::F_0606EA28, 0x0609B612u}},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get16(REC + ctl::RETARGET), 7u);
             EXPECT_EQ(g.f.calls.at(0).r[4], REC);
         }},
        {"0609B6A8: state 18's near opponent R0 opens the fight",
         0x0609B6A8,
         [](entry_rig &g) {
             // Action 64 is the waiting pose. With the opponent 0x00100000 away the fight opens:
             // state 17, action 3 and a first countdown of 256. The next row keeps the same action
             // and changes only the distance.
             g.f.put8(A + act::ACTION, 64);
             g.f.c.r[0] = O;
         },
         {{game::F_0606C5F0, 0x0609B716u},
          {game::F_0606C612, 0x0609B71Cu},
          {game::F_0606EA28, 0x0609B72Cu},
          {k0::F_060094F4, 0x0609B732u},
          {k0::F_06009478, 0x0609B73Eu}},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get16(REC + ctl::STATE), 17u);
             EXPECT_EQ(g.f.get8(A + act::ACTION), 3u);
             EXPECT_EQ(g.f.get16(REC + ctl::RETARGET), 256u);
         }},
        {"0609B6A8: a far opponent leaves the waiting actor waiting",
         0x0609B6A8,
         [](entry_rig &g) {
             g.f.put8(A + act::ACTION, 64);
             // Moves the opponent 0x01000000 from the actor, sixteen times the scene's distance.
             // The opening is not entered, so no call is made.
             g.f.put32(O + act::X, 0x02800000);
             g.f.c.r[0] = O;
         },
         {},
         [](entry_rig &g) { EXPECT_EQ(g.f.get32(REC + ctl::OPPONENT), O); }},
        {"0609B704: the opening resets through R3",
         0x0609B704,
         [](entry_rig &g) {
             g.f.put32(REC + ctl::OPPONENT, O);
             // A different routine from the usual reset F_0606C5F0. It appears in the calls with
             // the same return point, 0609B716, which shows that the call goes through R3 and not
             // to a fixed address.
             g.f.c.r[3] = game::F_0606CCFC;
         },
         {{game::F_0606CCFC, 0x0609B716u},
          {game::F_0606C612, 0x0609B71Cu},
          {game::F_0606EA28, 0x0609B72Cu},
          {k0::F_060094F4, 0x0609B732u},
          {k0::F_06009478, 0x0609B73Eu}},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::FACING), 0u);  // the opponent lies toward +X
             EXPECT_EQ(g.f.get8(A + act::MOTION), 2u);
         }},
        {"0609B744: the notice R13 set up over the actor",
         0x0609B744,
         [](entry_rig &g) {
             g.f.put32(A + act::HEIGHT, 0x00100000);
             // From here on R13 is the notice being set up, no longer the control record. The
             // actor stays in R14 as the source of the position.
             g.f.c.r[13] = NOTE;
         },
         {{game::F_0606CCFC, 0x0609B74Au},
          {game::F_0606CD04, 0x0609B752u},
          {game::F_0606CD3A, 0x0609B75Au},
          {game::F_0606CD5C, 0x0609B762u}},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.calls.at(1).r[4], NOTE + act::ANIM);
             EXPECT_EQ(g.f.get8(NOTE + 91), 60u);
             EXPECT_EQ(g.f.get16(NOTE + 180), 16u);
             EXPECT_EQ(g.f.get32(NOTE + act::X), 0x01800000u);
             // Up is negative, so 72.0 is subtracted: 0x00100000 - 0x00480000 wraps to 0xFFC80000.
             // The unsigned arithmetic in the expected value wraps in the same way.
             EXPECT_EQ(gt_hex(g.f.get32(NOTE + act::HEIGHT)), gt_hex(0x00100000u - 0x00480000u));
             EXPECT_EQ(g.f.get16(NOTE + 164), 0x0100u);
             EXPECT_EQ(g.f.get16(NOTE + 174), 4u);
         }},
        {"0609B782: the notice's position 72.0 up from R3",
         0x0609B782,
         [](entry_rig &g) {
             g.f.c.r[13] = NOTE;
             // The actor's own height is 0 in this row, so the 0x00010000 found in the notice can
             // only have come from R3. Offset 136 must change from 0xEEEEEEEE to 0.
             g.f.c.r[3] = 0x00010000;
         },
         {},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get32(NOTE + act::X), 0x01800000u);
             EXPECT_EQ(g.f.get32(NOTE + act::HEIGHT), 0x00010000u);
             EXPECT_EQ(g.f.get32(NOTE + 136), 0u);
             EXPECT_EQ(g.f.get8(NOTE + act::FACING), 0u);
         }},
        {"0609B7B2: the scale R2 at R13 + R0, the facing and the word +174",
         0x0609B7B2,
         [](entry_rig &g) {
             g.f.c.r[13] = NOTE;
             // R0 is the offset of the scale inside the notice and R2 its value, so 0x0180 lands
             // at +164 in place of the 0x0100 seen in the full setup.
             g.f.c.r[0] = 164;
             g.f.c.r[2] = 0x0180;
         },
         {},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get16(NOTE + 164), 0x0180u);
             EXPECT_EQ(g.f.get8(NOTE + act::FACING), 0u);
             EXPECT_EQ(g.f.get16(NOTE + 174), 4u);
             // Still the fill value: the position is written before this entry point, so entering
             // here must leave it alone.
             EXPECT_EQ(g.f.get32(NOTE + act::X), 0xEEEEEEEEu);
         }},
        {"0609B80E: below half its life the fight turns into the run",
         0x0609B80E,
         [](entry_rig &g) {
             // Half of 4 is 2, and 1 is below it, so the state becomes 32 without a search or a
             // decision.
             g.f.put16(A + act::POINTS, 1);
             g.f.put16(A + act::POINTS_MAX, 4);
         },
         {},
         [](entry_rig &g) { EXPECT_EQ(g.f.get16(REC + ctl::STATE), 32u); }},
        {"0609B80E: at half it fights, the target drawn",
         0x0609B80E,
         [](entry_rig &g) {
             // The boundary case with an odd maximum: 5 halves to 2 in whole numbers, and 2 is not
             // below 2, so the fight goes on. Comparing twice the points with the maximum would
             // give 4 < 5 and the opposite result.
             g.f.put16(A + act::POINTS, 2);
             g.f.put16(A + act::POINTS_MAX, 5);
             g.f.stub_ret(game::F_0606ECF2, 0);
             g.f.random_script({0x1234});
             g.f.stub_ret(game::F_0606EA28, 0);
         },
         {{game::F_0606ECF2, 0x0609B832u}, {game::F_0606EA28, 0x0609B854u}},
         [](entry_rig &g) { EXPECT_EQ(g.f.get16(REC + ctl::RETARGET), 0x1234u & 0x4FFu); }},
        {"0609B854: state 19's opponent R0 stored, the decision and the shared tail",
         0x0609B854,
         [](entry_rig &g) { g.f.c.r[0] = O; },
         {{0x0609B9A4u, 0x0609B860u}, {game::F_0606CBF8, 0}},
         [](entry_rig &g) { EXPECT_EQ(g.f.get32(REC + ctl::OPPONENT), O); }},
        {"0609B858: past the store: +16 left, the decision on R0",
         0x0609B858,
         [](entry_rig &g) { g.f.c.r[0] = O; },
         {{0x0609B9A4u, 0x0609B860u}, {game::F_0606CBF8, 0}},
         [](entry_rig &g) { EXPECT_EQ(g.f.get32(REC + ctl::OPPONENT), O); }},
        {"0609B858: no opponent: nothing",
         0x0609B858,
         [](entry_rig &g) {
             // The rig's constructor stores an opponent, so it has to be removed here for the
             // final check to show that the field stays empty.
             g.f.put32(REC + ctl::OPPONENT, 0);
             g.f.c.r[0] = 0;
         },
         {},
         [](entry_rig &g) { EXPECT_EQ(g.f.get32(REC + ctl::OPPONENT), 0u); }},
        {"0609B884: a standing actor starts its run",
         0x0609B884,
         [](entry_rig &g) {
             // Action 16 is the standing pose, from which the run has to be started: two setup
             // calls, then action 65 with speed 0x00030000, which is 3.0. The next row enters
             // after those calls and supplies its own speed.
             g.f.put8(A + act::ACTION, 16);
             g.f.stub_ret(game::F_0606EA28, 0);
         },
         {{game::F_0606C5F0, 0x0609B890u}, {game::F_0606C612, 0x0609B896u}, {game::F_0606EA28, 0x0609B92Au}},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::ACTION), 65u);
             EXPECT_EQ(g.f.get8(A + act::BOUNDS_OFF), 1u);
             EXPECT_EQ(g.f.get32(A + act::VX), 0x00030000u);
         }},
        {"0609B898: the run's fields with the speed R3",
         0x0609B898,
         [](entry_rig &g) {
             g.f.c.r[3] = 0x00050000;
             g.f.stub_ret(game::F_0606EA28, 0);
         },
         {{game::F_0606EA28, 0x0609B92Au}},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::MOTION), 1u);
             EXPECT_EQ(g.f.get32(A + act::VX), 0x00050000u);
         }},
        {"0609B8B6: beyond the left edge by R4 and R2: the actor leaves, entry 1 credited",
         0x0609B8B6,
         [](entry_rig &g) {
             // The actor's X in memory still lies between the edges, so leaving can only be
             // decided from these two registers. The record then moves to state 48, the one that
             // frees it.
             g.f.c.r[2] = 0xFF800000u;
             g.f.c.r[4] = 0x00700000;
         },
         {},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get16(REC + ctl::STATE), 48u);
             EXPECT_EQ(g.f.get16(A + act::STATE), 2u);
             // Table entry 1 is the opponent and gains 8. Entry 2 is zero in this scene and must
             // be passed over instead of being used as an address.
             EXPECT_EQ(g.f.get16(O + act::SCORE), 8u);
         }},
        {"0609B8CA: the credits from R1, then the table's entry 2",
         0x0609B8CA,
         [](entry_rig &g) {
             g.f.put32(k0::STORY_ACTORS + 8, TGT);
             // R1 replaces the pointer read from entry 1, so the actor gets the first credit and
             // the opponent none. Entry 2 is filled in this time and is read from the table as
             // usual.
             g.f.c.r[1] = A;
         },
         {},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get16(A + act::SCORE), 8u);
             EXPECT_EQ(g.f.get16(TGT + act::SCORE), 8u);
             EXPECT_EQ(g.f.get16(O + act::SCORE), 0u);
         }},
        {"0609B92A: a running actor turns away from the near opponent R0",
         0x0609B92A,
         [](entry_rig &g) {
             g.f.put8(A + act::ACTION, 65);
             // The opponent lies toward +X and facing 0 looks that way, so running away means
             // changing to facing 1.
             g.f.put8(A + act::FACING, 0);
             g.f.c.r[0] = O;
         },
         {},
         [](entry_rig &g) {
             EXPECT_EQ(g.f.get8(A + act::FACING), 1u);
             EXPECT_EQ(g.f.get32(REC + ctl::OPPONENT), O);
         }},
        {"0609B94C: the turn away from R13",
         0x0609B94C,
         [](entry_rig &g) {
             // Places the target on the other side, toward -X, where turning away gives facing 0.
             // Together with the row above, both directions are covered.
             g.f.put32(TGT + act::X, 0x01000000);
             g.f.c.r[13] = TGT;
         },
         {},
         [](entry_rig &g) { EXPECT_EQ(g.f.get8(A + act::FACING), 0u); }},
    };
    for (const task_row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_rig g;
        g.task_scene();
        // Runs after task_scene, so a row's registers and fields replace the scene's defaults.
        w.set(g);
        g.f.run_raw(w.addr);
        std::vector<call_at> got;
        for (auto &c : g.f.calls)
            if (c.addr != k0::F_0601BBBC && c.addr != k0::F_06012336)
                got.push_back({c.addr, c.pr == P ? 0u : c.pr});
        EXPECT_EQ(got, w.calls);
        w.check(g);
        // Applies to tail calls too, since the stubs return to the sentinel and the registers must
        // already be back by then.
        g.restored();
    }
}

// Describes one path through the decision. The number of random draws is checked as well, because
// a path that draws once too often would shift the random sequence for whatever runs next.
struct decision_row {
    const char *name;
    uint32_t addr;
    std::function<void(entry_rig &)> set;
    int draws;
    uint16_t held, pressed;  // the pad words after
};

// The decision's entries that ST091.BIN's copy does not name, with its registers (R8 = 1, R9 = 4, R11 =
// the turn, R12 = dx, R13 = the opponent, R14 = the actor) and the frame with its two locals (the
// toward-down bits 0xA0 at R15, the toward bit 0x80 above); both actors on one floor unless a row says.
TEST(St151Char2Entries, DecisionFromItsPoints) {
    const decision_row rows[] = {
        {"0609B9DC: dy from R3 (100.0 above), the opponent in the air: 0 with button 4", 0x0609B9DC,
         [](entry_rig &g) {
             g.f.put32(O + act::HEIGHT, 0xFFF00000u);  // 16.0 up in memory
             g.f.c.r[0] = 128;
             // Equals -100.0, while the heights in memory differ by just 16.0. The two disagree on
             // purpose, so the result shows which of them the entry uses for dy.
             g.f.c.r[3] = 0xFF9C0000u;
             g.f.c.r[12] = 0x00100000;
         },
         0, 0, 0x0004},
        {"0609B9DC: both on the floor, an odd draw below 32.0: button 1", 0x0609B9DC,
         [](entry_rig &g) {
             g.f.c.r[0] = 128;
             g.f.c.r[3] = 0;
             g.f.c.r[12] = 0x00100000;
             g.f.random_script({1});
         },
         1, 0, 0x0001},
        {"0609BB5A: difficulty 2 passes the row below 64.0", 0x0609BB5A,
         [](entry_rig &g) {
             g.f.put8(k0::DIFFICULTY, 2);
             // A dx of 56.0 is under both the 64.0 and the 80.0 limits. Difficulty 2 takes the
             // first without drawing; the difficulty 1 rows below can fail the first and still
             // pass the second.
             g.f.c.r[12] = 0x00380000;
         },
         0, 0x0020, 0x0004},
        {"0609BB5A: difficulty 1, both draws fail: nothing", 0x0609BB5A,
         [](entry_rig &g) {
             g.f.put8(k0::DIFFICULTY, 1);
             g.f.c.r[12] = 0x00380000;
             g.f.random_script({1, 1});
         },
         2, 0x1111, 0x2222},
        {"0609BB5A: difficulty 1, the second draw passes the row below 80.0", 0x0609BB5A,
         [](entry_rig &g) {
             g.f.put8(k0::DIFFICULTY, 1);
             g.f.c.r[12] = 0x00380000;
             // A draw of 1 fails and 0x10 passes, so the first limit is refused and the second
             // accepted. That changes HELD from 0x0020 to 0x00A0 and uses exactly two draws.
             g.f.random_script({1, 0x10});
         },
         2, 0x00A0, 0x0004},
        {"0609BB5A: difficulty 0 draws nothing", 0x0609BB5A,
         [](entry_rig &g) {
             g.f.put8(k0::DIFFICULTY, 0);
             g.f.c.r[12] = 0x00380000;
         },
         0, 0x1111, 0x2222},
        {"0609BB8A: the difficulty R0 = 2 passes (memory 0)", 0x0609BB8A,
         [](entry_rig &g) {
             g.f.put8(k0::DIFFICULTY, 0);
             // R0 and the difficulty byte disagree, so passing shows that this entry trusts the
             // register. The dx of 72.0 lies between the 64.0 and 80.0 limits.
             g.f.c.r[0] = 2;
             g.f.c.r[12] = 0x00480000;
         },
         0, 0x00A0, 0x0004},
        {"0609BB8A: R0 = 1 draws once", 0x0609BB8A,
         [](entry_rig &g) {
             g.f.put8(k0::DIFFICULTY, 2);
             g.f.c.r[0] = 1;
             g.f.c.r[12] = 0x00480000;
             g.f.random_script({3});
         },
         1, 0x1111, 0x2222},
        {"0609BBBA: T set, the opponent in the air below 32.0 and 96.0: toward-down with button 1",
         0x0609BBBA,
         [](entry_rig &g) {
             g.f.put32(O + act::HEIGHT, 0xFFF00000u);
             // R12 is dx and R10 is dy, both 16.0, and R4 is the limit for dy, here 96.0. Both
             // distances pass, giving toward-down with button 1.
             g.f.c.r[12] = 0x00100000, g.f.c.r[10] = 0x00100000, g.f.c.r[4] = 0x00600000;
             g.f.c.t = 1;
         },
         0, 0x00A0, 0x0001},
        {"0609BBBA: T clear takes the actor as off its floor: nothing", 0x0609BBBA,
         [](entry_rig &g) {
             g.f.put32(O + act::HEIGHT, 0xFFF00000u);
             g.f.c.r[12] = 0x00100000, g.f.c.r[10] = 0x00100000, g.f.c.r[4] = 0x00600000;
             g.f.c.t = 0;
         },
         0, 0x1111, 0x2222},
        {"0609BBBA: dy against R4 (16.0): not below, so 0 with button 4", 0x0609BBBA,
         [](entry_rig &g) {
             g.f.put32(O + act::HEIGHT, 0xFFF00000u);
             // dy equals the limit exactly, 16.0 against 16.0. The comparison is strict, so this
             // counts as not below and falls through to button 4 with no direction held.
             g.f.c.r[12] = 0x00100000, g.f.c.r[10] = 0x00100000, g.f.c.r[4] = 0x00100000;
             g.f.c.t = 1;
         },
         0, 0, 0x0004},
    };
    for (const decision_row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_rig g;
        g.frame(0);
        g.f.push_arg(0x80);  // the toward bit
        g.f.push_arg(0xA0);  // the toward-down bits
        g.decision_registers();
        // Has to follow decision_registers, because rows replace registers such as R12, R10 and R4
        // or the T flag.
        w.set(g);
        g.f.run_raw(w.addr);
        EXPECT_EQ(g.f.draws(), w.draws);
        EXPECT_EQ(g.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(g.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(g.called().size(), w.held == 0x1111 ? 0u : 1u);  // the turn after an outcome
        g.restored();
    }
}

// The second and third characters' zero leaves: R0 = 0 and the return, nothing else.
TEST(St151Char2Entries, ZeroLeaves) {
    for (uint32_t addr : {0x0609B29Cu, 0x0609CA5Cu}) {
        SCOPED_TRACE(gt_hex(addr));
        entry_rig g;
        // A non-zero start value, so the zero afterwards must have been written by the routine.
        g.f.c.r[0] = 0x12345678u;
        EXPECT_EQ(g.f.run(addr), SH2_SENTINEL_PR);
        EXPECT_EQ(g.f.c.r[0], 0u);
        EXPECT_TRUE(g.f.changes().empty());
    }
}

}  // namespace
