// The fighter's computer control: the task's states shared with the other stages' control tasks and its
// entries inside; the decisions' rules by the depth line, the floors, the distances, the gauge and the
// draws, and their entries inside.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"
#include "stage/control_cases.h"

namespace {

// Tests the fighter's computer control in two layers: the task that counts down, steers and
// guards, and the decision routine that writes the pad words and completes command slots. K hands
// both entry addresses to the shared stage cases, which cover the task's states. TaskEntries then
// starts the task part-way in. Decisions and DecisionEntries drive the decision routine through
// decide_rig, where the distances are set exactly and the random draws follow a script, and
// expect() compares the whole result, including what must stay unwritten.
const stage_control K{&st242_module, st242::F_060A2B58, st242::F_060A2C64};

TEST(St242FighterControl, StartStep) {
    stage_control_cases::stage_control_StartStep(K);
}
TEST(St242FighterControl, LeavingAndOtherStates) {
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
}
TEST(St242FighterControl, WorkingFrames) {
    stage_control_cases::stage_control_WorkingFrames(K);
}

// 060A2B88 (the event test, R3 = the event byte) and 060A2BE2 (the countdown) with the task's frame.
TEST(St242FighterControl, TaskEntries) {
    using namespace stage_control_cases;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t event;
        bool cleared;
        int16_t timer_after;
        size_t calls;
    };
    // The third row has the event byte at 1 as well, yet it works: its entry lies past the event
    // test. It also lies past the clearing of the pads, hence `cleared` is false.
    const row rows[] = {
        {"060A2B88, the event mode: nothing", 0x060A2B88, 1, false, 5, 0},
        {"060A2B88: the pads cleared, then state 16", 0x060A2B88, 0, true, 4, 4},
        {"060A2BE2: the countdown, steering, the choice, the guard", 0x060A2BE2, 1, false, 4, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_rig t(K);
        t.f.put16(R + ctl::STATE, 16);
        // Counts down by one in a working frame, from 5 to 4; if the task stops at the event test
        // it stays at 5.
        t.f.put16(R + ctl::RETARGET, 5);
        t.f.put32(R + ctl::TARGET, O);
        t.f.put8(k0::STORY_EVENT, w.event);
        // Three saved registers and then PR, in the order the task pushes them. R14 went first, so
        // it must come back as 0x0A000000.
        for (int i = 0; i < 3; ++i) t.f.push_arg(0x0A000000u + (uint32_t)i);
        t.f.push_arg(0x06001230u);
        t.f.c.r[3] = k0::STORY_EVENT, t.f.c.r[12] = 0, t.f.c.r[13] = A, t.f.c.r[14] = R;
        const uint32_t back = t.f.run_raw(w.entry);
        EXPECT_EQ(t.pads_cleared(), w.cleared);
        EXPECT_EQ((int16_t)t.f.get16(R + ctl::RETARGET), w.timer_after);
        // Has to stop the test on a mismatch, because calls.back() below needs at least one call.
        ASSERT_EQ(t.f.calls.size(), w.calls);
        EXPECT_EQ(gt_hex(t.f.c.r[14]), "0A000000");
        if (w.calls) {
            EXPECT_EQ(gt_hex(t.f.calls.back().addr), gt_hex(game::F_0606CBF8));
            // The last call sees the task's own return address in PR, so the frame was already
            // popped when the guard was entered.
            EXPECT_EQ(gt_hex(t.f.calls.back().pr), "06001230") << "the guard by a tail jump";
        } else {
            EXPECT_EQ(gt_hex(back), "06001230");
        }
    }
}

// NONE fills the pad words beforehand, so a word that still holds it was not written; 0 cannot
// serve, as some rules write 0. X0 is 512.0, which leaves room for an actor on either side. A and
// O are declared after TaskEntries, which takes its own from the headers: moving these lines above
// it could change which records that test uses.
constexpr uint32_t REC = 0x060C3000u, A = 0x060C1000u, O = 0x060C2000u, X0 = 0x02000000u, NONE = 0xEEEEu;
constexpr int32_t M = 0x10000;

struct decide_rig {
    guest_fixture f{&st242_module};
    std::vector<uint32_t> draws;
    size_t drawn = 0;
    decide_rig() {
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.fill(REC, REC + 32, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::OPPONENT, O);
        f.put32(O + act::X, X0);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, NONE);
        // With 1 the decision goes ahead. The last case of Decisions returns 0x100 instead, and
        // then nothing is written.
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(game::F_0606EEFE);
        // The absolute value, used for the distances. Subtracting from an unsigned 0 keeps even
        // 0x80000000 free of signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            // ASSERT leaves only this stub, so the guest routine runs on with R0 as it was. The
            // failure is still recorded, but later mismatches in that case may just follow from
            // it.
            ASSERT_LT(drawn, draws.size()) << "a draw beyond the script";
            c.r[0] = draws[drawn++];
        });
        f.c.r[4] = REC;
    }
};

struct outcome {
    // The three pad words expected afterwards, with NONE for a word that must not be touched.
    uint32_t held, pressed, changed;
    int slot;  // -1 none
    bool turned;
};

void expect(decide_rig &r, const outcome &w) {
    // Draws left over are a failure too. The length of the script thus fixes how many rules were
    // tried, even in a row where nothing is written.
    EXPECT_EQ(r.drawn, r.draws.size()) << "draws used";
    EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
    EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
    EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
    // Goes through all 24 slots, so a second slot completed by mistake shows as well.
    for (int s = 0; s < 24; ++s)
        EXPECT_EQ(r.f.get8(A + act::COMMANDS + 4 * s + 2), s == w.slot ? 1u : 0u) << s;
    size_t turns = 0;
    // The turn must be asked for the actor towards the opponent, in R4 and R5, and at most once in
    // a decision.
    for (const call_rec &c : r.f.calls)
        if (c.addr == game::F_0606EEFE) {
            ++turns;
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.r[5], O);
        }
    EXPECT_EQ(turns, w.turned ? 1u : 0u);
}

TEST(St242FighterControl, Decisions) {
    // The heights: `sh`/`sf` the actor's height and floor, `oh`/`of` the opponent's (16.16).
    struct row {
        const char *name;
        // dx and dz are the actor's place minus the opponent's. Heights grow downwards: -64.0 over
        // a floor of 0 is 64.0 up, and a height equal to its floor means standing.
        int32_t dx, dz, sh, sf, oh, of;
        int16_t gauge;
        uint8_t facing;
        // Results of the random routine in the order it is called. On the same line with both
        // standing, one of them is the parity draw that picks the odd or the even rules; at 144.0
        // the jump's draw comes before it.
        std::vector<uint32_t> draws;
        outcome want;
    };
    // Many rows sit right on a limit: 0x37FFFF is just under 56.0 and 0x380000 is 56.0 itself, and
    // the two give different buttons. At 100.0 the script {1, 1, 0} reads as odd, draw A missed,
    // draw B hit, so slot 14 is completed with 4. Held 0x40 leads to smaller X and 0x80 to larger:
    // the jump from +144.0 holds 0x50, the one from -144.0 holds 0x90. Facing 0 or 1 picks between
    // the slots of a pair, 14 or 15 and 18 or 19.
    const row rows[] = {
        {"other line, gauge 17: slot 14 with 0x1000",
         64 * M,
         16 * M + 1,
         0,
         0,
         0,
         0,
         17,
         0,
         {0x10},
         {NONE, NONE, 0x1000, 14, false}},
        {"other line, gauge 16: no first rule; far mark needs 129",
         64 * M,
         16 * M + 1,
         0,
         0,
         0,
         0,
         16,
         1,
         {},
         {NONE, NONE, NONE, -1, false}},
        {"other line, gauge 129, the first draw wins: slot 15",
         0x0FFFFF,
         16 * M + 1,
         0,
         0,
         0,
         0,
         129,
         1,
         {0},
         {NONE, NONE, 0x1000, 15, false}},
        {"other line, far, gauge 129: slot 19 facing 1",
         200 * M,
         16 * M + 1,
         0,
         0,
         0,
         0,
         129,
         1,
         {0x20},
         {NONE, NONE, 0x1000, 19, false}},
        {"other line, far, facing 0: slot 18",
         200 * M,
         16 * M + 1,
         0,
         0,
         0,
         0,
         129,
         0,
         {0x20},
         {NONE, NONE, 0x1000, 18, false}},
        {"other line, 256.0: nothing",
         256 * M,
         16 * M + 1,
         0,
         0,
         0,
         0,
         129,
         0,
         {},
         {NONE, NONE, NONE, -1, false}},
        {"16.0 in depth is the same line: the jump, held only",
         144 * M,
         16 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         {0x20},
         {0x50, NONE, NONE, -1, false}},
        {"the jump toward larger X", -144 * M, 0, 0, 0, 0, 0, 0, 0, {0x30}, {0x90, NONE, NONE, -1, false}},
        {"the jump missed, odd, then the draws",
         144 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {1, 1, 1, 1, 1},
         {NONE, NONE, NONE, -1, false}},
        {"128.0 is no jump: odd, draw A", 128 * M, 0, 0, 0, 0, 0, 0, 1, {1, 0}, {NONE, NONE, 1, 15, false}},
        {"odd below 56.0: toward with 4", -0x37FFFF, 0, 0, 0, 0, 0, 0, 0, {1}, {0x80, 4, NONE, -1, true}},
        {"odd at 56.0: 0 with 1", 0x380000, 0, 0, 0, 0, 0, 0, 0, {1}, {0, 1, NONE, -1, true}},
        {"odd, 64.0 to 80.0: toward with 1", 72 * M, 0, 0, 0, 0, 0, 0, 0, {1}, {0x40, 1, NONE, -1, true}},
        {"odd, 80.0 to 96.0: 0 with 4", 88 * M, 0, 0, 0, 0, 0, 0, 0, {1}, {0, 4, NONE, -1, true}},
        {"odd, 96.0 to 192.0: draw B", 100 * M, 0, 0, 0, 0, 0, 0, 0, {1, 1, 0}, {NONE, NONE, 4, 14, false}},
        {"odd, 96.0 to 192.0: draw C", 100 * M, 0, 0, 0, 0, 0, 0, 0, {1, 1, 1, 0}, {0x40, 4, NONE, -1, true}},
        {"odd, 192.0 to 256.0: B first", 200 * M, 0, 0, 0, 0, 0, 0, 1, {1, 0}, {NONE, NONE, 4, 15, false}},
        {"odd, 256.0 to 512.0: C only", 300 * M, 0, 0, 0, 0, 0, 0, 0, {1, 0}, {0x40, 4, NONE, -1, true}},
        {"odd, 512.0: no draw", 512 * M, 0, 0, 0, 0, 0, 0, 0, {1}, {NONE, NONE, NONE, -1, false}},
        {"even below 48.0: slot 12 with 1 and the turn",
         0x2FFFFF,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {2, 0},
         {NONE, NONE, 1, 12, true}},
        {"even below 48.0, two misses: 0x20 with 1",
         0x2FFFFF,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {2, 1, 1},
         {0x20, 1, NONE, -1, true}},
        {"even below 128.0: slot 11 with 0 and the turn",
         60 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {2, 0},
         {NONE, NONE, 0, 11, true}},
        {"even, 64.0 to 96.0 after the miss: 0x20 with 4",
         80 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {2, 1},
         {0x20, 4, NONE, -1, true}},
        {"even, 160.0 to 192.0: slot 10 with 4",
         170 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {2, 0},
         {NONE, NONE, 4, 10, true}},
        {"on the floor under an airborne opponent: slot 8",
         0x3FFFFF,
         0,
         0,
         0,
         -0x5FFFFF,
         0,
         0,
         0,
         {},
         {NONE, NONE, 1, 8, true}},
        {"under an airborne opponent, farther: slot 10",
         100 * M,
         0,
         0,
         0,
         -100 * M,
         0,
         0,
         0,
         {},
         {NONE, NONE, 4, 10, true}},
        {"higher, close: slot 12 held 0", 32 * M, 0, -64 * M, 0, 0, 0, 0, 0, {0}, {0, NONE, NONE, 12, false}},
        {"higher, close, a miss: 0x20 with 1",
         32 * M,
         0,
         -64 * M,
         0,
         0,
         0,
         0,
         0,
         {1},
         {0x20, 1, NONE, -1, true}},
        {"higher, 48.0 to 96.0: 0x20 with 4",
         64 * M,
         0,
         -64 * M,
         0,
         0,
         0,
         0,
         0,
         {},
         {0x20, 4, NONE, -1, true}},
        {"higher, near: slot 4 with 1", 100 * M, 0, -100 * M, 0, 0, 0, 0, 0, {0}, {NONE, NONE, 1, 4, false}},
        {"higher past 128.0 both ways: slot 4 with 4",
         0x900000,
         0,
         -0x900000,
         0,
         -1,
         0,
         0,
         0,
         {0},
         {NONE, NONE, 4, 4, false}},
        {"higher at 128.0 exactly: nothing",
         128 * M,
         0,
         -128 * M,
         0,
         0,
         0,
         0,
         0,
         {},
         {NONE, NONE, NONE, -1, false}},
        {"lower in the air, close: slot 12 held 0",
         32 * M,
         0,
         -10 * M,
         0,
         -74 * M,
         0,
         0,
         0,
         {0},
         {0, NONE, NONE, 12, false}},
        {"lower in the air, 80.0 up: 0 with 4",
         32 * M,
         0,
         -10 * M,
         0,
         -94 * M,
         0,
         0,
         0,
         {},
         {0, 4, NONE, -1, true}},
        {"lower, the opponent standing: nothing",
         32 * M,
         0,
         0,
         10 * M,
         -64 * M,
         -64 * M,
         0,
         0,
         {},
         {NONE, NONE, NONE, -1, false}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_rig r;
        // Added as unsigned, so a negative dx wraps to the right place: -144.0 gives 0x02000000 -
        // 0x00900000 = 0x01700000, which is 368.0.
        r.f.put32(A + act::X, X0 + (uint32_t)w.dx);
        // The opponent's depth stays 0 from the fill, so dz is the whole depth distance. 16.0
        // still counts as the same line, one unit more as the other.
        r.f.put32(A + act::DEPTH, (uint32_t)w.dz);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.sh);
        r.f.put32(A + act::FLOOR, (uint32_t)w.sf);
        r.f.put32(O + act::HEIGHT, (uint32_t)w.oh);
        r.f.put32(O + act::FLOOR, (uint32_t)w.of);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.put8(A + act::FACING, w.facing);
        r.draws = w.draws;
        r.f.run(st242::F_060A2C64);
        expect(r, w.want);
    }
    // A fresh rig with no draws scripted: the routine must leave before its first draw, or the
    // stub reports it.
    decide_rig r;
    r.f.stub_ret(game::F_0606EF58, 0x100);
    r.f.run(st242::F_060A2C64);
    expect(r, {NONE, NONE, NONE, -1, false});
}

// The entries inside with the frame and the word L pushed.
TEST(St242FighterControl, DecisionEntries) {
    struct row {
        const char *name;
        // R0 is whatever the entry expects at that point: a field's offset for the entries that
        // store a word, the draw's result for 060A30C8, where 0 is a hit and 3 a miss.
        uint32_t entry, r0;
        int32_t dx, dy;
        outcome want;
    };
    // The script of draws is empty in every row, so an entry that drew again would fail. The rows
    // for 060A2F40 and 060A2CF0 start at the changed word, so no slot flag is expected from them.
    const row rows[] = {
        {"060A2D66: slot 19", 0x060A2D66, 0, 0, 0, {NONE, NONE, 0x1000, 19, false}},
        {"060A2F40: slot 12's changed word and the turn", 0x060A2F40, 338, 0, 0, {NONE, NONE, 1, -1, true}},
        {"060A2FBA: the air rules, the actor higher",
         0x060A2FBA,
         0,
         64 * M,
         64 * M,
         {0x20, 4, NONE, -1, true}},
        {"060A30C8: the last draw hit", 0x060A30C8, 0, 0, 0, {NONE, NONE, 4, 4, false}},
        {"060A30C8: the last draw missed", 0x060A30C8, 3, 0, 0, {NONE, NONE, NONE, -1, false}},
        {"060A2CF0: the changed word from R3", 0x060A2CF0, 422, 0, 0, {NONE, NONE, 0x1000, -1, false}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_rig r;
        // Puts the actor 64.0 above its floor, with the opponent at 0. The air rules entered at
        // 060A2FBA need this to take the branch for the higher actor.
        r.f.put32(A + act::HEIGHT, (uint32_t)(-64 * M));
        // Seven saved registers, R14 first, then PR, then the routine's local word. The order must
        // match what the routine pops at its end, or it would return to the wrong address.
        for (int i = 0; i < 7; ++i) r.f.push_arg(0x0A000000u + (uint32_t)i);
        r.f.push_arg(0x06001230u);
        // The word L, given here as the direction bit for smaller X.
        r.f.push_arg(0x40);
        // The long-lived registers of the routine: R8 is 128.0, R9 and R11 the height and X
        // distances, R10 the turn routine's address, R13 the opponent and R14 the actor. At 64.0
        // for both distances the air rules hold 0x20 and press 4, as in the table's row for 48.0
        // to 96.0.
        r.f.c.r[0] = w.r0, r.f.c.r[3] = 0x1000, r.f.c.r[8] = 0x800000, r.f.c.r[9] = (uint32_t)w.dy;
        r.f.c.r[10] = game::F_0606EEFE, r.f.c.r[11] = (uint32_t)w.dx, r.f.c.r[12] = 1, r.f.c.r[13] = O;
        r.f.c.r[14] = A;
        // Ends at the pushed PR, so the routine left by its normal return.
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), "06001230");
        // All nine words are off the stack again, the local word included.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
        expect(r, w.want);
    }
}

}  // namespace
