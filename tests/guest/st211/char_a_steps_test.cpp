// The first stage character's reaction step (its three ways and the entry past the action test) and its
// recognisers' slots (and the entry at slot 12).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"

namespace {

// Checks where the step and the recogniser list send the actor, by running them over stubs and
// comparing the recorded calls in order. The step first settles the counter from action,
// acceleration and button, then goes on to one of two reactions. The inner entries start in the
// middle of a routine, so the test builds the stack frame and registers that the skipped code
// would have left.
constexpr uint32_t A = 0x060C1000u;

// Checks R4 at each call while gathering the addresses. EXPECT fits here because gtest's ASSERT
// cannot be used in a function that returns a value.
std::vector<uint32_t> callees(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) {
        v.push_back(c.addr);
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr) << " takes the actor";
    }
    return v;
}

TEST(St211CharASteps, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action;
        // Signed 16.16: FFFF0000 is -1.0 and lets the counter through, 0x10000 is +1.0 and does
        // not.
        uint32_t ax;
        uint16_t pressed;
        // Picks the last call: 184 leads to LAND, the 0 of the other rows to DEFAULT. The counter
        // does not end the step, so the last row gets both COUNTER and LAND.
        uint8_t reaction;
        std::vector<uint32_t> calls;
    };
    const uint32_t COUNTER = game::F_0606B144, LAND = st211::F_0609AC6E, DEFAULT = game::F_06069540;
    const row rows[] = {
        {"the counter from a backward guard", 97, 0xFFFF0000, 4, 0, {COUNTER, DEFAULT}},
        {"not while the acceleration is forward", 97, 0x10000, 4, 0, {DEFAULT}},
        {"not without the button", 98, 0xFFFF0000, 1, 0, {DEFAULT}},
        {"not from action 99", 99, 0xFFFF0000, 4, 0, {DEFAULT}},
        {"the landing reaction", 16, 0, 0, 184, {LAND}},
        {"the counter, then the landing", 96, 0xFFFF0000, 4, 184, {COUNTER, LAND}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        f.stub(COUNTER, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });  // R4 is the callee's to change
        for (uint32_t a : {LAND, DEFAULT}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::REACTION, w.reaction);
        f.c.r[4] = A;
        f.run(0x0609BAB8);
        EXPECT_EQ(callees(f), w.calls);
        // The last is a jump with the frame popped.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
    }
}

TEST(St211CharASteps, Recognisers) {
    guest_fixture f{&st211_module};
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.run(0x0609B450);
    // Each pair is R5 and R6 of one call: an address and the slot it serves, in rising order.
    const std::vector<std::pair<uint32_t, uint32_t>> want = {{0x06092CEC, 8},  {0x06092CFE, 9},
                                                             {0x06092E96, 10}, {0x06092EAE, 11},
                                                             {0x06092EEA, 12}, {0x06092F02, 13}};
    // One standard call plus six slots. ASSERT stops the test before the loop can index past the
    // recorded calls.
    ASSERT_EQ(f.calls.size(), 7u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606CE6E) << "the standard slots first";
    for (size_t n = 0; n < want.size(); ++n) {
        EXPECT_EQ(gt_hex(f.calls[n + 1].r[5]), gt_hex(want[n].first));
        EXPECT_EQ(f.calls[n + 1].r[6], want[n].second);
        EXPECT_EQ(gt_hex(f.calls[n + 1].r[4]), gt_hex(A));
    }
}

TEST(St211CharASteps, InnerEntries) {
    // Past the action test: the counter by R0's button bit alone.
    for (uint32_t r0 : {4u, 1u}) {
        SCOPED_TRACE(r0);
        guest_fixture f{&st211_module};
        f.stub(game::F_0606B144);
        f.stub(game::F_06069540);
        // PRESSED is zero too, so the counter can only come from the bit in R0.
        f.fill(A, A + 440, 0);
        f.push_arg(0x0600E000u);
        f.push_arg(0x06001230u);
        // PR holds a decoy: seeing 06001230 at the last call proves that the return address was
        // popped from the frame.
        f.c.r[14] = A, f.c.r[0] = r0, f.c.pr = 0x06001111u;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609BADC)), "06001230");
        EXPECT_EQ(f.calls.size(), r0 == 4 ? 2u : 1u);
        EXPECT_EQ(gt_hex(f.calls.back().pr), "06001230") << "the reaction by a jump with the frame popped";
    }
    // Slot 12's call with R6 and R13 as found, then slot 13 and the shared exit.
    guest_fixture f{&st211_module};
    f.stub(game::F_0606925C);
    f.fill(A, A + 440, 0);
    // Pushed as R14, R13, PR, so the pops run in the opposite order.
    for (uint32_t v : {0x0600E000u, 0x0600D000u, 0x06001230u}) f.push_arg(v);
    // R5 is not set here, so the address seen in the first call must be loaded by the entry
    // itself; R6 is used as given.
    f.c.r[14] = A, f.c.r[13] = game::F_0606925C, f.c.r[6] = 12;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609B480)), "06001230");
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(f.calls[0].r[5]), "06092EEA");
    EXPECT_EQ(f.calls[0].r[6], 12u);
    EXPECT_EQ(f.calls[1].r[6], 13u);
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    EXPECT_EQ(gt_hex(f.c.r[13]), "0600D000");
}

}  // namespace
