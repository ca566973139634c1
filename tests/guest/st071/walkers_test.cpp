// The walker kinds: one set of cases over the five members, with each member's constants.
#include <gtest/gtest.h>

#include <vector>

#include "fighter_rig.h"

namespace {

// O matters only to the reaction step, which reaches it through A's HITTER field. P is a spare
// area for parameters, separate from the blocks the members' own set-ups select.
constexpr uint32_t A = FT, O = FT_O, P = 0x060C2000u;  // the walker, the related actor, the parameters
constexpr uint32_t AF0C = game::F_0606AF0C, AA00 = game::F_0606AA00;

// One row per member. The entry addresses are run by the case that covers them and stubbed where
// another step should only be seen to call them, so a wrong address fails in more than one test.
struct member {
    const char *name;
    uint32_t setup, setter, walk, check, input, motion, reaction;
    // Speeds are 16.16 fixed point: 0x30000 is 3.0 per step and 0x28000 is 2.5.
    uint32_t params, speed;
    // Subtracted from the related actor's SCORE: with 100 there, walker 1's 8 leaves 92.
    int penalty;
    // The table holds one halfword per reaction from 2 to 19, each an offset from base and not
    // from the table itself. In each row the table lies 12 bytes past base, so its 18 entries end
    // at base + 0x30, the lowest offset the reaction cases use.
    uint32_t table, base, button, button_b;  // button_b: what a pressed 0x0001 starts (0: nothing)
    uint32_t jump_motion;                    // the mode-26 motion (0: GAME.BIN's step)
};

// Rows with a jump motion have their own 0x0004 routine as well, and the other three share AF0C.
// Walker 2 alone answers 0x0001. A zero in the last two columns switches the expectations, so it
// must stay zero for a member without that routine.
const member MEMBERS[] = {
    {"walker 1", 0x0609FCD4, 0x0609FCE2, 0x0609FD38, 0x0609FE74, 0x0609FEDC, 0x0609FF12, 0x0609FF58,
     0x06093A8C, 0x30000, 8, 0x0609FFA0, 0x0609FF94, AF0C, 0, 0},
    {"walker 2", 0x060A03F4, 0x060A0402, 0x060A0548, 0x060A0684, 0x060A06FC, 0x060A0732, 0x060A0780,
     0x06093ACC, 0x20000, 16, 0x060A07C8, 0x060A07BC, 0x060A0478, 0x060A0434, 0x060A04BC},
    {"walker 3", 0x060A0C1C, 0x060A0C2A, 0x060A0C80, 0x060A0DBC, 0x060A0E24, 0x060A0E5A, 0x060A0EA0,
     0x06093B0C, 0x20000, 12, 0x060A0EE8, 0x060A0EDC, AF0C, 0, 0},
    {"walker 4", 0x060A133C, 0x060A134A, 0x060A144C, 0x060A1588, 0x060A15EE, 0x060A1624, 0x060A1674,
     0x06093B4C, 0x40000, 1, 0x060A16BC, 0x060A16B0, 0x060A137C, 0, 0x060A13C0},
    {"walker kind", 0x060A1B10, 0x060A1B1E, 0x060A1B74, 0x060A1CB0, 0x060A1D18, 0x060A1D4E, 0x060A1D94,
     0x06093B8C, 0x28000, 4, 0x060A1DDC, 0x060A1DD0, AF0C, 0, 0},
};

// Puts the walk speed at P + 4 as 0x18000, which differs from every member's straight-walk speed,
// so a step that took the wrong one would show. The reaction is cleared because a pending one
// stops the input step.
struct walker_rig : fighter_rig {
    walker_rig() {
        f.put32(A + act::PARAMS, P);
        f.put32(P + 4, 0x18000);
        f.put8(A + act::REACTION, 0);
    }
};

// The set-up and the straight walk: action 23 in mode 19 at the member's speed, no carried speed.
TEST(St071Walkers, SetUpAndStraightWalk) {
    for (const member &m : MEMBERS) {
        SCOPED_TRACE(m.name);
        walker_rig g;
        // The set-up must replace the rig's P with the member's own block, so the setter below
        // runs on the member's parameters.
        g.run(m.setup);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::PARAMS)), gt_hex(m.params));
        EXPECT_EQ(g.f.get16(A + act::SCALE), 0x100u);
        EXPECT_TRUE(g.called().empty());
        // Runs on the record the set-up just prepared. The set-up made no calls, so the list
        // checked next is the setter's alone.
        g.run(m.setter);
        EXPECT_EQ(bc_names(g.called()), bc_names({game::F_0606C5F0, game::F_0606C612}));
        EXPECT_EQ(g.f.get8(A + act::ACTION), 23u);
        EXPECT_EQ(g.f.get8(A + act::MOTION), 19u);
        EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(m.speed));
        EXPECT_EQ(g.f.get32(A + act::CARRY), 0u);
        // 0xEE is what an unwritten byte of the record reads as here: the setter leaves the facing
        // alone, and the move check has to choose it.
        EXPECT_EQ(g.f.get8(A + act::FACING), 0xEEu);
    }
}

// The directional walk step over every member.
TEST(St071Walkers, WalkStep) {
    // Must equal the word walker_rig stores at P + 4.
    constexpr uint32_t SPD = 0x18000;
    // Held bits: 0x0080 is +X, 0x0040 is -X, 0x0800 is depth + and 0x8000 is depth -. The X speed
    // stays positive both ways and the facing (0 or 1) carries its direction, while the depth
    // speed is signed. A 0 in a speed column was written by the step; 0xEEEEEEEE means it was left
    // alone.
    struct {
        const char *name;
        uint8_t action;
        uint16_t held;
        // Kept within -0x1000000 to 0x4000000 (-256.0 to 1024.0), both ends allowed: 0x4000001
        // comes back as 0x4000000. An action that does not walk skips the clamp too, so 0x7000000
        // survives under action 5.
        int32_t depth;
        uint8_t action_after, facing;
        uint32_t vx, vz;
        int32_t depth_after;
        // The reset goes with starting the walk from action 1 or 16; a walk already in action 22
        // goes on without it. Standing up happens only from action 22 with no direction bit held,
        // so 0x0002 counts as nothing held.
        bool resets, stands;
    } rows[] = {
        {"standing, +X", 16, 0x0080, 0, 22, 0, SPD, 0, 0, true, false},
        {"action 1, depth -", 1, 0x8000, 0, 22, 0xEE, 0, 0u - SPD, 0, true, false},
        {"both X: -X wins", 22, 0x00C0, 0, 22, 1, SPD, 0, 0, false, false},
        {"both depth: + wins", 22, 0x8800, 0, 22, 0xEE, 0, SPD, 0, false, false},
        {"+X and depth +", 22, 0x0880, 0, 22, 0, SPD, SPD, 0, false, false},
        {"nothing held: stands", 22, 0x0002, 0, 22, 0xEE, 0, 0, 0, false, true},
        {"clamped above", 22, 0x0040, -0x1000001, 22, 1, SPD, 0, -0x1000000, false, false},
        {"exactly -256.0", 22, 0x0040, -0x1000000, 22, 1, SPD, 0, -0x1000000, false, false},
        {"clamped below", 22, 0x0040, 0x4000001, 22, 1, SPD, 0, 0x4000000, false, false},
        {"other action", 5, 0x0080, 0x7000000, 5, 0xEE, 0xEEEEEEEE, 0xEEEEEEEE, 0x7000000, false, false},
        {"standing, nothing held", 16, 0x0001, 0, 16, 0xEE, 0xEEEEEEEE, 0xEEEEEEEE, 0, false, false},
    };
    for (const member &m : MEMBERS)
        for (auto &r : rows) {
            SCOPED_TRACE(testing::Message() << m.name << ": " << r.name);
            walker_rig g;
            // With the stand-up routine stubbed, the action stays 22 in the row that stands, which
            // is why that row expects 22 afterwards.
            g.f.stub(AA00);
            g.f.put8(A + act::ACTION, r.action);
            g.f.put16(A + act::HELD, r.held);
            g.f.put32(A + act::DEPTH, (uint32_t)r.depth);
            g.run(m.walk);
            EXPECT_EQ(g.f.get8(A + act::ACTION), r.action_after);
            EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
            EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(r.vx));
            EXPECT_EQ(gt_hex(g.f.get32(A + act::VDEPTH)), gt_hex(r.vz));
            EXPECT_EQ((int32_t)g.f.get32(A + act::DEPTH), r.depth_after);
            EXPECT_EQ(calls_to(g.f, game::F_0606C5F0).size(), r.resets ? 1u : 0u);
            EXPECT_EQ(calls_to(g.f, AA00).size(), r.stands ? 1u : 0u);
            // Starting the walk also sets the motion mode to 0; rows that do not start it make no
            // claim about the mode.
            if (r.resets) {
                EXPECT_EQ(g.f.get8(A + act::MOTION), 0u);
            }
        }
}

// The move-input check over every member: the walk requests outside action 23 (+X first, exactly 1
// only), then the member's buttons.
TEST(St071Walkers, MoveCheck) {
    // The bytes at 298 and 302 are the +X and -X requests. A served request is cleared and the
    // other is left: with both at 1, +X is taken and -X still reads 1. A value of 2 is no request,
    // so the check goes on to the buttons. A request that is served also beats a pressed button.
    struct {
        const char *name;
        uint8_t action, plus, minus;
        uint16_t pressed;
        // 0x0004 is tested first: 0x0005 starts only its action, even where the member has a
        // second one.
        int button;  // 0 none, 1 the 0x0004 action, 2 the 0x0001 action (where the member has one)
        uint8_t facing, plus_after, minus_after;
        bool walks;
    } rows[] = {
        {"+X request", 16, 1, 0, 0x04, 0, 0, 0, 0, true},
        {"both requests", 22, 1, 1, 0, 0, 0, 0, 1, true},
        {"-X request", 22, 0, 1, 0, 0, 1, 0, 0, true},
        {"request of 2", 22, 2, 0xFF, 0x04, 1, 0xEE, 2, 0xFF, false},
        {"in the straight walk", 23, 1, 1, 0x04, 1, 0xEE, 1, 1, false},
        {"straight walk, nothing", 23, 1, 0, 0x01, 2, 0xEE, 1, 0, false},
        {"first button only", 16, 0, 0, 0x05, 1, 0xEE, 0, 0, false},
        {"nothing", 16, 0, 0, 0x02, 0, 0xEE, 0, 0, false},
    };
    for (const member &m : MEMBERS)
        for (auto &r : rows) {
            SCOPED_TRACE(testing::Message() << m.name << ": " << r.name);
            walker_rig g;
            // The button actions are stubbed so that the record shows only the check's own work;
            // the straight-walk setter is left to run, and its action 23 is what marks a served
            // request.
            g.stubs({m.button});
            if (m.button_b) g.stubs({m.button_b});
            g.f.put8(A + act::ACTION, r.action);
            g.f.put8(A + 298, r.plus);
            g.f.put8(A + 302, r.minus);
            g.f.put16(A + act::PRESSED, r.pressed);
            g.run(m.check);
            // Turns the 0x0001 row into "nothing happens" for members without that action, so one
            // table serves all five.
            const int button = r.button == 2 && m.button_b == 0 ? 0 : r.button;
            EXPECT_EQ(g.f.c.r[0], r.walks || button ? 1u : 0u);
            EXPECT_EQ(g.f.get8(A + act::ACTION), r.walks ? 23u : r.action);
            EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
            EXPECT_EQ(g.f.get8(A + 298), r.plus_after);
            EXPECT_EQ(g.f.get8(A + 302), r.minus_after);
            EXPECT_EQ(calls_to(g.f, m.button).size(), button == 1 ? 1u : 0u);
            if (m.button_b) {
                EXPECT_EQ(calls_to(g.f, m.button_b).size(), button == 2 ? 1u : 0u);
            }
        }
}

// The input step: nothing while a reaction is pending; bit 0 the walk step, bit 1 the check; R0 the
// check's result sign-extended from its low byte.
TEST(St071Walkers, InputStep) {
    // A pending reaction comes back in R0 as its own value, 4 in that row, with neither step
    // called.
    struct {
        const char *name;
        uint8_t reaction, checks;
        bool walk, check;
        uint32_t r0;
    } rows[] = {
        {"both", 0, 0x03, true, true, 0xFFFFFF80},         {"walk only", 0, 0x01, true, false, 0x01},
        {"check only", 0, 0x02, false, true, 0xFFFFFF80},  {"pending", 4, 0x03, false, false, 4},
        {"walk clears bit 1", 0, 0x83, true, false, 0x01},
    };
    for (const member &m : MEMBERS)
        for (auto &r : rows) {
            SCOPED_TRACE(testing::Message() << m.name << ": " << r.name);
            walker_rig g;
            // In the last row the walk step changes the flags from 0x83 to 0x01. The check must
            // then not run, which shows that bit 1 is read again after the walk and not from a
            // copy taken before it.
            g.f.stub(m.walk, [&g, &r](sh2_ctx &) {
                if (r.checks == 0x83) g.f.put8(A + act::CHECKS, 0x01);
            });
            // The low byte of 0x1280 is 0x80, so the sign-extended result is 0xFFFFFF80; the 0x12
            // above it must vanish.
            g.f.stub_ret(m.check, 0x1280);
            g.f.put8(A + act::REACTION, r.reaction);
            g.f.put8(A + act::CHECKS, r.checks);
            g.run(m.input);
            std::vector<uint32_t> want;
            if (r.walk) want.push_back(m.walk);
            if (r.check) want.push_back(m.check);
            EXPECT_EQ(bc_names(g.called()), bc_names(want));
            EXPECT_EQ(gt_hex(g.f.c.r[0]), gt_hex(r.r0));
        }
}

// The motion step: the jump motion in mode 26 for walkers 2 and 4, GAME.BIN's step otherwise; the
// input step again at a re-run flag of exactly 1.
TEST(St071Walkers, MotionStep) {
    // Mode 19 is what the straight-walk setter writes and 26 what the jump setters write. A re-run
    // flag of 1 is used up and reads 0 afterwards, while 2 is neither acted on nor cleared.
    for (const member &m : MEMBERS)
        for (uint8_t mode : {19, 26})
            for (uint8_t rerun : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message()
                             << m.name << " mode " << (int)mode << " re-run " << (int)rerun);
                walker_rig g;
                g.stubs({game::F_0606943C, m.input});
                if (m.jump_motion) g.stubs({m.jump_motion});
                g.f.put8(A + act::MOTION, mode);
                g.f.put8(A + act::RERUN, rerun);
                g.run(m.motion);
                // The order counts: the motion goes first, then the input step once more.
                std::vector<uint32_t> want{mode == 26 && m.jump_motion ? m.jump_motion : game::F_0606943C};
                if (rerun == 1) want.push_back(m.input);
                EXPECT_EQ(bc_names(g.called()), bc_names(want));
                EXPECT_EQ(g.f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
            }
}

// The reaction step: the member's penalty on the related actor for a pending reaction, 9999 in the
// second value pair, then the handler its table names for reactions 2 to 19.
TEST(St071Walkers, ReactionStep) {
    // A penalty needs both a pending reaction and a related actor, and is taken even for reactions
    // 1 and 20, which lie outside the table and go to the common handler. Inside it, 0x30, 0x36
    // and 0x3C select the two knock-backs and the common handler.
    struct {
        const char *name;
        uint8_t reaction;
        bool related;
        int16_t entry;  // the table's value for the reaction
        uint32_t handler;
        bool penalised;
    } rows[] = {
        {"none pending", 0, true, 0x30, game::F_06069540, false},
        {"reaction 1", 1, true, 0x30, game::F_06069540, true},
        {"reaction 20", 20, true, 0x30, game::F_06069540, true},
        {"knock-back", 2, true, 0x30, game::F_0606B5B4, true},
        {"other knock-back", 19, true, 0x36, game::F_0606B69C, true},
        {"common", 7, false, 0x3C, game::F_06069540, false},
    };
    for (const member &m : MEMBERS)
        for (auto &r : rows) {
            SCOPED_TRACE(testing::Message() << m.name << ": " << r.name);
            walker_rig g;
            g.stubs({game::F_06069540, game::F_0606B5B4, game::F_0606B69C});
            g.f.put8(A + act::REACTION, r.reaction);
            g.f.put32(A + act::HITTER, r.related ? O : 0);
            g.f.put16(O + act::SCORE, 100);
            // The guard keeps the write inside the table. Reaction 20 would land at base + 0x30,
            // just past the last entry, and reaction 0 four bytes before the first.
            if (r.reaction >= 2 && r.reaction <= 19)
                g.f.put16(m.table + 2 * (r.reaction - 2), (uint16_t)r.entry);
            g.run(m.reaction);
            EXPECT_EQ(bc_names(g.called()), bc_names({r.handler}));
            EXPECT_EQ((int16_t)g.f.get16(O + act::SCORE), r.penalised ? 100 - m.penalty : 100);
            // The 9999 pair is written in every row, with or without a pending reaction.
            EXPECT_EQ(g.f.get16(A + act::STUN), 9999u);
            EXPECT_EQ(g.f.get16(A + act::STUN_MAX), 9999u);
            EXPECT_EQ(gt_hex(g.logged()[0].r[4]), gt_hex(A));
        }
}

// A table value that names none of the handlers goes on at base + value, in the interpreter.
TEST(St071Walkers, ReactionOutsideTheHandlers) {
    for (const member &m : MEMBERS) {
        SCOPED_TRACE(m.name);
        walker_rig g;
        // Reaction 3 is the table's second entry, hence the write at table + 2. For walker 1 the
        // target is 0x0609FF94 + 0x40 = 0x0609FFD4, and the stub there ends the run.
        g.f.put8(A + act::REACTION, 3);
        g.f.put32(A + act::HITTER, 0);
        g.f.put16(m.table + 2, 0x40);
        g.f.stub(m.base + 0x40);
        g.run(m.reaction);
        EXPECT_EQ(bc_names(g.called()), bc_names({m.base + 0x40}));
    }
}

// The jumps of walkers 2 and 4: the setters' speeds in mode 26, and the ballistic motion to the floor.
TEST(St071Walkers, Jumps) {
    // Walker 2's 0x0004 and 0x0001 actions, then walker 4's 0x0004 action. Height grows downwards,
    // so the negative speeds rise: 0xFFFE0000 is -2.0 and 0xFFFD8000 is -2.5, with the positive
    // acceleration pulling back to the floor.
    struct {
        uint32_t entry;
        uint8_t action;
        uint32_t vx, vh, ah;
    } setters[] = {
        {0x060A0478, 160, 0x30000, 0xFFFE0000, 0x1400},
        {0x060A0434, 162, 0x20000, 0xFFFE0000, 0x1400},
        {0x060A137C, 160, 0x40000, 0xFFFD8000, 0x2000},
    };
    for (auto &s : setters) {
        SCOPED_TRACE(gt_hex(s.entry));
        walker_rig g;
        // Only the first and last of the four calls are stubbed; the two between run as they do
        // for the straight walk.
        g.stubs({game::F_0606C62E, game::F_0606C66E});
        g.run(s.entry);
        EXPECT_EQ(bc_names(g.called()),
                  bc_names({game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}));
        EXPECT_EQ(g.f.get8(A + act::ACTION), s.action);
        EXPECT_EQ(g.f.get8(A + act::MOTION), 26u);
        EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(s.vx));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), gt_hex(s.vh));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::AHEIGHT)), gt_hex(s.ah));
    }
    // Walker 4 does not move while its frame is 0, whereas walker 2 flies from frame 0 on.
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing;
        int32_t floor;
        bool moves, lands;
    } motions[] = {
        {"walker 2 flies", 0x060A04BC, 0, 0, 0x00A00000, true, false},
        {"walker 2 toward -X", 0x060A04BC, 3, 1, 0x00A00000, true, false},
        {"walker 2 lands exactly", 0x060A04BC, 3, 0, 0x00800000 - 0x20000 + 0x1400, true, true},
        {"walker 4 waits on frame 0", 0x060A13C0, 0, 0, 0x00A00000, false, false},
        {"walker 4 lands below", 0x060A13C0, 1, 0, 0x00700000, true, true},
    };
    for (auto &r : motions) {
        SCOPED_TRACE(r.name);
        walker_rig g;
        g.f.stub(AA00);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put32(A + act::X, 0x01000000);
        g.f.put32(A + act::HEIGHT, 0x00800000);
        g.f.put32(A + act::FLOOR, (uint32_t)r.floor);
        g.f.put32(A + act::VX, 0x30000);
        g.f.put32(A + act::VHEIGHT, 0xFFFE0000);
        g.f.put32(A + act::AHEIGHT, 0x1400);
        g.run(r.entry);
        // The acceleration counts in the same step as the speed: 0x00800000 - 0x1EC00 =
        // 0x007E1400. Reaching the floor exactly is a landing, as the third row's floor equals
        // this value.
        const int32_t h = 0x00800000 - 0x20000 + 0x1400;
        EXPECT_EQ((int32_t)g.f.get32(A + act::X),
                  r.moves ? (r.facing ? 0x01000000 - 0x30000 : 0x01030000) : 0x01000000);
        // A landing puts the walker on the floor itself, not where the step would have taken it:
        // 0x007E1400 becomes 0x00700000 in the last row.
        EXPECT_EQ((int32_t)g.f.get32(A + act::HEIGHT), !r.moves ? 0x00800000 : r.lands ? r.floor : h);
        EXPECT_EQ(calls_to(g.f, AA00).size(), r.lands ? 1u : 0u);
    }
}

// The walkers' command steps: GAME.BIN's standard recognisers only.
TEST(St071Walkers, CommandSteps) {
    // One entry per member, in the order of MEMBERS.
    for (uint32_t entry : {0x0609FD14u, 0x060A050Au, 0x060A0C5Cu, 0x060A1416u, 0x060A1B50u}) {
        SCOPED_TRACE(gt_hex(entry));
        walker_rig g;
        g.f.stub(game::F_0606CE6E);
        g.run(entry);
        // An assertion, since the next line reads the first logged call and needs it to exist.
        ASSERT_EQ(bc_names(g.called()), bc_names({game::F_0606CE6E}));
        EXPECT_EQ(gt_hex(g.logged()[0].r[4]), gt_hex(A));
    }
}

}  // namespace
