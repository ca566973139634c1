// The flyer's command-recogniser step, decision dispatch and motion step at this module's addresses: the
// recognisers' tables, the decisions by the check flags in their order, the modes' routines and the
// second dispatch of the re-run flag.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st153/module.h"
#include "guest/st153/st153.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
// The decision routines the dispatch can call. The second test stubs them, so the dispatch is
// judged by which of them it reaches and in what order.
constexpr uint32_t GROUND = 0x0609D33Au, MOVE = 0x0609D520u, FLAG8 = 0x0609D608u, SPECIAL = 0x0609D6B0u,
                   FLAG10 = 0x0609D764u;

// Keeps call order and repeats, so comparing with an expected list checks sequence and count
// together.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

TEST(St153FlyerSteps, Recognisers) {
    guest_fixture f(&st153_module);
    f.fill(A, A + 440, 0);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.c.r[4] = A;
    f.run(0x0609D304);
    // One call comes first, then the four recognisers, which is why the loop reads from index 1.
    // The assert stops the test before it could index past the end.
    ASSERT_EQ(f.calls.size(), 5u);
    const uint32_t tables[] = {0x06092C38u, 0x06092C50u, 0x06092E96u, 0x06092EAEu};
    for (uint32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(f.calls[1 + i].r[5]), gt_hex(tables[i]));
        // The third argument goes up with the table: 8 for the first, 11 for the last.
        EXPECT_EQ(f.calls[1 + i].r[6], 8 + i);
        EXPECT_EQ(gt_hex(f.calls[1 + i].r[4]), gt_hex(A));
    }
}

TEST(St153FlyerSteps, DispatchAndMotion) {
    struct row {
        const char *name;
        uint32_t entry;
        // Bits of the checks byte pick the decisions: 0x04 alone gives SPECIAL, and 0x12 gives
        // FLAG10, then MOVE. A non-zero reaction suppresses them all, even with 0x1F set.
        uint8_t checks, reaction, mode;
        // Only the value 1 asks for a second dispatch, and it is cleared to 0 when that happens.
        // The rows with 2 and -1 check that other values neither dispatch again nor change.
        int8_t rerun;
        uint32_t special_result;
        std::vector<uint32_t> calls;
        int8_t rerun_after;
    } rows[] = {
        {"reaction pending", 0x0609D7C0, 0x1F, 1, 0, 0, 0, {}, 0},
        {"all flags, the special move starts", 0x0609D7C0, 0x1F, 0, 0, 0, 1, {GROUND, SPECIAL}, 0},
        {"all flags, nothing starts",
         0x0609D7C0,
         0x1F,
         0,
         0,
         0,
         0,
         {GROUND, SPECIAL, FLAG10, MOVE, FLAG8},
         0},
        {"flags 0x12", 0x0609D7C0, 0x12, 0, 0, 0, 0, {FLAG10, MOVE}, 0},
        {"mode 26", 0x0609D826, 0, 0, 26, 0, 0, {0x0609C954u}, 0},
        {"mode 31", 0x0609D826, 0, 0, 31, 0, 0, {0x0609CDDCu}, 0},
        {"mode 32, re-run", 0x0609D826, 0x04, 0, 32, 1, 0, {0x0609CF3Cu, SPECIAL}, 0},
        {"mode 33, re-run 2", 0x0609D826, 0x04, 0, 33, 2, 0, {game::F_0606943C}, 2},
        {"mode 25", 0x0609D826, 0, 0, 25, -1, 0, {game::F_0606943C}, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st153_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, (uint8_t)w.rerun);
        for (uint32_t d : {GROUND, MOVE, FLAG8, FLAG10}) f.stub_ret(d, 0);
        // A non-zero result ends the dispatch: with 0x1F set, a 1 here stops it after SPECIAL,
        // while 0 lets it go on to FLAG10, MOVE and FLAG8.
        f.stub_ret(SPECIAL, w.special_result);
        // Every routine in the list is stubbed, not just the one a row expects, so a mode sent to
        // the wrong one shows up as a wrong address in the call list.
        for (uint32_t m : {0x0609C954u, 0x0609C97Cu, 0x0609CFE8u, 0x0609C99Eu, 0x0609CBC0u, 0x0609CDDCu,
                           0x0609CF3Cu, game::F_0606943C})
            f.stub(m);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(called(f), w.calls);
        // Read back as signed, so that the stored byte 0xFF compares equal to -1 and not as 255.
        EXPECT_EQ((int8_t)f.get8(A + act::RERUN), w.rerun_after);
    }
}

}  // namespace
