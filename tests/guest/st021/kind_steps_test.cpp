// The per-frame hooks of the first two stage kinds: their dispatchers of the input checks, their motion
// steps and their reaction steps. Both kinds follow the same dispatch rules, so one table runs over both.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "kind_rig.h"
#include "stage/kind_b_hooks_cases.h"

namespace {

// Checks how the per-frame hooks choose and order their calls, with the routines behind them
// stubbed. The dispatcher reads the reaction byte at +275 and the check flags at +273 and runs the
// input checks these allow. The motion step picks a routine from the mode at +263 and afterwards
// runs the dispatcher a second time if +274 asks for it. The reaction step passes control on to a
// reaction routine. Stubs also play the part of routines that change the record or spoil R4 in
// mid-run, so the hooks must reread the flags and reload the actor.
constexpr uint32_t A = KIND_ACTOR;

// The addresses that differ between the kinds, so that the same rows can run over each. The
// position in checks is the running order, which is not the order of the flag bits: command moves
// on bit 0x04 come before ground attacks on bit 0x02.
struct kind_hooks {
    const char *name;
    uint32_t dispatcher, motion;
    uint32_t checks[4];                           // by flag bit 0x01, 0x04, 0x02, 0x08: the order they run in
    std::vector<std::pair<int, uint32_t>> modes;  // the kind's own motion routines
};
// Kind A has four motion routines of its own and kind B two; the motion test relies on that
// difference.
const kind_hooks KINDS[] = {
    {"kind A",
     0x0609DA54,
     0x0609DAAE,
     {0x0609D522, 0x0609D8F2, 0x0609D6D2, 0x0609D848},
     {{26, 0x0609CC58}, {27, 0x0609CD70}, {28, 0x0609CDD4}, {29, 0x0609D05C}}},
    {"kind B",
     0x0609E8B0,
     0x0609E90E,
     {0x0609E5FE, 0x0609E858, 0x0609E6FA, 0x0609E7E6},
     {{26, 0x0609E110}, {27, 0x0609E3DA}}},
};

// The movement check's result is ignored, so attacks may still start in the same frame. A nonzero
// low byte from the command or ground check ends the run.
TEST(St021KindSteps, DispatcherRunsTheFlaggedChecksInOrder) {
    struct {
        const char *name;
        uint8_t reaction, checks;
        // Only the low byte of R0 is tested: 0x100 and 0x200 both count as nothing started, and
        // the run goes on.
        uint32_t results[4];        // R0 of each check, in running order
        // Lets a check change the flags during the run. Starting at 0x0F and clearing 0x0C leaves
        // 0x03, so of the later checks only the ground one on bit 0x02 is called; a dispatcher
        // working from an early copy would run all four.
        uint8_t clear_after_first;  // flag bits the movement check clears
        std::vector<int> ran;       // indices into the kind's checks
    } rows[] = {
        {"a pending reaction runs nothing", 0x40, 0x0F, {0, 0, 0, 0}, 0, {}},
        {"reaction 184 pending too", 184, 0x0F, {0, 0, 0, 0}, 0, {}},
        {"all four, none starts", 0, 0x0F, {0, 0, 0, 0}, 0, {0, 1, 2, 3}},
        {"a move started by the movement check goes on", 0, 0x0F, {1, 0, 0, 0}, 0, {0, 1, 2, 3}},
        {"a command move stops the run", 0, 0x0F, {0, 1, 0, 0}, 0, {0, 1}},
        {"only the low byte counts", 0, 0x0F, {0, 0x100, 0x200, 0}, 0, {0, 1, 2, 3}},
        {"a ground attack stops the run", 0, 0x0F, {0, 0, 1, 0}, 0, {0, 1, 2}},
        {"the second attack is last", 0, 0x0F, {0, 0, 0, 1}, 0, {0, 1, 2, 3}},
        {"the flags are read before each test", 0, 0x0F, {0, 0, 0, 0}, 0x0C, {0, 2}},
        {"bits 4 to 7 select nothing", 0, 0xF0, {0, 0, 0, 0}, 0, {}},
        {"ground and second only", 0, 0x0A, {0, 0, 0, 0}, 0, {2, 3}},
    };
    for (const kind_hooks &k : KINDS) {
        for (auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            kind_rig g;
            g.f.put8(A + 275, r.reaction);
            g.f.put8(A + 273, r.checks);
            for (int i = 0; i < 4; ++i) {
                const uint32_t res = r.results[i];
                const uint8_t clear = i == 0 ? r.clear_after_first : 0;
                g.f.stub(k.checks[i], [&g, res, clear](sh2_ctx &c) {
                    if (clear) g.f.put8(A + 273, g.f.get8(A + 273) & ~clear);
                    c.r[0] = res;
                    c.r[4] = 0;  // a callee may leave anything in R4
                });
            }
            g.run(k.dispatcher);
            std::vector<uint32_t> want;
            for (int i : r.ran) want.push_back(k.checks[i]);
            EXPECT_EQ(g.called(), want);
            for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
            // +273 is allowed because the first check's stub may write it. The dispatcher itself
            // should leave no trace in memory.
            g.f.expect_ram_only({{A + 273, A + 274}});
        }
    }
}

// The request at +274 is read after the motion routine has returned, so a routine can ask for a
// second dispatch within the same frame.
TEST(St021KindSteps, MotionStepByModeThenTheAskedForRerun) {
    for (const kind_hooks &k : KINDS) {
        std::vector<std::pair<int, uint32_t>> modes = k.modes;
        // Modes outside the kind's own list go to the shared routine in GAME.BIN. The values next
        // to the kind's own range, 25 and 30, and the largest byte check its limits.
        for (int m : {0, 2, 19, 25, 30, 255}) modes.push_back({m, game::F_0606943C});
        // Kind B has nothing of its own for modes 28 and 29, so for it they join the shared ones.
        if (k.modes.size() == 2)
            modes.push_back({28, game::F_0606943C}), modes.push_back({29, game::F_0606943C});
        for (auto [mode, routine] : modes) {
            // Only 1 is a request. It is set back to 0 when served, while 2 causes no dispatch and
            // stays in the field.
            for (int rerun : {0, 1, 2}) {
                SCOPED_TRACE(std::string(k.name) + " mode " + std::to_string(mode) + " re-run " +
                             std::to_string(rerun));
                kind_rig g;
                g.f.put8(A + 263, mode);
                g.f.put8(A + 274, 0);
                // The motion routine is the one that asks for the second dispatch.
                g.f.stub(routine, [&g, rerun](sh2_ctx &c) {
                    g.f.put8(A + 274, rerun);
                    c.r[4] = 0;
                });
                g.f.stub(k.dispatcher);
                g.run(k.motion);
                std::vector<uint32_t> want{routine};
                if (rerun == 1) want.push_back(k.dispatcher);
                EXPECT_EQ(g.called(), want);
                for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
                EXPECT_EQ(g.f.get8(A + 274), rerun == 1 ? 0u : (uint32_t)rerun);
            }
        }
    }
}

// Joins the two hooks that the tests above examine apart: only the motion routine and the movement
// check are stubbed.
TEST(St021KindSteps, SecondDispatchHonoursAPendingReaction) {
    // The re-run reaches the real dispatcher, which starts nothing while a reaction is pending.
    for (const kind_hooks &k : KINDS) {
        for (uint8_t reaction : {0, 0x21}) {
            SCOPED_TRACE(std::string(k.name) + (reaction ? ": reaction pending" : ": no reaction"));
            kind_rig g;
            g.f.put8(A + 263, 3);
            g.f.put8(A + 274, 1);
            // A pending reaction holds back the check but not the request: +274 is expected to be
            // 0 in both cases, so the request does not wait for a later frame.
            g.f.put8(A + 275, reaction);
            g.f.put8(A + 273, 0x01);
            g.stubs({game::F_0606943C, k.checks[0]});
            g.run(k.motion);
            std::vector<uint32_t> want{game::F_0606943C};
            if (!reaction) want.push_back(k.checks[0]);
            EXPECT_EQ(g.called(), want);
            EXPECT_EQ(g.f.get8(A + 274), 0u);
        }
    }
}

TEST(St021KindSteps, KindAMotionStepInnerEntries) {
    // 0609DAF0 calls the routine in R3, 0609DAD0 only tests the re-run flag; both pop the step's frame.
    for (uint32_t entry : {0x0609DAF0u, 0x0609DAD0u}) {
        SCOPED_TRACE(gt_hex(entry));
        kind_rig g;
        g.f.put8(A + 274, 1);
        g.stubs({game::F_0606AA00, 0x0609DA54});
        const uint32_t pr = g.f.c.pr, r14 = g.f.c.r[14];
        // Rebuilds the frame that the step's beginning would have saved, with PR on top because it
        // is popped first.
        g.f.push_arg(r14);
        g.f.push_arg(pr);
        g.f.c.r[14] = A;
        g.f.c.r[3] = game::F_0606AA00;
        // PR and R4 are spoiled on purpose. The right return address can then come only from the
        // stack, and the actor only from R14.
        g.f.c.pr = 0;
        g.f.c.r[4] = 0;
        g.f.run_raw(entry);
        std::vector<uint32_t> want;
        if (entry == 0x0609DAF0) want.push_back(game::F_0606AA00);
        want.push_back(0x0609DA54);
        EXPECT_EQ(g.called(), want);
        for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.c.pr), gt_hex(pr));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(r14));
        EXPECT_EQ(g.f.get8(A + 274), 0u);
    }
}

// Two decisions follow each other. The action 192 setter is called when the action is 96 to 98,
// the acceleration at +148 is negative and bit 0x0004 is newly pressed. After that, whether or not
// it was called, the reaction byte picks the final jump: 184 goes to the kind's own setter and
// other values to the game's routine.
TEST(St021KindSteps, KindAReactionStep) {
    struct {
        const char *name;
        uint8_t action, reaction;
        // Read as signed: 0x80000000 and 0xFFFFFFFF are the far and near ends of the negative
        // range and both pass, while 0 does not.
        uint32_t ax;
        uint16_t held, pressed;
        bool to_192;
    } rows[] = {
        {"action 96, falling, pressed", 96, 0, 0xFFFF0000, 0, 0x0004, true},
        {"action 97", 97, 0x20, 0x80000000, 0, 0x0004, true},
        {"action 98 with other buttons", 98, 0, 0xFFFFFFFF, 0, 0xFFFF, true},
        {"action 95", 95, 0, 0xFFFF0000, 0, 0x0004, false},
        {"action 99", 99, 0, 0xFFFF0000, 0, 0x0004, false},
        {"acceleration 0", 96, 0, 0, 0, 0x0004, false},
        {"acceleration positive", 96, 0, 0x00010000, 0, 0x0004, false},
        {"held, not newly pressed", 96, 0, 0xFFFF0000, 0x0004, 0x0001, false},
        {"reaction 184 to the kind's setter", 16, 184, 0, 0, 0, false},
        {"reaction 184 after action 192", 97, 184, 0xFFFF0000, 0, 0x0004, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 275, r.reaction);
        g.f.put32(A + 148, r.ax);
        g.f.put16(A + 418, r.held);
        g.f.put16(A + 420, r.pressed);
        g.f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0; });
        g.stubs({game::F_06069540, 0x0609CA12});
        g.run(0x0609DB18);
        std::vector<uint32_t> want;
        if (r.to_192) want.push_back(game::F_0606B144);
        // This call comes in every row, so a row with to_192 has two calls. The first stub clears
        // R4, and the jump must still carry the actor.
        want.push_back(r.reaction == 184 ? 0x0609CA12 : game::F_06069540);
        EXPECT_EQ(g.called(), want);
        for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));  // a tail call
    }
}

// The values show the sign extension: 0x90 becomes 0xFFFFFF90, and a result of 0x1FF keeps only
// 0xFF and becomes 0xFFFFFFFF. With flags 0x81 the movement check runs first, but the last byte
// looked at is the flag byte with bit 0x08 clear, which gives 0xFFFFFF81.
TEST(St021KindSteps, KindADispatcherResult) {
    // R0 = the sign-extended low byte of the last value: the pending reaction, the last check's result
    // or the flag byte whose bit was found clear.
    struct {
        const char *name;
        uint8_t reaction, checks;
        uint32_t second_result;  // of the second attack check
        uint32_t r0;
    } rows[] = {
        {"a pending reaction", 0x90, 0x0F, 0, 0xFFFFFF90},
        {"the last check's low byte", 0, 0x08, 0x1FF, 0xFFFFFFFF},
        {"the last check's zero", 0, 0x08, 0x100, 0},
        {"the flag byte, its bit clear", 0, 0x81, 0, 0xFFFFFF81},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.put8(A + 275, r.reaction);
        g.f.put8(A + 273, r.checks);
        // 0x55 matches none of the expected results, so a movement result that leaked into R0
        // would be seen.
        g.f.stub_ret(0x0609D522, 0x55);
        g.f.stub_ret(0x0609D848, r.second_result);
        g.run(0x0609DA54);
        EXPECT_EQ(gt_hex(g.f.c.r[0]), gt_hex(r.r0));
    }
}

// Kind B has no setter of its own for reaction 184, so that value takes the same way as the rest.
TEST(St021KindSteps, KindBReactionStepAlwaysGoesToGame) {
    for (uint8_t reaction : {0, 0x12, 184, 0xFF}) {
        SCOPED_TRACE(reaction);
        kind_rig g;
        g.f.put8(A + 275, reaction);
        g.f.stub(game::F_06069540);
        g.run(0x0609E954);
        ASSERT_EQ(g.called(), std::vector<uint32_t>{game::F_06069540});
        // The game's routine receives the reaction in R0 without sign extension: 184 arrives as
        // 184 and 0xFF as 255.
        EXPECT_EQ(g.f.calls[0].r[0], reaction);
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(g.f.entry.pr));
        g.f.expect_ram_only({});
    }
}

// The second kind's setters and hooks are shared with ST252.BIN (stage/kind_b_hooks_cases.h).
TEST(St021KindSteps, KindBSharedHooks) {
    // The shared cases take the module to run from K, so a change to their expectations affects
    // the other holder as well.
    const stage_char_steps K{&st021_module, 0, {}};
    stage_kind_b_hooks_cases::Setters(K);
    stage_kind_b_hooks_cases::Recognisers(K);
    stage_kind_b_hooks_cases::Steps(K);
    stage_kind_b_hooks_cases::Checks(K);
}

}  // namespace
