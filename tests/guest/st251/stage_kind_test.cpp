// The stage kind's controls: the movement rules, the ground and air attacks, the command moves, the
// action choice with its idle draw, the motion step and the kind's own modes 27 and 28, the reaction
// step and the recognisers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the kind's control routines one at a time on an actor at A, with the action setters and
// shared routines replaced by stubs that record the call. The checks compare the ordered callees
// with an expected list, then the registers passed and the actor fields that the routine itself
// wrote. The action choice is tested with the movement, attack and command routines stubbed, so
// its order and stop conditions are seen apart from their rules. Each row has a fresh fixture, so
// no state passes from one to the next.
constexpr uint32_t A = 0x060C1000u;

// Keeps order and repeats, so comparing the result with a list also rejects extra or reordered
// calls.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// Clears the whole record, so it must run before a row sets its fields. The mode rows further down
// fill with 0x5C instead, to see which bytes are left alone.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

TEST(St251StageKind, MovementRules) {
    // In held, 0x0010 is the jump, 0x0020 the low posture, and 0x0080 and 0x0040 the directions of
    // facing 0 and 1. 0x0890 holds 0x0800, 0x0080 and 0x0010 together, and only the 0x0800 rule
    // acts. 0x0050 in action 25 passes over the jump and turns on 0x0040.
    struct row {
        const char *name;
        uint8_t action, facing, low;
        uint16_t held;
        uint32_t setter;  // 0: none
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"a depth bit wins", 22, 0, 0, 0x0890, game::F_0606C25C, 0},
        {"the jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no new jump in 25: the turn", 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"turn to facing 0", 16, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"no turn in 17", 17, 0, 0, 0x0040, 0, 0},
        {"the low turn", 20, 0, 1, 0x0040, game::F_0606AAF4, 1},
        {"low posture", 16, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"the low posture's end", 20, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"the walk", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"the walk from 1, facing 1", 1, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"walking on", 22, 0, 0, 0x0080, 0, 0},
        {"the walk's stop", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"the other direction while walking turns", 22, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"facing 2: no turn, no walk", 16, 2, 0, 0x00C0, 0, 2},
        {"21 held low: the stop test only", 21, 0, 1, 0x0020, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        for (uint32_t a : {game::F_0606C25C, game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4,
                           game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(a);
        actor(f);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.low);
        f.put16(A + act::HELD, w.held);
        f.run(st251::F_060998F8);
        EXPECT_EQ(addrs(f), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        if (w.setter) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(f.c.pr)) << "a tail jump";
        }
        // The setters are stubs without a body, so a changed facing was written by the routine
        // itself, before its tail jump.
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

TEST(St251StageKind, Attacks) {
    // 0x01 is tested before 0x04, so pressed 0x05 gives the 0x01 attack. On the ground the held
    // bits pick one of four pairs of setters; in the air 0x0020 picks the low pair, and 0x0080
    // alone still gives the plain one. Held 0x00C0 matches no ground case, so even pressed 0x05
    // starts nothing.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, slot4;
        uint16_t held, pressed;
        uint32_t setter;
        uint32_t r0;
    };
    const uint32_t G = st251::F_06099A70, AIR = st251::F_06099B68;
    // clang-format off
    const row rows[] = {
        {"slot 4: the hop back", G, 16, 1, 0, 1, st251::F_06099604, 1},
        {"slot 4 in action 24: not tested", G, 24, 1, 0, 1, game::F_0606AF70, 1},
        {"no direction, 0x01", G, 16, 0, 0x0000, 0x05, game::F_0606AF70, 1},
        {"no direction, 0x04", G, 16, 0, 0x0000, 0x04, game::F_0606AF0C, 1},
        {"no direction, nothing", G, 16, 0, 0x0000, 0x02, 0, 0},
        {"a direction, 0x01", G, 16, 0, 0x0080, 0x01, game::F_0606AFA2, 1},
        {"a direction, 0x04", G, 16, 0, 0x0040, 0x04, game::F_0606AF3E, 1},
        {"a direction, nothing", G, 16, 0, 0x0040, 0x00, 0, 0},
        {"low, 0x01", G, 16, 0, 0x0020, 0x01, game::F_0606B058, 1},
        {"low, 0x04", G, 16, 0, 0x0020, 0x04, st251::F_06099670, 1},
        {"low and a direction, 0x01", G, 16, 0, 0x00A0, 0x01, st251::F_060996A8, 1},
        {"low and a direction, 0x04", G, 16, 0, 0x0060, 0x04, st251::F_0609971C, 1},
        {"two directions, no low bit", G, 16, 0, 0x00C0, 0x05, 0, 0},
        {"air, low, 0x01", AIR, 0, 0, 0x0020, 0x05, game::F_0606B122, 1},
        {"air, low, 0x04", AIR, 0, 0, 0x0020, 0x04, game::F_0606B0DE, 1},
        {"air, 0x01", AIR, 0, 0, 0x0000, 0x01, game::F_0606B100, 1},
        {"air, 0x04", AIR, 0, 0, 0x0080, 0x04, game::F_0606B0BC, 1},
        {"air, nothing", AIR, 0, 0, 0x0080, 0x02, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        for (uint32_t a :
             {st251::F_06099604, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606AF3E,
              game::F_0606B058, st251::F_06099670, st251::F_060996A8, st251::F_0609971C, game::F_0606B122,
              game::F_0606B0DE, game::F_0606B100, game::F_0606B0BC})
            f.stub(a);
        actor(f);
        f.put8(A + act::ACTION, w.action);
        // A slot takes 4 bytes and this is the third of them: 4 x 4 + 2 = 18 for slot 4, and
        // likewise 34 and 38 for slots 8 and 9.
        f.put8(A + act::COMMANDS + 18, w.slot4);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.run(w.entry);
        EXPECT_EQ(addrs(f), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        if (w.setter) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(f.c.r[0], w.r0);
        // Only the hop back uses up the command. In action 24 slot 4 is not looked at, so its 1
        // stays and the ordinary 0x01 attack starts.
        EXPECT_EQ(f.get8(A + act::COMMANDS + 18), w.setter == st251::F_06099604 ? 0u : w.slot4);
    }
}

TEST(St251StageKind, CommandMoves) {
    struct row {
        const char *name;
        uint8_t slot8, slot9;
        bool starts;
        uint8_t facing, slot8_after, slot9_after;
    };
    // A slot value of 2 does not start a move and is left in place. With both slots at 1, slot 8
    // is used up and slot 9 keeps its 1 for a later call.
    const row rows[] = {
        {"slot 8: facing 0", 1, 0, true, 0, 0, 0},
        {"slot 9: facing 1", 0, 1, true, 1, 0, 0},
        {"both: slot 8 wins, slot 9 kept", 1, 1, true, 0, 0, 1},
        {"none", 2, 0, false, 5, 2, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        f.stub(st251::F_0609975A);
        actor(f);
        // 5 is neither of the facings that the moves write, so the row without a move can show
        // that facing is left alone.
        f.put8(A + act::FACING, 5);
        f.put8(A + act::COMMANDS + 34, w.slot8);
        f.put8(A + act::COMMANDS + 38, w.slot9);
        f.run(st251::F_06099BDA);
        EXPECT_EQ(f.calls.size(), w.starts ? 1u : 0u);
        EXPECT_EQ(f.c.r[0], w.starts ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(f.get8(A + act::COMMANDS + 34), w.slot8_after);
        EXPECT_EQ(f.get8(A + act::COMMANDS + 38), w.slot9_after);
    }
}

TEST(St251StageKind, ActionChoice) {
    const uint32_t MOVE = st251::F_060998F8, AIR = st251::F_06099B68, GROUND = st251::F_06099A70,
                   CMD = st251::F_06099BDA, IDLE = st251::F_0609963E, RND = k0::F_06012336;
    // checks turns steps on by bit: 0x01 the movement rules, 0x06 the two attack routines, 0x08
    // the command moves, run in the order movement, air, ground, command. A draw of 0x1200 starts
    // the idle move although it is not zero, and 0x1201 does not, so only part of the number
    // counts.
    struct row {
        const char *name;
        uint8_t action, checks, reaction, scene;
        uint32_t random, air_r0;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"a reaction pending: nothing", 22, 0x0F, 1, 0, 0, 0, {}},
        {"the idle move", 22, 0x0F, 0, 0, 0x1200, 0, {RND, IDLE}},
        {"no idle move on the draw", 23, 0x0F, 0, 0, 0x1201, 0, {RND, MOVE, AIR, GROUND, CMD}},
        {"no draw in a scene", 22, 0x01, 0, 1, 0, 0, {MOVE}},
        {"no draw standing", 16, 0x08, 0, 0, 0, 0, {CMD}},
        {"an air attack stops it", 16, 0x0F, 0, 0, 0, 0x101, {MOVE, AIR}},
        {"low byte 0 does not", 16, 0x06, 0, 0, 0, 0x100, {AIR, GROUND}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        for (uint32_t a : {MOVE, GROUND, CMD, IDLE}) f.stub_ret(a, 0);
        // Only the low byte of the air routine's R0 counts: 0x101 ends the step there, while 0x100
        // has low byte 0 and the ground routine follows.
        f.stub_ret(AIR, w.air_r0);
        f.stub_ret(RND, w.random);
        actor(f);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(k0::STORY_EVENT, w.scene);
        f.run(st251::F_06099C40);
        EXPECT_EQ(addrs(f), w.calls);
        if (!w.calls.empty() && w.calls.back() == IDLE) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(f.c.pr)) << "a tail jump";
        }
    }
}

TEST(St251StageKind, MotionStepAndModes) {
    struct row {
        uint8_t mode, rerun;
        uint32_t routine;
    };
    // Modes 25 and 30 lie on either side of the kind's own 26 to 29 and go to the shared routine,
    // which fixes both ends of the range.
    for (const row &w :
         {row{25, 0, game::F_0606943C}, row{26, 1, st251::F_06099790}, row{27, 2, st251::F_060997CE},
          row{28, 0, st251::F_06099804}, row{29, 0, st251::F_06099898}, row{30, 1, game::F_0606943C}}) {
        SCOPED_TRACE(w.mode);
        guest_fixture f{&st251_module};
        for (uint32_t a : {game::F_0606943C, st251::F_06099790, st251::F_060997CE, st251::F_06099804,
                           st251::F_06099898, st251::F_06099C40})
            f.stub(a);
        actor(f);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        f.run(st251::F_06099CC8);
        std::vector<uint32_t> want = {w.routine};
        // A RERUN of 1 asks for one pass of the action choice after the mode's routine and is then
        // cleared; 2 neither causes the pass nor is changed.
        if (w.rerun == 1) want.push_back(st251::F_06099C40);
        EXPECT_EQ(addrs(f), want);
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
    }

    // On frame 4 of mode 28 the speed changes before the move: 0x40000 - 0x4000 = 0x3C000, and X
    // moves by 0x3C000. Where the sum is negative, as in 0 - 0x4000 or -0x10000 + 0x4000, VX ends
    // at 0 and X stays. Frame 3 moves by the full 0x40000, subtracted for facing 1. Frame 200 sets
    // the posture as frames 4 and 5 do, so it is not taken as a negative byte.
    struct mode_row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing, end;
        uint32_t vx, ax;
        uint32_t x_after, vx_after;
        uint8_t low_after;
        bool ends;
    };
    const uint32_t X0 = 0x01000000;
    // clang-format off
    const mode_row modes[] = {
        {"27 frame 1 moves", st251::F_060997CE, 1, 0, 0, 0x10000, 0, X0 + 0x10000, 0x10000, 0x5C, false},
        {"27 frame 2 holds, ends", st251::F_060997CE, 2, 0, 1, 0x10000, 0, X0, 0x10000, 0x5C, true},
        {"28 frame 3: posture 0", st251::F_06099804, 3, 1, 0, 0x40000, 0xFFFFC000, X0 - 0x40000, 0x40000, 0, false},
        {"28 frame 4 slows", st251::F_06099804, 4, 0, 0, 0x40000, 0xFFFFC000, X0 + 0x3C000, 0x3C000, 1, false},
        {"28 frame 200 at 0: still", st251::F_06099804, 200, 0, 1, 0, 0xFFFFC000, X0, 0, 1, true},
        {"28 frame 5 below 0: still", st251::F_06099804, 5, 1, 0, 0xFFFF0000, 0x4000, X0, 0, 1, false},
    };
    // clang-format on
    for (const mode_row &w : modes) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        f.stub(game::F_0606AA36);
        // 0x5C is neither 0 nor 1, so CROUCH shows whether a mode wrote it: mode 27 leaves it
        // alone and mode 28 does not. Since the fill is not zero, each input of the routine has to
        // be set explicitly.
        f.fill(A, A + 440, 0x5C);
        f.put32(A + act::X, X0);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, w.end);
        f.put32(A + act::VX, w.vx);
        f.put32(A + act::AX, w.ax);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(f.get8(A + act::CROUCH), w.low_after);
        EXPECT_EQ(f.calls.size(), w.ends ? 1u : 0u);
    }
}

TEST(St251StageKind, ReactionStepAndRecognisers) {
    struct row {
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        bool action_192;
    };
    // The first two rows meet all the conditions for action 192: an action from 96 to 98, a
    // negative AX and the 0x04 bit pressed. The others break one each: action 99, AX 0, and
    // pressed 3, which lacks the bit.
    for (const row &w :
         {row{96, 0xFFFF0000, 4, true}, row{98, 0x80000000, 0xFF, true}, row{99, 0xFFFF0000, 4, false},
          row{97, 0, 4, false}, row{97, 0xFFFF0000, 3, false}}) {
        SCOPED_TRACE(w.action);
        guest_fixture f{&st251_module};
        f.stub(game::F_0606B144);
        f.stub(game::F_06069540);
        actor(f);
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.run(st251::F_06099D36);
        std::vector<uint32_t> want;
        if (w.action_192) want.push_back(game::F_0606B144);
        // The shared step comes last in either case, and the stun fields get 9999 whether or not
        // action 192 was chosen.
        want.push_back(game::F_06069540);
        EXPECT_EQ(addrs(f), want);
        EXPECT_EQ(f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(f.get16(A + act::STUN_MAX), 9999u);
    }
    guest_fixture f{&st251_module};
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    actor(f);
    f.run(st251::F_060998D6);
    ASSERT_EQ(f.calls.size(), 3u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E));
    // R4 has to hold the actor again at each call, because a callee need not preserve it. R6 is
    // the slot number that goes with the table in R5.
    for (int i : {1, 2}) {
        EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[i].r[5]), gt_hex(i == 1 ? game::ST061_B_SLOT8 : game::ST061_B_SLOT9));
        EXPECT_EQ(f.calls[i].r[6], i == 1 ? 8u : 9u);
    }
    EXPECT_EQ(gt_hex(f.calls[2].pr), gt_hex(f.c.pr)) << "slot 9 by a tail jump";
}

}  // namespace
