// The second fighter kind's command recognisers, check step, motion step and reaction step.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/module.h"
#include "guest/st091/st091.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"
#include "stage/kind_c_steps_cases.h"

namespace {

// Tests the steps one level above the input and starter routines. The check step may start a
// random action while the actor is in action 22 or 23; failing that, it runs the input steps
// selected by the CHECKS bits. The motion step runs the routine for the MOTION value and then, if
// RERUN is 1, the check step. For both, the callees are stubs, so only the choice and order of
// calls is at stake. The recognisers and the reaction step use shared cases, reached through
// KIND_C.
const stage_kind_c KIND_C{&st091_module, 0u - 0x63C8u};

constexpr uint32_t A = 0x060C5400u;
const uint32_t GROUND = st091::F_0609BD68, SPECIAL = st091::F_0609C0F2, BUTTONS = st091::F_0609BEF4,
               AIR = st091::F_0609C080;
const uint32_t R32 = st091::F_0609BA2E, R11 = st091::F_0609BA60, R64 = st091::F_0609BA8C;

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// The command recognisers and the reaction step are ST032.BIN's third kind's, 0x63C8 lower.
TEST(St091Fighter2Frame, CommandRecognisers) {
    stage_kind_c_cases::command_recognisers(KIND_C);
}

TEST(St091Fighter2Frame, ReactionStep) {
    stage_kind_c_cases::reaction_step(KIND_C);
}

TEST(St091Fighter2Frame, CheckStep) {
    // In checks, 0x01 selects the ground step, 0x04 the specials, 0x02 the buttons and 0x08 the
    // air step. They run in that order, which is not the bit order. A reported start ends the
    // pass, except that the ground step's result is ignored.
    struct row {
        const char *name;
        uint32_t action, checks, reaction, suppress;
        std::initializer_list<uint32_t> draws;
        std::vector<uint32_t> started;  // input steps that report a start
        std::vector<uint32_t> calls;
    };
    // The first draw decides whether a random action starts: 0x400 hits as 0 does, while 0x100
    // misses. The second, divided by 3, picks it: 3, 4 and 5 leave 0, 1 and 2 for actions 32, 11
    // and 64.
    const uint32_t MOD = k0::F_0601B86C;
    // clang-format off
    const row rows[] = {
        {"a pending reaction: nothing", 22, 0x0F, 1, 0, {}, {}, {}},
        {"walking, draw misses: the inputs", 22, 0x0F, 0, 0, {0x100}, {}, {GROUND, SPECIAL, BUTTONS, AIR}},
        {"walking, draw hits: action 32", 22, 0x0F, 0, 0, {0x400, 3}, {}, {MOD, R32}},
        {"dashing, draw hits: action 11", 23, 0x0F, 0, 0, {0, 4}, {}, {MOD, R11}},
        {"draw hits: action 64", 22, 0x0F, 0, 0, {0, 5}, {}, {MOD, R64}},
        {"in a scene: no draw", 22, 0x01, 0, 1, {}, {}, {GROUND}},
        {"standing: no draw", 16, 0x01, 0, 0, {}, {}, {GROUND}},
        {"turning: no draw", 24, 0x01, 0, 0, {}, {}, {GROUND}},
        {"ground result ignored, special ends it", 16, 0x07, 0, 0, {}, {GROUND, SPECIAL}, {GROUND, SPECIAL}},
        {"special fails: buttons", 16, 0x06, 0, 0, {}, {}, {SPECIAL, BUTTONS}},
        {"buttons fail: air", 16, 0x0A, 0, 0, {}, {}, {BUTTONS, AIR}},
        {"buttons start: no air", 16, 0x0A, 0, 0, {}, {BUTTONS}, {BUTTONS}},
        {"air alone", 16, 0x08, 0, 0, {}, {}, {AIR}},
        {"bit 4 alone: nothing", 16, 0x10, 0, 0, {}, {}, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st091_module);
        actor(f);
        std::vector<uint32_t> draws(w.draws);
        size_t next = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &x) {
            // Stops a draw too many from reading past the row's values.
            ASSERT_LT(next, draws.size());
            x.r[0] = draws[next++];
            x.r[4] = 0x0601D6A0u;  // the generator leaves its seed's address in R4
        });
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(k0::STORY_EVENT, w.suppress);
        // The remainder routine takes the dividend in R1 and the divisor in R0, and returns its
        // result in R0.
        f.stub(MOD, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        for (uint32_t s : {GROUND, SPECIAL, BUTTONS, AIR, R32, R11, R64}) {
            const bool starts = std::find(w.started.begin(), w.started.end(), s) != w.started.end();
            // The high byte is set in both results, so the check step must judge by the low byte
            // alone.
            f.stub(s, [starts](sh2_ctx &x) { x.r[0] = starts ? 0x0101u : 0x0100u; });
        }
        f.run(st091::F_0609C158);
        std::vector<uint32_t> got;
        // Draws are left out of the call list because next counts them.
        for (uint32_t a : order(f))
            if (a != k0::F_06012336) got.push_back(a);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(next, draws.size());  // no draw outside the walking actions
        for (const call_rec &c : f.calls) {
            if (c.addr == MOD) {
                EXPECT_EQ(gt_hex(c.r[1]), gt_hex(*(w.draws.begin() + 1)));
                EXPECT_EQ(c.r[0], 3u);
            } else if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        }
        if (!w.calls.empty() && w.calls.back() == R64) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));  // action 64 as a tail call
        }
    }
}

TEST(St091Fighter2Frame, MotionStep) {
    struct row {
        const char *name;
        uint32_t mode, rerun;
        bool rerun_sets;  // the second check step asks again
        std::vector<uint32_t> calls;
        uint32_t rerun_after;
    };
    const uint32_t COMMON = game::F_0606943C, CHECK = st091::F_0609C158;
    // Modes 25 and 30 bracket the range 26 to 29 that has its own routines; both fall to the
    // common one. A re-run flag of 2 is neither acted on nor cleared.
    const row rows[] = {
        {"mode 25", 25, 0, false, {COMMON}, 0},
        {"mode 26", 26, 0, false, {st091::F_0609BBFC}, 0},
        {"mode 27", 27, 0, false, {st091::F_0609BC70}, 0},
        {"mode 28", 28, 0, false, {st091::F_0609BCA6}, 0},
        {"mode 29, re-run asked", 29, 1, false, {st091::F_0609BD08, CHECK}, 0},
        {"mode 26, re-run asked again: cleared", 26, 1, true, {st091::F_0609BBFC, CHECK}, 0},
        {"mode 30, re-run flag 2", 30, 2, false, {COMMON}, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st091_module);
        actor(f);
        for (uint32_t s :
             {COMMON, st091::F_0609BBFC, st091::F_0609BC70, st091::F_0609BCA6, st091::F_0609BD08})
            f.stub(s);
        f.stub(CHECK, [&f, &w](sh2_ctx &x) {
            // Setting the flag from inside the check step shows when it is cleared: had the motion
            // step cleared it before the call, this 1 would still be there at the end. CHECK
            // appears once in the list, so the request does not loop.
            if (w.rerun_sets) f.put8(x.r[4] + act::RERUN, 1);
        });
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        f.run(st091::F_0609C224);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun_after);
    }
}

// The mode-27 case entered with the frame built: its routine, the re-run test, the frame popped.
TEST(St091Fighter2Frame, Mode27Entry) {
    guest_fixture f(&st091_module);
    actor(f);
    f.stub(st091::F_0609BC70);
    f.stub(st091::F_0609C158);
    f.put8(A + act::RERUN, 1);
    for (uint32_t v : {0x0600E000u, 0x06004440u}) f.push_arg(v);
    f.c.r[14] = A;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609C24C)), "06004440");
    EXPECT_EQ(order(f), (std::vector<uint32_t>{st091::F_0609BC70, st091::F_0609C158}));
    EXPECT_EQ(f.get8(A + act::RERUN), 0u);
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
}

// The entry among these routines: R0 = 0 and return.
TEST(St091Fighter2Frame, ZeroLeaf) {
    guest_fixture f(&st091_module);
    // Nonzero beforehand, so the 0 has to come from the routine.
    f.c.r[0] = 7;
    f.run(0x0609C138);
    EXPECT_EQ(f.c.r[0], 0u);
}

}  // namespace
