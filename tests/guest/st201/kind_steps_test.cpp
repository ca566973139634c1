// The own kind's per-frame steps: the reaction step's three ways, the recognisers' slots, the check
// routine by the check flags and the pending reaction, and the motion routine by the motion mode with its
// second check run.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st201/module.h"
#include "guest/st201/st201.h"
#include "harness/guest_fixture.h"

namespace {

// Guest address of the actor record, which the tests also expect in R4 at each recorded callee.
constexpr uint32_t A = 0x060C1000u;

// Returns the called addresses in call order, so one comparison covers which callees ran, how
// often and in what order. It also checks R4 of each call on the way.
std::vector<uint32_t> callees(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) {
        v.push_back(c.addr);
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr) << " takes the actor";
    }
    return v;
}

// The counter needs three things at once: an action below 99 (96 and 97 are shown), a negative
// acceleration, as 0xFFFF0000 is -1.0 in 16.16, and pressed bit 4. It does not end the step: the
// landing routine for reaction 184 or the default one still follows.
TEST(St201KindSteps, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    };
    const uint32_t COUNTER = game::F_0606B144, LAND = st201::F_06099F9A, DEFAULT = game::F_06069540;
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
        guest_fixture f{&st201_module};
        // Spoiling R4 proves that the step puts the actor back into it before the second call;
        // callees would otherwise report 0xDEAD.
        f.stub(COUNTER, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });  // R4 is the callee's to change
        for (uint32_t a : {LAND, DEFAULT}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::REACTION, w.reaction);
        f.c.r[4] = A;
        f.run(st201::F_0609B0A0);
        EXPECT_EQ(callees(f), w.calls);
        // The last is a jump with the frame popped.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
    }
}

// One call for the standard slots, then one call for each of the kind's own slots, 8 and 10 to 15,
// with the slot number in R6.
TEST(St201KindSteps, Recognisers) {
    guest_fixture f{&st201_module};
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.run(st201::F_0609AA5C);
    // Pairs of R5 and R6 in the expected order. Entry n is compared with call n + 1, because call
    // 0 is the standard slots.
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0x06092C50, 8},  {0x06092CEC, 10}, {0x06092CFE, 11}, {0x06092D52, 12},
        {0x06092D82, 13}, {0x06092E96, 14}, {0x06092EAE, 15}};
    ASSERT_EQ(f.calls.size(), 8u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606CE6E) << "the standard slots first";
    for (size_t n = 0; n < want.size(); ++n) {
        EXPECT_EQ(gt_hex(f.calls[n + 1].r[5]), gt_hex(want[n].first));
        EXPECT_EQ(f.calls[n + 1].r[6], want[n].second);
        EXPECT_EQ(gt_hex(f.calls[n + 1].r[4]), gt_hex(A));
    }
}

// Flag bits select the checks: 0x0E drops the movement request and 0x08 leaves only the attack.
// The special request and the command moves can end the sequence by their result, and a pending
// reaction stops it before the first check.
TEST(St201KindSteps, ChecksByTheFlags) {
    struct row {
        const char *name;
        uint8_t flags, reaction;
        // Only the low byte of R0 counts as started: 0x100 has a low byte of 0, so the first row
        // goes on through all four checks, while 1 ends them.
        uint32_t special, moves;  // their R0
        std::vector<uint32_t> calls;
    };
    const uint32_t MOVE = st201::F_0609AAAA, SPECIAL = st201::F_0609AE7A, CMD = st201::F_0609AC5A,
                   ATTACK = st201::F_0609ADD0;
    const row rows[] = {
        {"all four, none starting", 0x0F, 0, 0x100, 0x100, {MOVE, SPECIAL, CMD, ATTACK}},
        {"a special that starts ends the checks", 0x0F, 0, 1, 0, {MOVE, SPECIAL}},
        {"a command move that starts ends them", 0x0E, 0, 0, 1, {SPECIAL, CMD}},
        {"the attack alone", 0x08, 0, 0, 0, {ATTACK}},
        {"bit 4 starts nothing", 0x10, 0, 0, 0, {}},
        {"a pending reaction: nothing", 0x0F, 3, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st201_module};
        // The movement and the attack get no chosen R0; only the two stubs with a return value
        // decide whether the checks go on.
        f.stub(MOVE);
        f.stub(ATTACK);
        f.stub_ret(SPECIAL, w.special);
        f.stub_ret(CMD, w.moves);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.flags);
        f.put8(A + act::REACTION, w.reaction);
        f.c.r[4] = A;
        f.run(st201::F_0609AFDC);
        EXPECT_EQ(callees(f), w.calls);
        if (w.reaction != 0) {
            EXPECT_EQ(f.c.r[0], w.reaction) << "R0 = the pending reaction";
        }
    }
}

// Modes 26 to 29 have routines of their own; the neighbours 25 and 30, and mode 2, go to the
// common one. The checks run again only after the motion routine and only when the byte at 274 is
// exactly 1.
TEST(St201KindSteps, MotionByTheMode) {
    struct row {
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
    };
    const uint32_t CHECKS = st201::F_0609AFDC;
    const row rows[] = {
        {25, 0, {game::F_0606943C}},          {26, 0, {st201::F_0609A1E0}}, {27, 0, {st201::F_0609A2F8}},
        {28, 0, {st201::F_0609A35C}},         {29, 0, {st201::F_0609A5E4}}, {30, 0, {game::F_0606943C}},
        {28, 1, {st201::F_0609A35C, CHECKS}}, {2, 2, {game::F_0606943C}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << (int)w.mode << " re-run " << (int)w.rerun);
        guest_fixture f{&st201_module};
        for (uint32_t a : {game::F_0606943C, st201::F_0609A1E0, st201::F_0609A2F8, st201::F_0609A35C,
                           st201::F_0609A5E4, CHECKS})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, w.mode);
        // The re-run flag. The value 2 must neither cause a second run nor be cleared, which tells
        // a test for 1 from a test for non-zero.
        f.put8(A + 274, w.rerun);
        f.c.r[4] = A;
        f.run(st201::F_0609B036);
        EXPECT_EQ(callees(f), w.calls);
        EXPECT_EQ(f.get8(A + 274), w.rerun == 1 ? 0u : w.rerun) << "cleared only after a re-run";
    }
}

}  // namespace
