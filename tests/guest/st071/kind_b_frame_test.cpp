// Kind B's hooks: the reaction step, the command recognisers, the input checks and the motion step.
#include <gtest/gtest.h>

#include <vector>

#include "kinds_bc_rig.h"
#include "stage/kind_b_frame_cases.h"

namespace {

// A is the fighter whose hooks run, and H is the one that hit it, placed at the rig's address for
// the other fighter.
constexpr uint32_t A = BC_ACTOR, H = BC_OTHER;

TEST(St071KindB, ReactionStep) {
    // The hitter loses 4 points, 0x1000 to 0x0FFC, when the fighter is hit in 64 or 66; 67 lies
    // outside the range, and both a reaction and a hitter are required. The recovery runs ahead of
    // the common step for actions 96 to 98, with neighbours 95 and 99 as counterexamples. Reaction
    // 184 replaces the common step altogether.
    struct {
        const char *name;
        uint8_t action, reaction;
        // The recovery needs ax to be negative as a signed value: 0x80000000 and 0xFFFFFFFF
        // qualify, 0 does not.
        uint32_t hitter, ax;
        // The recovery tests bit 4 and not the whole word, so 5 passes and 1 fails.
        uint16_t pressed;
        std::vector<uint32_t> calls;
        uint16_t score;  // the hitter's +254 after the step (0x1000 before)
    } rows[] = {
        {"hit in the walk-in", 64, 5, H, 0, 0, {game::F_06069540}, 0x0FFC},
        {"hit in the flight", 66, 5, H, 0, 0, {game::F_06069540}, 0x0FFC},
        {"hit in 67", 67, 5, H, 0, 0, {game::F_06069540}, 0x1000},
        {"no reaction in 65", 65, 0, H, 0, 0, {game::F_06069540}, 0x1000},
        {"no hitter", 65, 5, 0, 0, 0, {game::F_06069540}, 0x1000},
        {"recovery from 96", 96, 0, 0, 0xFFFFFFFF, 4, {game::F_0606B144, game::F_06069540}, 0x1000},
        {"recovery from 98", 98, 0, 0, 0x80000000, 5, {game::F_0606B144, game::F_06069540}, 0x1000},
        {"no recovery from 95", 95, 0, 0, 0xFFFFFFFF, 4, {game::F_06069540}, 0x1000},
        {"no recovery from 99", 99, 0, 0, 0xFFFFFFFF, 4, {game::F_06069540}, 0x1000},
        {"no recovery rising", 97, 0, 0, 0, 4, {game::F_06069540}, 0x1000},
        {"no recovery without 4", 97, 0, 0, 0xFFFFFFFF, 1, {game::F_06069540}, 0x1000},
        {"reaction 184 its own", 16, 184, 0, 0, 0, {st071::F_0609BCA8}, 0x1000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        bc_rig g;
        g.stubs({game::F_06069540, game::F_0606B144, st071::F_0609BCA8});
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::REACTION, r.reaction);
        g.f.put32(A + act::HITTER, r.hitter);
        g.f.put32(A + act::AX, r.ax);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.put16(H + act::SCORE, 0x1000);
        g.run(0x0609C472);
        EXPECT_EQ(bc_names(g.called()), bc_names(r.calls));
        for (auto &k : g.logged()) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(g.f.get16(H + act::SCORE), r.score);
    }
}

TEST(St071KindB, CommandStepRunsSlotsEightAndNine) {
    bc_rig g;
    g.stubs({game::F_0606CE6E, game::F_0606925C});
    g.run(0x0609BF36);
    // The fatal assertion is needed because the lines after it index the recorded calls and would
    // read past the end if one were missing.
    ASSERT_EQ(bc_names(g.called()), bc_names({game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(g.f.calls[1].r[5]), gt_hex(0x06092E1E));
    EXPECT_EQ(g.f.calls[1].r[6], 8u);
    // The second command table starts 0x24 bytes after the first. Each table belongs to its slot
    // number in R6, so the pairs have to change together.
    EXPECT_EQ(gt_hex(g.f.calls[2].r[5]), gt_hex(0x06092E42));
    EXPECT_EQ(g.f.calls[2].r[6], 9u);
    for (auto &k : g.logged()) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
}

// The four choosers that the input checks go through, run in this order: movement, special,
// ground, air.
constexpr uint32_t MOVE = st071::F_0609BF58, SPECIAL = st071::F_0609C2E2, GROUND = st071::F_0609C0E4,
                   AIR = st071::F_0609C270;

TEST(St071KindB, InputChecks) {
    // The low four bits of flags enable the choosers: 0x01 alone runs movement, 0x08 alone runs
    // the air chooser, and 0xF0 runs nothing. A pending reaction suppresses them all. An idle
    // action that comes up in 22 or 23 is started in place of the choosers.
    struct {
        const char *name;
        uint8_t action, reaction, flags, scene;
        // The idle test passes when the low nine bits of the first draw are zero: 0x400 passes,
        // while 0x201 leaves 1 and fails. The second draw then picks the idle action: 3 gives 32,
        // 4 gives 11 and 5 gives 64.
        std::vector<uint32_t> random;  // the draws: the 1-in-512 test, then the pick
        // A nonzero low byte returned by the special or the ground chooser ends the step, so the
        // later choosers must not run. 0x101 ends it, while 0x100 has a low byte of 0 and does
        // not.
        uint32_t special_r0, ground_r0;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"pending reaction", 16, 3, 0x0F, 0, {}, 0, 0, {}},
        {"every chooser", 16, 0, 0x0F, 0, {}, 0, 0, {MOVE, SPECIAL, GROUND, AIR}},
        {"a special command wins", 16, 0, 0x0F, 0, {}, 0x101, 0, {MOVE, SPECIAL}},
        {"only the low byte counts", 16, 0, 0x0F, 0, {}, 0x100, 0, {MOVE, SPECIAL, GROUND, AIR}},
        {"a ground attack ends", 16, 0, 0x0F, 0, {}, 0, 1, {MOVE, SPECIAL, GROUND}},
        {"movement only", 16, 0, 0x01, 0, {}, 0, 0, {MOVE}},
        {"air only", 16, 0, 0x08, 0, {}, 0, 0, {AIR}},
        {"no flags", 16, 0, 0xF0, 0, {}, 0, 0, {}},
        {"walking, no idle draw", 22, 0, 0x01, 0, {0x201, 0}, 0, 0, {MOVE}},
        {"walking idle 32", 22, 0, 0x0F, 0, {0x400, 3}, 0, 0, {st071::F_0609BC1E}},
        {"running idle 11", 23, 0, 0x0F, 0, {0, 4}, 0, 0, {st071::F_0609BC50}},
        {"running idle 64", 23, 0, 0x0F, 0, {0, 5}, 0, 0, {st071::F_0609BC7C}},
        {"no idle in a scene", 22, 0, 0x01, 1, {0, 0}, 0, 0, {MOVE}},
        {"no idle standing", 16, 0, 0x01, 0, {0, 0}, 0, 0, {MOVE}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        bc_rig g;
        g.stubs({MOVE, AIR, st071::F_0609BC1E, st071::F_0609BC50, st071::F_0609BC7C});
        g.f.stub(SPECIAL, [&](sh2_ctx &x) { x.r[0] = r.special_r0; });
        g.f.stub(GROUND, [&](sh2_ctx &x) { x.r[0] = r.ground_r0; });
        if (r.random.size() == 2) g.f.random_script({r.random[0], r.random[1]});
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::REACTION, r.reaction);
        g.f.put8(A + act::CHECKS, r.flags);
        g.f.put8(k0::STORY_EVENT, r.scene);
        g.run(0x0609C348);
        EXPECT_EQ(bc_names(g.called()), bc_names(r.calls));
        for (auto &k : g.logged()) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        // Counting draws fixes where the scene test sits: it must come before the first draw,
        // since each extra draw would shift the random sequence for later users. A new row with
        // action 22 or 23 outside a scene must supply two values, because random[0] is read here
        // without a size check.
        const int draws = r.action == 22 || r.action == 23 ? (r.scene                 ? 0
                                                              : (r.random[0] & 0x1FF) ? 1
                                                                                      : 2)
                                                           : 0;
        EXPECT_EQ(g.f.draws(), draws);
    }
}

TEST(St071KindB, MotionStep) {
    // Modes 26 to 29 go to this kind's own routines, and the neighbours 25 and 30 show where the
    // range ends.
    struct {
        const char *name;
        // Only the exact value 1 asks for a re-run. The input checks then run once after the
        // motion and the flag is cleared; 2 is neither acted on nor cleared.
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    } rows[] = {
        {"mode 26", 26, 0, {st071::F_0609BDEC}, 0},
        {"mode 27", 27, 0, {st071::F_0609BE60}, 0},
        {"mode 28", 28, 0, {st071::F_0609BE96}, 0},
        {"mode 29", 29, 0, {st071::F_0609BEF8}, 0},
        {"mode 25 is GAME.BIN's", 25, 0, {game::F_0606943C}, 0},
        {"mode 30 is GAME.BIN's", 30, 0, {game::F_0606943C}, 0},
        {"re-run", 2, 1, {game::F_0606943C, st071::F_0609C348}, 0},
        {"re-run flag 2 stays", 2, 2, {game::F_0606943C}, 2},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        bc_rig g;
        g.stubs({st071::F_0609BDEC, st071::F_0609BE60, st071::F_0609BE96, st071::F_0609BEF8, game::F_0606943C,
                 st071::F_0609C348});
        g.f.put8(A + act::MOTION, r.mode);
        g.f.put8(A + act::RERUN, r.rerun);
        g.run(0x0609C414);
        EXPECT_EQ(bc_names(g.called()), bc_names(r.calls));
        for (auto &k : g.logged()) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(g.f.get8(A + act::RERUN), r.rerun_after);
    }
}

// Mode 27 is the other stage's routine: X moves by the speed while the frame is 1, action 18 at the end.
TEST(St071KindB, ModeTwentySevenIsTheSharedRoutine) {
    bc_rig g;
    g.f.stub(game::F_0606AA36);
    g.f.put8(A + act::FRAME, 1);
    // Facing 1 turns the speed toward smaller X: 0x00500000 - 0x00010000 = 0x004F0000.
    g.f.put8(A + act::FACING, 1);
    g.f.put8(A + act::ANIM_END, 1);
    g.f.put32(A + act::X, 0x00500000);
    g.f.put32(A + act::VX, 0x00010000);
    g.run(0x0609BE60);
    EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(0x004F0000));
    EXPECT_EQ(bc_names(g.called()), bc_names({game::F_0606AA36}));
}

}  // namespace

namespace {

// The shared case table of the reaction and motion steps, here at the model's own addresses.
TEST(St071KindB, FrameCasesInPlace) {
    // These rows come from stage/kind_b_frame_cases.h and not from the tables above, so a failure
    // here has to be looked up there.
    kind_b_frame_cases::reaction_step(&st071_module, 0);
    kind_b_frame_cases::motion_step(&st071_module, 0);
}

}  // namespace
