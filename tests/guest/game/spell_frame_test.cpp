// The spell-casting kind's per-frame framework under GAME.BIN's map: the check dispatcher (idle turn,
// the five checks in order), the motion dispatcher over the kind's jump table and the reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_types.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;  // the actor
// The body entries start past the first instructions: 2 bytes in for the motion dispatcher, 4 for
// the reaction step. An SH-2 instruction is 2 bytes, so a test entering there must do the work of
// the skipped one or two itself.
constexpr uint32_t CHECKS = 0x0609075A, MOTION = 0x06090812, MOTION_BODY = 0x06090814, REACTION = 0x0609095C,
                   REACTION_BODY = 0x06090960;
// Listed in the order the dispatcher calls them, bits 0, 2, 4, 1, 3, which is not the numeric
// order. IDLE is reached only through the random draw, and IDLE_BLOCK is a global byte that
// suppresses that draw.
constexpr uint32_t BIT0 = 0x0608FFC6, BIT2 = 0x06090458, BIT4 = 0x060906FC, BIT1 = 0x06090178,
                   BIT3 = 0x060903D2, IDLE = 0x0608DA82, RANDOM = 0x06012336, IDLE_BLOCK = 0x0601DD73;
// Table entries are signed byte offsets from BASE, which lies one halfword before the table, not
// from the table's own start.
constexpr uint32_t TABLE = 0x06090834, BASE = 0x06090832, COMMON = 0x0606943C;
constexpr uint32_t ACTION_192 = 0x0606B144, ON_54 = 0x0608D8D2, ON_184 = 0x0608D89E, REACTIONS = 0x06069540;

// A zeroed actor has no pending reaction, no check flags and mode 0, so each test sets only what
// it needs. The routines take the actor in r4.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// The addresses of the recorded calls in order, for comparing whole sequences.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

std::string hexes(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// A pending reaction blocks everything. Otherwise actions 22 and 23 draw first, and a value with
// its low ten bits clear ends the step in the idle turn: 0xFC00 and 0x0400 do, 0x0001 does not.
// The checks then run until one answers, except that bit 0's answer is ignored.
TEST(SpellFrame, CheckDispatcher) {
    struct check_case {
        const char *name;
        // Written to +275, +86, the global idle block and +273. A flag bit of 0 skips its check:
        // with 0x1E the sequence starts at BIT2.
        uint8_t reaction, action, idle_block, flags;
        std::vector<uint32_t> draws;  // the random values, one per draw
        uint8_t stop_at = 0;          // the check (bit) that answers a non-zero low byte; 0: none
        std::vector<uint32_t> want;
        uint32_t pr;  // the return point of the first call
    } cases[] = {
        {"reaction pending: nothing", 3, 22, 0, 0x1F, {}, 0, {}, 0},
        {"walk, low ten bits clear: idle turn only", 0, 22, 0, 0x1F, {0xFC00}, 0, {RANDOM, IDLE}, 0x06090788},
        {"run, 0x0400: idle turn", 0, 23, 0, 0x1F, {0x0400}, 0, {RANDOM, IDLE}, 0x06090788},
        {"walk, a low bit set: all checks",
         0,
         22,
         0,
         0x1F,
         {0x0001},
         0,
         {RANDOM, BIT0, BIT2, BIT4, BIT1, BIT3},
         0x06090788},
        {"idle block set: no draw", 0, 22, 1, 0x1F, {}, 0, {BIT0, BIT2, BIT4, BIT1, BIT3}, 0x060907C4},
        {"action 24: no draw", 0, 24, 0, 0x1F, {}, 0, {BIT0, BIT2, BIT4, BIT1, BIT3}, 0x060907C4},
        {"flags 0, walking: the draw only", 0, 22, 0, 0, {0x0001}, 0, {RANDOM}, 0x06090788},
        {"bit 0's answer does not stop", 0, 1, 0, 0x1F, {}, 0x01, {BIT0, BIT2, BIT4, BIT1, BIT3}, 0x060907C4},
        {"bit 2 answers: stop", 0, 1, 0, 0x1F, {}, 0x04, {BIT0, BIT2}, 0x060907C4},
        {"bit 4 answers: stop", 0, 1, 0, 0x1E, {}, 0x10, {BIT2, BIT4}, 0x060907D0},
        {"bit 1 answers: stop", 0, 1, 0, 0x0A, {}, 0x02, {BIT1}, 0x060907F4},
        {"bit 3 only", 0, 1, 0, 0x08, {}, 0x08, {BIT3}, 0x06090806},
    };
    // Pairs each check with its flag bit, so that one stub body can serve all five and answer only
    // for the bit named by the row.
    const uint32_t checks[][2] = {{BIT0, 0x01}, {BIT2, 0x04}, {BIT4, 0x10}, {BIT1, 0x02}, {BIT3, 0x08}};
    for (const check_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put8(A + 275, k.reaction);
        f.put8(A + 86, k.action);
        f.put8(A + 273, k.flags);
        f.put8(IDLE_BLOCK, k.idle_block);
        // Past the end of the list it returns 0xFFFF, whose low ten bits are set, so a surplus
        // draw cannot start the idle turn and shows up in the call list instead.
        f.stub(RANDOM, [&k, n = size_t(0)](sh2_ctx &c) mutable {
            c.r[0] = n < k.draws.size() ? k.draws[n++] : 0xFFFFu;
        });
        const uint8_t stop = k.stop_at;
        for (const auto &ch : checks) {
            const uint32_t bit = ch[1];
            // A non-answering check leaves a non-zero upper part: only the low byte counts.
            f.stub(ch[0], [bit, stop](sh2_ctx &c) { c.r[0] = bit == stop ? 0x01u : 0x1200u; });
        }
        f.stub(IDLE);
        // Kept from before the run, to compare with the PR seen by the idle turn.
        const uint32_t pr = f.c.pr;
        f.run(CHECKS);
        EXPECT_EQ(hexes(called(f)), hexes(k.want));
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A)) << gt_hex(r.addr);
        // Each call site has its own return address, so this pins which site made the first call
        // and not just its target.
        if (!f.calls.empty()) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(k.pr));
        }
        // The idle turn must be entered with the stack already restored and the caller's PR in
        // place, since it returns directly to the dispatcher's caller.
        if (!k.want.empty() && k.want.back() == IDLE) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(pr)) << "a tail jump with the caller's PR";
            EXPECT_EQ(gt_hex(f.calls.back().r[15]), gt_hex(f.entry.r[15])) << "frame popped at the jump";
        }
        // The dispatcher itself may write no RAM; changes are left to the routines it calls.
        f.expect_ram_only({});
    }
}

// Guards against reading +273 once and keeping it. The first check changes the flags, and the
// later tests must see the new value.
TEST(SpellFrame, CheckDispatcherReadsTheFlagsBeforeEachTest) {
    guest_fixture f(&game_module);
    actor(f);
    f.put8(A + 86, 1);
    f.put8(A + 273, 0x1F);
    f.stub(BIT0, [](sh2_ctx &c) {
        // 0x09 leaves bits 0 and 3. A dispatcher working from the old 0x1F would still call BIT2,
        // BIT4 and BIT1.
        sh2_bus_wr8(A + 273, 0x09);
        c.r[0] = 0;
    });  // leaves bits 0 and 3
    f.stub(BIT2);
    f.stub(BIT4);
    f.stub(BIT1);
    f.stub(BIT3);
    f.run(CHECKS);
    EXPECT_EQ(hexes(called(f)), hexes({BIT0, BIT3}));
}

// The motion stubs: table value, the routine in GAME.BIN and its return point.
const struct stub_case {
    // The offset stored in the jump table. 42 leads to BASE + 42 = 0x0609085C, the place that
    // calls the routine; the call then returns to 0x06090862.
    int16_t value;
    uint32_t routine, ret;
} stub_cases[] = {
    {42, 0x0608DDF8, 0x06090862},  {52, 0x0608DF9C, 0x0609086C},  {62, 0x0608E176, 0x06090876},
    {72, 0x0608E370, 0x06090880},  {82, 0x0608E5B8, 0x0609088A},  {92, 0x0608E902, 0x06090894},
    {102, 0x0608EB94, 0x0609089E}, {112, 0x0608ED54, 0x060908A8}, {122, 0x0608EE24, 0x060908B2},
    {132, 0x0608F11C, 0x060908BC}, {142, 0x0608F37A, 0x060908C6}, {152, 0x0608F5B4, 0x060908D0},
    {162, 0x0608F858, 0x060908DA}, {172, 0x0608FA24, 0x060908E2}, {180, 0x0608FBFC, 0x060908EA},
    {188, 0x0608FDD0, 0x060908F2}, {196, 0x0608DD6C, 0x060908FC}, {206, COMMON, 0x06090906},
};

// Stubs all the motion routines and the check dispatcher, so any wrong turn is recorded as a call.
void motion_fixture(guest_fixture &f) {
    actor(f);
    for (const stub_case &s : stub_cases) f.stub(s.routine);
    f.stub(CHECKS);
    // 40 bytes are 20 halfword entries, modes 26 to 45. The fill gives each a value that matches
    // no stub, so a lookup at the wrong index cannot pass by accident.
    f.fill(TABLE, TABLE + 40, 0xEE);
}

// Runs each table value from the first mode, one in between and the last, which shows that the
// target depends on the entry and not on the mode number.
TEST(SpellFrame, MotionDispatcherTakesTheTablesStub) {
    for (const stub_case &s : stub_cases) {
        for (uint8_t mode : {26, 35, 45}) {
            SCOPED_TRACE(std::to_string(s.value) + " mode " + std::to_string(mode));
            guest_fixture f(&game_module);
            motion_fixture(f);
            // Entries are indexed from mode 26: mode 35 is at byte 18 and mode 45 at byte 38, the
            // last one.
            f.put16(TABLE + 2 * (mode - 26), (uint16_t)s.value);
            f.put8(A + 263, mode);
            f.run(MOTION);
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(s.routine));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(s.ret));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            // The actor must also be in r14 during the call, because the dispatcher still needs it
            // for the request byte after the routine returns.
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(A));
        }
    }
}

// 25 and 46 are the neighbours of the table's range, and 255 would pass a signed comparison as -1.
// These modes must go to the common routine without using the table, whose entries here are only
// fill.
TEST(SpellFrame, MotionDispatcherOutsideTheKindsModes) {
    for (uint8_t mode : {0, 25, 46, 255}) {
        SCOPED_TRACE(mode);
        guest_fixture f(&game_module);
        motion_fixture(f);
        f.put8(A + 263, mode);
        f.run(MOTION);
        EXPECT_EQ(hexes(called(f)), hexes({COMMON}));
        // The same return address as for table value 206, so both ways lead through one call site.
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(0x06090906));
    }
}

// An entry that matches none of the known values must still branch to BASE plus the entry, with
// the stack and PR as they are at that point.
TEST(SpellFrame, MotionDispatcherComputedBranch) {
    guest_fixture f(&game_module);
    motion_fixture(f);
    f.put8(A + 263, 30);
    // Mode 30 is entry 4, byte 8. The halfword must be sign-extended: -16 gives 0x06090822,
    // whereas reading it as 65520 would land far beyond the table.
    f.put16(TABLE + 8, 0xFFF0);  // -16: no stub's value
    f.stub(BASE - 16);
    const uint32_t pr = f.c.pr;
    f.run_raw(MOTION);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(BASE - 16));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(pr));
    // The branch comes after 8 bytes were pushed, two 32-bit registers, and nothing has popped
    // them.
    EXPECT_EQ(gt_hex(f.calls[0].r[15]), gt_hex(f.entry.r[15] - 8)) << "the frame stays pushed";
}

// The request byte is read after the motion step, so the step can raise or withdraw a request.
// Only the value 1 runs the checks again, and it is cleared.
TEST(SpellFrame, MotionDispatcherRerunsTheChecks) {
    struct rerun_case {
        const char *name;
        // The first is the value at +274 before the run, the second the one the motion stub leaves
        // there. The row 1, 0 therefore ends without a rerun.
        uint8_t request, set_by_motion;
        bool rerun;
        uint8_t after;
    } cases[] = {
        {"no request", 0, 0, false, 0},
        {"request 1 before the step", 1, 1, true, 0},
        {"request set by the motion step", 0, 1, true, 0},
        {"request 2 is neither honoured nor cleared", 2, 2, false, 2},
        {"request 1 cleared by the step", 1, 0, false, 0},
    };
    for (const rerun_case &k : cases) {
        for (uint32_t entry : {MOTION, MOTION_BODY}) {
            SCOPED_TRACE(std::string(k.name) + (entry == MOTION ? "" : " (body)"));
            guest_fixture f(&game_module);
            motion_fixture(f);
            // Mode 3 is outside the table, so the step goes to the stubbed common routine, which
            // writes the request.
            f.put8(A + 263, 3);
            f.put8(A + 274, k.request);
            const uint8_t v = k.set_by_motion;
            f.stub(COMMON, [v](sh2_ctx &) { sh2_bus_wr8(A + 274, v); });
            const uint32_t r14 = f.c.r[14];
            // The body entry lies after the instruction that saves r14, so the test pushes it.
            // Without this the exit would pop a wrong r14 and leave the stack off by four.
            if (entry == MOTION_BODY) f.push_arg(r14);
            // Taken after the push, so for the body entry it is 4 below the caller's stack
            // pointer, which explains the top + 4 expected at the end.
            const uint32_t top = f.c.r[15];
            f.run_raw(entry);
            std::vector<uint32_t> want{COMMON};
            if (k.rerun) want.push_back(CHECKS);
            EXPECT_EQ(hexes(called(f)), hexes(want));
            if (k.rerun) {
                // The rerun is an ordinary call with its own return point, not a tail jump.
                EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(0x06090912));
                EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
            }
            EXPECT_EQ(f.get8(A + 274), k.after);
            EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(r14));
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(entry == MOTION ? top : top + 4));
            // Execution must continue at the caller's return address, for both entries.
            EXPECT_EQ(gt_hex(f.c.next), gt_hex(f.entry.pr));
        }
    }
}

// Recovery needs three things together: action 96, 97 or 98, a negative word at +148 and a press
// of 0x04. The reaction is dispatched afterwards in any case, 54 and 184 to the kind's own
// routines and the others to the shared one, which is called even when nothing is pending.
TEST(SpellFrame, ReactionStep) {
    struct reaction_case {
        const char *name;
        uint8_t action;
        // The word at +148. 0x80000000 and 0xFFFFFFFF are the two ends of the negative range and
        // both recover; 0 does not.
        uint32_t accel;
        // Tested as a bit: 0x0005 counts as a press of 0x04, 0x0001 does not.
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> want;
    } cases[] = {
        {"nothing pending", 16, 0, 0, 0, {REACTIONS}},
        {"reaction 54: the kind's own", 16, 0, 0, 54, {ON_54}},
        {"reaction 184: the kind's own", 16, 0, 0, 184, {ON_184}},
        {"reaction 55: the shared ones", 16, 0, 0, 55, {REACTIONS}},
        {"action 97 recovers, then 54", 97, 0xFFFF0000u, 0x0004, 54, {ACTION_192, ON_54}},
        {"action 96 recovers", 96, 0x80000000u, 0x0005, 0, {ACTION_192, REACTIONS}},
        {"action 98 recovers", 98, 0xFFFFFFFFu, 0x0004, 0, {ACTION_192, REACTIONS}},
        {"action 95 does not", 95, 0xFFFF0000u, 0x0004, 0, {REACTIONS}},
        {"action 99 does not", 99, 0xFFFF0000u, 0x0004, 0, {REACTIONS}},
        {"+148 zero does not", 97, 0, 0x0004, 0, {REACTIONS}},
        {"no press of 0x04", 97, 0xFFFF0000u, 0x0001, 0, {REACTIONS}},
    };
    for (const reaction_case &k : cases) {
        for (uint32_t entry : {REACTION, REACTION_BODY}) {
            SCOPED_TRACE(std::string(k.name) + (entry == REACTION ? "" : " (body)"));
            guest_fixture f(&game_module);
            actor(f);
            f.put8(A + 86, k.action);
            f.put32(A + 148, k.accel);
            f.put16(A + 420, k.pressed);
            f.put8(A + 275, k.reaction);
            // The recovery sets action 192; the dispatch then reads +275.
            f.stub(ACTION_192, [](sh2_ctx &) { sh2_bus_wr8(A + 86, 192); });
            f.stub(ON_54);
            f.stub(ON_184);
            f.stub(REACTIONS);
            const uint32_t r14 = f.c.r[14], pr = f.c.pr;
            // The body entry expects what the two skipped instructions leave behind: r14 saved on
            // the stack and 86, the offset of the action byte, in r0.
            if (entry == REACTION_BODY) {
                f.push_arg(r14);
                f.c.r[0] = 86;
            }
            // The caller's stack pointer for either entry; the 4 undoes the push made above.
            const uint32_t top = f.c.r[15] + (entry == REACTION_BODY ? 4 : 0);
            f.run_raw(entry);
            EXPECT_EQ(hexes(called(f)), hexes(k.want));
            // Two expected calls mean that the recovery came first, and unlike the last call it
            // must return into the step.
            if (k.want.size() == 2) {
                EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(0x0609098C));
            }
            // Whatever the row, the last call is the reaction routine. It is entered with r14, the
            // stack pointer and PR already restored, as it returns to the step's caller.
            const call_rec &last = f.calls.back();
            EXPECT_EQ(gt_hex(last.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(last.pr), gt_hex(pr)) << "a tail jump with the caller's PR";
            EXPECT_EQ(gt_hex(last.r[14]), gt_hex(r14));
            EXPECT_EQ(gt_hex(last.r[15]), gt_hex(top));
        }
    }
}

// +275 is 0 at the start and becomes 184 only inside the recovery stub. A step that had read it
// earlier would go to the shared reactions instead of the routine for 184.
TEST(SpellFrame, ReactionReadAfterTheRecovery) {
    guest_fixture f(&game_module);
    actor(f);
    f.put8(A + 86, 97);
    f.put32(A + 148, 0xFFFF0000u);
    f.put16(A + 420, 0x0004);
    f.stub(ACTION_192, [](sh2_ctx &) { sh2_bus_wr8(A + 275, 184); });
    f.stub(ON_184);
    f.stub(REACTIONS);
    f.run_raw(REACTION);
    EXPECT_EQ(hexes(called(f)), hexes({ACTION_192, ON_184}));
}

}  // namespace
