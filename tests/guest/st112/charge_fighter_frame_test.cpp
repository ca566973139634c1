// The charge fighter's frame routines: the input checks by the check byte, the motion step by the mode
// with the second run of the checks, and the action step's change to action 192 and reaction answer.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1004u;
// Named in the order the runner tries them, one bit of the check byte each: 0x01 movement, 0x02
// special, 0x04 ground, 0x08 air.
constexpr uint32_t MOVE = st112::F_0609F3CE, SPECIAL = st112::F_0609F79E, GROUND = st112::F_0609F57E,
                   AIR = st112::F_0609F6F4;

// No callee is stubbed here. Each test stubs its own, because the answers and side effects differ
// from test to test.
struct rig {
    guest_fixture f{&st112_module};
    rig() { f.fill(A, A + 440, 0); }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    // Every recorded callee must have been given the actor in R4, so the tests below need not
    // repeat that check.
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        for (auto &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    }
};

// A pending reaction suppresses all four checks. Without one, each set bit runs its check until a
// special or a ground move acts. With 0x0E and a ground move acting, the calls are SPECIAL and
// GROUND, and AIR is never reached.
TEST(St112ChargeFighterFrame, ChecksByTheCheckByte) {
    struct {
        const char *name;
        uint8_t checks, reaction;
        uint32_t started;  // the check that answers R0 = 0x101 (a non-zero low byte), 0 = none
        std::vector<uint32_t> calls;
    } rows[] = {
        {"none", 0, 0, 0, {}},
        {"all four", 0x0F, 0, 0, {MOVE, SPECIAL, GROUND, AIR}},
        {"a reaction pending", 0x0F, 9, 0, {}},
        {"the movement check's result is ignored", 0x0F, 0, MOVE, {MOVE, SPECIAL, GROUND, AIR}},
        {"a special stops the run", 0x0F, 0, SPECIAL, {MOVE, SPECIAL}},
        {"a ground move stops the run", 0x0E, 0, GROUND, {SPECIAL, GROUND}},
        {"the air check alone", 0x08, 0, AIR, {AIR}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        k.f.put8(A + act::CHECKS, r.checks);
        k.f.put8(A + act::REACTION, r.reaction);
        // An idle check answers 0x100, not 0, so a runner that tested the whole of R0 instead of
        // its low byte would stop too early and fail the rows.
        for (uint32_t s : {MOVE, SPECIAL, GROUND, AIR}) k.f.stub_ret(s, s == r.started ? 0x101u : 0x100u);
        k.run(st112::F_0609F900);
        EXPECT_EQ(k.called(), r.calls);
    }
}

// A check that changes the check byte changes the tests after it.
TEST(St112ChargeFighterFrame, CheckByteReadBeforeEachTest) {
    rig k;
    k.f.put8(A + act::CHECKS, 0x0F);
    // Goes from 0x0F to 0x09 while the run is under way. Bits 0x02 and 0x04 are gone by the time
    // they are tested, so only AIR follows; a byte read once at the start would have run all four.
    k.f.stub(MOVE, [&](sh2_ctx &) { k.f.put8(A + act::CHECKS, 0x09); });
    for (uint32_t s : {SPECIAL, GROUND, AIR}) k.f.stub_ret(s, 0);
    k.run(st112::F_0609F900);
    EXPECT_EQ(k.called(), (std::vector<uint32_t>{MOVE, AIR}));
}

// Modes 26 to 29 go to this module's own routines; the neighbours 25 and 30 mark the edges of that
// range and go to F_0606943C. Afterwards RERUN is tested for exactly 1: that value is used up even
// when a reaction blocks the checks, while 2 is left alone.
TEST(St112ChargeFighterFrame, MotionStepByModeThenTheSecondRun) {
    struct {
        uint8_t mode, rerun, reaction;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    } rows[] = {
        {26, 0, 0, {st112::F_0609EB04}, 0},
        {27, 0, 0, {st112::F_0609EC1C}, 0},
        {28, 0, 0, {st112::F_0609EC80}, 0},
        {29, 0, 0, {st112::F_0609EF08}, 0},
        {25, 0, 0, {game::F_0606943C}, 0},
        {30, 0, 0, {game::F_0606943C}, 0},
        {0, 1, 0, {game::F_0606943C, MOVE}, 0},
        {0, 1, 5, {game::F_0606943C}, 0},  // the reaction suppresses the second run's checks
        {0, 2, 0, {game::F_0606943C}, 2},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << int(r.mode) << " rerun " << int(r.rerun));
        rig k;
        k.f.put8(A + act::MOTION, r.mode);
        k.f.put8(A + act::RERUN, r.rerun);
        k.f.put8(A + act::REACTION, r.reaction);
        // Only the movement bit is set, so a second run shows as a single MOVE at the end of the
        // calls.
        k.f.put8(A + act::CHECKS, 0x01);
        for (uint32_t s : {st112::F_0609EB04, st112::F_0609EC1C, st112::F_0609EC80, st112::F_0609EF08,
                           game::F_0606943C, MOVE})
            k.f.stub(s);
        k.run(0x0609F95Au);
        EXPECT_EQ(k.called(), r.calls);
        EXPECT_EQ(k.f.get8(A + act::RERUN), r.rerun_after);
    }
}

// Action 192 needs three things together: an action from 96 to 98, a negative AX and button
// 0x0004. The rows for 95 and 99, a zero AX and button 0x0001 each break one of them. The reaction
// is answered in either case, by F_0609E8BE for 184 and by F_06069540 for the other values tried.
TEST(St112ChargeFighterFrame, ActionStep) {
    struct {
        const char *name;
        uint8_t action;
        // Braking is the sign of this value: 0xFFFFFFFF, the smallest negative, counts and 0 does
        // not.
        uint32_t ax;
        // Tested as a bit, so 0x0005 counts as holding 0x0004.
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"97, braking, 0x0004: action 192, then 184",
         97,
         0xFFFF0000u,
         0x0004,
         184,
         {game::F_0606B144, st112::F_0609E8BE}},
        {"96 and 98 too", 98, 0xFFFFFFFFu, 0x0005, 0, {game::F_0606B144, game::F_06069540}},
        {"99: no change", 99, 0xFFFF0000u, 0x0004, 0, {game::F_06069540}},
        {"95: no change", 95, 0xFFFF0000u, 0x0004, 0, {game::F_06069540}},
        {"no braking", 97, 0, 0x0004, 7, {game::F_06069540}},
        {"another button", 97, 0xFFFF0000u, 0x0001, 0, {game::F_06069540}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        k.f.put8(A + act::ACTION, r.action);
        k.f.put32(A + act::AX, r.ax);
        k.f.put16(A + act::PRESSED, r.pressed);
        k.f.put8(A + act::REACTION, r.reaction);
        for (uint32_t s : {game::F_0606B144, st112::F_0609E8BE, game::F_06069540}) k.f.stub(s);
        k.run(0x0609F9C4u);
        EXPECT_EQ(k.called(), r.calls);
        // The last callee sees the PR the step was entered with, so it returns directly to the
        // step's caller.
        EXPECT_EQ(gt_hex(k.f.calls.back().pr), gt_hex(k.f.entry.pr)) << "the answer by a tail jump";
    }
}

}  // namespace
