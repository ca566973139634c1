/*
 * Runs the actor's reaction, command, input and motion routines one at a time and checks which
 * callees each reaches and that they get the actor in R4. Each case builds a fresh rig, stubs the
 * callees, seeds the few actor fields that steer the branches and reads back what changed. The
 * routines are linked: the motion step can start the input checks through the re-run flag, so
 * 0609DA3A is under test in one case and a stub in others. What the stubbed callees do is outside
 * these cases.
 */
#pragma once
// Kind C's hooks: the reaction step, the command recognisers, the input checks and the motion step.
#include <gtest/gtest.h>

#include <vector>

#include "stage/slide_fighter_rig.h"

namespace slide_fighter_frame {

constexpr uint32_t A = SF_ACTOR;
constexpr uint32_t C5F0 = game::F_0606C5F0, C612 = game::F_0606C612;

inline void ReactionStep(const stage_held_at &k) {
    struct {
        const char *name;
        // Actions 96 to 98 can recover, with 95 and 99 as the refused neighbours. The recovery
        // call goes before the common reaction and does not replace it, even with a reaction
        // pending as in the 98 row.
        uint8_t action, reaction;
        // The recovering rows use values with the top bit set; the refused one is 0.
        uint32_t ax;
        // Recovery needs bit 4: 0xFFFB has all the other bits set and is still refused.
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"common reaction", 16, 5, 0, 0, {game::F_06069540}},
        {"no reaction", 16, 0, 0, 0, {game::F_06069540}},
        {"recovery from 96", 96, 0, 0xFFFFFFFF, 4, {game::F_0606B144, game::F_06069540}},
        {"recovery from 98 before the reaction",
         98,
         7,
         0x80000000,
         0xFFFF,
         {game::F_0606B144, game::F_06069540}},
        {"no recovery from 95", 95, 0, 0xFFFFFFFF, 4, {game::F_06069540}},
        {"no recovery from 99", 99, 0, 0xFFFFFFFF, 4, {game::F_06069540}},
        {"no recovery at 0", 97, 0, 0, 4, {game::F_06069540}},
        {"no recovery without 4", 97, 0, 0xFFFFFFFF, 0xFFFB, {game::F_06069540}},
        {"184 restarts on the floor", 16, 184, 0, 0, {C5F0, C612}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slide_rig g(k);
        g.stubs({game::F_06069540, game::F_0606B144, C5F0, C612});
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::REACTION, r.reaction);
        g.f.put32(A + act::AX, r.ax);
        g.f.put16(A + act::PRESSED, r.pressed);
        // Height and floor start apart so that a snap to the floor shows: reaction 184 moves the
        // height from 0x00100000 to 0x00300000, and the other rows leave it alone.
        g.f.put32(A + act::FLOOR, 0x00300000);
        g.f.put32(A + act::HEIGHT, 0x00100000);
        g.run(0x0609DB04);
        EXPECT_EQ(sf_names(g.called()), sf_names(r.calls));
        for (auto &cl : g.logged()) EXPECT_EQ(gt_hex(cl.r[4]), gt_hex(A));
        // The step handles 184 itself. The common reaction is not called, and the reaction number
        // becomes the action.
        if (r.reaction == 184) {
            EXPECT_EQ(g.f.get8(A + act::ACTION), 184u);
            EXPECT_EQ(g.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
            EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(0x00300000));
            EXPECT_EQ(g.f.get32(A + act::CARRY), 0u);
        } else {
            EXPECT_EQ(g.f.get8(A + act::ACTION), r.action);
            EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(0x00100000));
        }
    }
}

inline void CommandStepRunsSlotsEightToEleven(const stage_held_at &k) {
    slide_rig g(k);
    g.stubs({game::F_0606CE6E, game::F_0606925C});
    g.run(0x0609D592);
    auto v = g.logged();
    // ASSERT, because the loop below indexes v up to 4. It returns from this helper only, which
    // GoogleTest allows since the helper is void.
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(gt_hex(v[0].addr), gt_hex(game::F_0606CE6E));
    // Compared as plain addresses, without k.at, so the four tables must be at the same place for
    // each module tested.
    const uint32_t tables[] = {0x06092C50, 0x06092CEC, 0x06092E96, 0x06092EAE};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(v[i + 1].addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(v[i + 1].r[5]), gt_hex(tables[i]));
        // R6 carries the slot number, so the first table goes with slot 8 and the last with slot
        // 11.
        EXPECT_EQ(v[i + 1].r[6], 8u + i);
    }
    for (auto &cl : v) EXPECT_EQ(gt_hex(cl.r[4]), gt_hex(A));
}

inline void InputChecks(const stage_held_at &k) {
    const uint32_t MOVE = k.at(0x0609D61Cu), SPECIAL = k.at(0x0609D936u), GROUND = k.at(0x0609D792u),
                   AIR = k.at(0x0609D8D8u);
    struct {
        const char *name;
        // Bit 1 enables MOVE and bit 8 enables AIR, while bits 2 and 4 cover SPECIAL and GROUND;
        // the high four bits start nothing. A nonzero reaction blocks them all, whatever the
        // flags.
        uint8_t reaction, flags;
        // A nonzero low byte from either chooser ends the checks. 0x100 and 0x200 have a low byte
        // of 0, so the run goes on to AIR.
        uint32_t special_r0, ground_r0;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"pending reaction", 3, 0x0F, 0, 0, {}},
        {"every chooser", 0, 0x0F, 0, 0, {MOVE, SPECIAL, GROUND, AIR}},
        {"a special command wins", 0, 0x0F, 1, 0, {MOVE, SPECIAL}},
        {"only the low byte counts", 0, 0x0F, 0x100, 0x200, {MOVE, SPECIAL, GROUND, AIR}},
        {"a ground attack ends", 0, 0x0E, 0, 0xFF, {SPECIAL, GROUND}},
        {"air only", 0, 0x08, 0, 0, {AIR}},
        {"other bits", 0, 0xF0, 0, 0, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slide_rig g(k);
        g.stubs({MOVE, AIR});
        // SPECIAL and GROUND get stubs of their own because their R0 decides whether the later
        // choosers are tried.
        g.f.stub(SPECIAL, [&](sh2_ctx &x) { x.r[0] = r.special_r0; });
        g.f.stub(GROUND, [&](sh2_ctx &x) { x.r[0] = r.ground_r0; });
        g.f.put8(A + act::REACTION, r.reaction);
        g.f.put8(A + act::CHECKS, r.flags);
        g.run(0x0609DA3A);
        EXPECT_EQ(sf_names(g.called()), sf_names(r.calls));
        for (auto &cl : g.logged()) EXPECT_EQ(gt_hex(cl.r[4]), gt_hex(A));
    }
}

inline void MotionStep(const stage_held_at &k) {
    struct {
        const char *name;
        // Modes 26 to 29 go to the module's own routines, and the neighbour 30 already falls back
        // to F_0606943C. The re-run flag is looked at whichever way the mode went.
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    } rows[] = {
        {"mode 26", 26, 0, {k.at(0x0609CF6Eu)}, 0},
        {"mode 27", 27, 0, {k.at(0x0609D0ECu)}, 0},
        {"mode 28", 28, 0, {k.at(0x0609D1E4u)}, 0},
        {"mode 29", 29, 0, {k.at(0x0609D432u)}, 0},
        {"mode 0 is GAME.BIN's", 0, 0, {game::F_0606943C}, 0},
        {"mode 30 is GAME.BIN's", 30, 0, {game::F_0606943C}, 0},
        {"re-run", 27, 1, {k.at(0x0609D0ECu), k.at(0x0609DA3Au)}, 0},
        {"re-run flag 0xFF stays", 2, 0xFF, {game::F_0606943C}, 0xFF},
        {"re-run flag 2 stays", 2, 2, {game::F_0606943C}, 2},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slide_rig g(k);
        // The input checks are stubbed as well, so a re-run shows up as a second call after the
        // mode's routine.
        g.stubs({k.at(0x0609CF6Eu), k.at(0x0609D0ECu), k.at(0x0609D1E4u), k.at(0x0609D432u), game::F_0606943C,
                 k.at(0x0609DA3Au)});
        g.f.put8(A + act::MOTION, r.mode);
        g.f.put8(A + act::RERUN, r.rerun);
        g.run(0x0609DAA6);
        EXPECT_EQ(sf_names(g.called()), sf_names(r.calls));
        for (auto &cl : g.logged()) EXPECT_EQ(gt_hex(cl.r[4]), gt_hex(A));
        // Only the value 1 asks for a re-run and is then cleared. 2 and 0xFF are neither acted on
        // nor reset.
        EXPECT_EQ(g.f.get8(A + act::RERUN), r.rerun_after);
    }
}

// The inner entries ST071.BIN has: 0609DAD0 reads the flag itself, 0609DAF0 tests R0 as given.
inline void MotionStepInnerEntries(const stage_held_at &k) {
    // The macro below does not include this case, so a suite whose module has these entries needs
    // a TEST of its own for it.
    struct {
        const char *name;
        // R0 and the flag are set against each other so that each row shows which one is read.
        // With R0 = 1 and flag 0, 0609DAD0 runs nothing while 0609DAF0 runs the checks.
        uint32_t entry, r0;
        uint8_t rerun;
        bool checks;
    } rows[] = {
        {"after the call, flag 1", 0x0609DAD0, 0, 1, true},
        {"after the call, flag 0", 0x0609DAD0, 1, 0, false},
        {"the test on R0 = 1", 0x0609DAF0, 1, 0, true},
        {"the test on R0 = 0", 0x0609DAF0, 0, 1, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slide_rig g(k);
        g.stubs({k.at(0x0609DA3Au)});
        g.f.put8(A + act::RERUN, r.rerun);
        // Entering in the middle skips the routine's opening, so the actor in R14 and the saved
        // registers on the stack have to be supplied by hand.
        g.f.c.r[14] = A;
        g.f.c.r[0] = r.r0;
        // R14 goes on first and PR on top, because the exit takes PR off before R14. Swapping the
        // two pushes would fail the last two checks.
        g.f.push_arg(0x11111111);  // the caller's R14
        g.f.push_arg(0x22222222);  // the caller's PR
        // Cleared so that the actor found in R4 at the stub can only have come from R14.
        g.f.c.r[4] = 0;
        g.f.run_raw(k.at(r.entry));
        EXPECT_EQ(g.called().size(), r.checks ? 1u : 0u);
        if (r.checks) {
            EXPECT_EQ(gt_hex(g.logged()[0].r[4]), gt_hex(A));
            EXPECT_EQ(g.f.get8(A + act::RERUN), 0u);
        }
        EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(0x11111111));
        EXPECT_EQ(gt_hex(g.f.c.pr), gt_hex(0x22222222));
    }
}

}  // namespace slide_fighter_frame

// The cases as tests of one suite for module k.
#define STAGE_SLIDE_FIGHTER_FRAME_TESTS(suite, k)                                                            \
    TEST(suite, ReactionStep) {                                                                              \
        slide_fighter_frame::ReactionStep(k);                                                                \
    }                                                                                                        \
    TEST(suite, CommandStepRunsSlotsEightToEleven) {                                                         \
        slide_fighter_frame::CommandStepRunsSlotsEightToEleven(k);                                           \
    }                                                                                                        \
    TEST(suite, InputChecks) {                                                                               \
        slide_fighter_frame::InputChecks(k);                                                                 \
    }                                                                                                        \
    TEST(suite, MotionStep) {                                                                                \
        slide_fighter_frame::MotionStep(k);                                                                  \
    }
