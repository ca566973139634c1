// The special fighter's frame steps: the check dispatcher, the motion step and the reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "special_rig.h"

namespace {

using V = std::vector<uint32_t>;
// Checks three per-frame routines of the special fighter by replacing the routines they call with
// stubs and comparing the call order, the arguments and the fields left behind. The motion step
// calls the check dispatcher when a re-run is requested, and there the dispatcher itself is
// stubbed, so each routine is tested apart from the others. Tables cover the normal entries;
// further tests jump in past the register pushes, with a hand-built stack frame and the fighter in
// R14.
constexpr uint32_t A = spec_rig::A;
constexpr uint32_t MOVE = st05vs::F_0609B47E, GROUND = st05vs::F_0609B63E, AIR = st05vs::F_0609B7D6,
                   SPECIAL = st05vs::F_0609B85C;

TEST(St05vsSpecialSteps, Dispatcher) {
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint32_t special_r0, ground_r0, air_r0;
        V want;
        // R0 on return is the last check's result, or, when no check ran, the byte that decided
        // it, sign-extended: reaction 0x90 comes back as 0xFFFFFF90.
        uint32_t r0;
    };
    // Bits 0, 2, 1 and 3 select movement, special, ground and air, tried in that order. A special
    // or ground result with a nonzero low byte ends the sequence, so 0x100 counts as not started.
    const row rows[] = {
        {"a pending reaction runs nothing", 0x90, 0x0F, 0, 0, 0, {}, 0xFFFFFF90u},
        {"all checks in order 0, 2, 1, 3", 0, 0x1F, 0, 0, 1, {MOVE, SPECIAL, GROUND, AIR}, 1},
        {"a started special stops the rest", 0, 0x0F, 1, 0, 0, {MOVE, SPECIAL}, 1},
        {"only the low byte of a result counts", 0, 0x0E, 0x100, 0, 0, {SPECIAL, GROUND, AIR}, 0},
        {"a started ground attack stops the air check", 0, 0x0A, 0, 1, 0, {GROUND}, 1},
        {"the movement result is ignored", 0, 0x09, 0, 0, 0, {MOVE, AIR}, 0},
        {"bit 4 alone runs nothing, R0 = the flags", 0, 0x10, 0, 0, 0, {}, 0x10},
        {"no flags", 0, 0x00, 0, 0, 0, {}, 0},
        {"flags with bit 7 read signed", 0, 0x80, 0, 0, 0, {}, 0xFFFFFF80u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spec_rig r;
        // Each check leaves R4 changed, as a guest routine may.
        const auto check = [](uint32_t r0) {
            return [r0](sh2_ctx &c) { c.r[0] = r0, c.r[4] = 0x0BAD0004u; };
        };
        // Movement reports 1 in all rows, so a dispatcher that heeded its result would stop there
        // and miss the later checks.
        r.f.stub(MOVE, check(1));
        r.f.stub(SPECIAL, check(w.special_r0));
        r.f.stub(GROUND, check(w.ground_r0));
        r.f.stub(AIR, check(w.air_r0));
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.flags);
        r.f.c.r[4] = A;
        r.f.run(st05vs::F_0609BA0C);
        EXPECT_EQ(r.called(), w.want);
        EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(w.r0));
        for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    }
}

// Each flag is read anew: a check that clears a later bit keeps that check from running.
TEST(St05vsSpecialSteps, DispatcherRereadsTheFlags) {
    spec_rig r;
    // The flags go from 0x07 to 0x08 in the middle of the run: bits 1 and 2 vanish and bit 3
    // appears. A dispatcher working from a saved copy would call the special check, whose stub
    // returns 1, and never reach the air check.
    r.f.stub(MOVE, [&](sh2_ctx &) { r.f.put8(A + act::CHECKS, 0x08); });
    r.f.stub_ret(SPECIAL, 1);
    r.f.stub_ret(GROUND, 1);
    r.f.stub_ret(AIR, 0);
    r.f.put8(A + act::CHECKS, 0x07);
    r.f.c.r[4] = A;
    r.f.run(st05vs::F_0609BA0C);
    // The extra parentheses are needed because the preprocessor would otherwise split the macro
    // argument at the comma inside the braces.
    EXPECT_EQ(r.called(), (V{MOVE, AIR}));
}

TEST(St05vsSpecialSteps, DispatcherPastItsPushes) {
    spec_rig r;
    r.f.stub_ret(MOVE, 0);
    r.f.stub_ret(GROUND, 1);
    r.f.put8(A + act::CHECKS, 0x03);
    r.f.c.r[15] -= 8;
    r.f.put32(r.f.c.r[15] + 4, GT_CANARY + 14);
    r.f.put32(r.f.c.r[15], SH2_SENTINEL_PR);
    r.f.c.r[14] = A;
    // R4 is useless on purpose: past the pushes the fighter must come from R14, and the checks
    // must still receive it in R4.
    r.f.c.r[4] = 0;
    r.f.run_raw(st05vs::F_0609BA12);
    EXPECT_EQ(r.called(), (V{MOVE, GROUND}));
    for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(GT_CANARY + 14));
}

TEST(St05vsSpecialSteps, Motion) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        V want;
        uint8_t rerun_after;
    };
    // Modes 26 to 29 have steps of their own; 25 and 30 pin both ends of that range. The re-run
    // flag must be exactly 1: a 2 neither calls the dispatcher nor gets cleared.
    const row rows[] = {
        {"mode 26", 26, 0, {st05vs::F_0609AE66}, 0},
        {"mode 27: the short dash", 27, 0, {st05vs::F_0609AF74}, 0},
        {"mode 28: the long dash", 28, 0, {st05vs::F_0609B058}, 0},
        {"mode 29: the point-costing attack", 29, 0, {st05vs::F_0609B140}, 0},
        {"mode 25: GAME.BIN's step", 25, 0, {game::F_0606943C}, 0},
        {"mode 30: GAME.BIN's step", 30, 0, {game::F_0606943C}, 0},
        {"re-run: the checks, then the flag cleared", 2, 1, {game::F_0606943C, st05vs::F_0609BA0C}, 0},
        {"a re-run flag of 2 is not 1", 2, 2, {game::F_0606943C}, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spec_rig r;
        for (uint32_t fn : {st05vs::F_0609AE66, st05vs::F_0609AF74, st05vs::F_0609B058, st05vs::F_0609B140,
                            game::F_0606943C, st05vs::F_0609BA0C})
            r.f.stub(fn, [](sh2_ctx &c) { c.r[4] = 0x0BAD0004u; });
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.f.c.r[4] = A;
        r.f.run(st05vs::F_0609BA7A);
        EXPECT_EQ(r.called(), w.want);
        for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun_after);
    }
}

// The flag is cleared after the checks ran, so a check that sets it again does not loop.
TEST(St05vsSpecialSteps, MotionClearsTheRerunAfterTheChecks) {
    spec_rig r;
    // Starts at a value the flag is not given here, so a dispatcher that was not called cannot
    // pass for one that saw the flag set.
    uint32_t seen = 0xFF;
    r.stubs({game::F_0606943C});
    r.f.stub(st05vs::F_0609BA0C, [&](sh2_ctx &) { seen = r.f.get8(A + act::RERUN); });
    r.f.put8(A + act::RERUN, 1);
    r.f.c.r[15] -= 8;
    r.f.put32(r.f.c.r[15] + 4, GT_CANARY + 14);
    r.f.put32(r.f.c.r[15], SH2_SENTINEL_PR);
    r.f.c.r[14] = A;
    r.f.run_raw(st05vs::F_0609BA80);
    EXPECT_EQ(seen, 1u);
    ASSERT_EQ(r.called(), (V{game::F_0606943C, st05vs::F_0609BA0C}));
    for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
}

TEST(St05vsSpecialSteps, Reaction) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        V want;
    };
    // OUT is an ordinary call made first, when its conditions hold; COMMON or OWN then follows as
    // the tail jump, picked by the reaction byte.
    const uint32_t COMMON = game::F_06069540, OWN = st05vs::F_0609ACA2, OUT = game::F_0606B144;
    // OUT needs three things at once: an action from 96 to 98, a negative X acceleration and bit
    // 0x04 in the pressed word. Pressed 5 contains that bit and qualifies, 1 does not; actions 95
    // and 99 mark the limits.
    const row rows[] = {
        {"nothing pending: GAME.BIN's reaction", 16, 0, 0, 0, {COMMON}},
        {"reaction 184: the kind's own", 16, 184, 0, 0, {OWN}},
        {"reaction 185: GAME.BIN's", 16, 185, 0, 0, {COMMON}},
        {"out of action 96", 96, 0, 0xFFFF0000u, 4, {OUT, COMMON}},
        {"out of action 98, then 184", 98, 184, 0x80000000u, 5, {OUT, OWN}},
        {"action 97 needs the newly pressed 0x04", 97, 0, 0xFFFF0000u, 1, {COMMON}},
        {"action 97 needs a negative acceleration", 97, 0, 0, 4, {COMMON}},
        {"action 95 is not one of them", 95, 0, 0xFFFF0000u, 4, {COMMON}},
        {"action 99 is not one of them", 99, 0, 0xFFFF0000u, 4, {COMMON}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spec_rig r;
        r.stubs({COMMON, OWN, OUT});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.c.r[4] = A;
        r.f.run(st05vs::F_0609BAD8);
        EXPECT_EQ(r.called(), w.want);
        for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        // Only the last call is a tail jump, so the popped stack, the outer PR and the restored
        // R14 are expected of it alone.
        const call_rec &tail = r.f.calls.back();
        EXPECT_EQ(gt_hex(tail.r[15]), gt_hex(GT_STACK_TOP)) << "the frame popped before the tail jump";
        EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(tail.r[14]), gt_hex(GT_CANARY + 14));
    }
}

// The pending reaction's tail with the frame on the stack: only the jump by the reaction byte.
TEST(St05vsSpecialSteps, ReactionTail) {
    spec_rig r;
    r.stubs({game::F_06069540, st05vs::F_0609ACA2, game::F_0606B144});
    // Action, acceleration and pressed bit would together trigger OUT from the normal entry; its
    // absence from the calls shows that this entry lies beyond that test.
    r.f.put8(A + act::ACTION, 96);
    r.f.put32(A + act::AX, 0xFFFF0000u);
    r.f.put16(A + act::PRESSED, 4);
    r.f.put8(A + act::REACTION, 184);
    r.f.c.r[15] -= 8;
    r.f.put32(r.f.c.r[15] + 4, GT_CANARY + 14);
    r.f.put32(r.f.c.r[15], SH2_SENTINEL_PR);
    r.f.c.r[14] = A;
    r.f.c.r[4] = 0;
    r.f.run_raw(st05vs::F_0609BB1C);
    EXPECT_EQ(r.called(), V{st05vs::F_0609ACA2});
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
}

}  // namespace
