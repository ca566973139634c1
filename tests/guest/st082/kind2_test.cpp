// The second fighter kind: its check step and the handlers it runs, its motion step, reaction step and
// command recognisers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "stage/kind394c_cases.h"
#include "st082_rig.h"

namespace {

// The actor under test sits at this fixed address, which goes in through R4. The setter stubs
// spoil R4, so a later call that still shows this value proves the routine loaded the actor again.
constexpr uint32_t A = 0x060C6000u;
// The extra-command handler, the motion and reaction steps and the command recognisers are ST051.BIN's
// kind of block 0609394C, held 0xA234 higher: their cases run at both shifts.
const stage_kind394c KIND{&st082_module, 0xA234u};
// The return address a routine under test starts with. A callee that is logged with this PR was
// jumped to after PR was restored, so it returns straight to the test; a normal call would show an
// address inside the routine.
constexpr uint32_t P = SH2_SENTINEL_PR;

// A command slot takes 4 bytes and its completed flag is the byte at +2, so slot 3's flag is at
// act::COMMANDS + 14. The ground buttons take only the value 1 as completed.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The routines that the handlers may start, stubbed together by actor(). A setter named in a row
// of the button tables below has to be listed here as well, or its call would not leave R4
// spoiled. The handlers themselves are absent because they are what the tests run; the check step
// test stubs those on its own.
const uint32_t SETTERS[] = {game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,  game::F_0606AF3E,
                            game::F_0606B058,  game::F_0606B122,  game::F_0606B0DE,  game::F_0606B100,
                            game::F_0606B0BC,  game::F_0606E0E0,  game::F_0606B144,  game::F_06069540,
                            game::F_0606AA00,  game::F_0606AA36,  game::F_0606943C,  st082::F_060A3F0E,
                            st082::F_060A3F44, st082::F_060A3F7E, st082::F_060A3FB0, st082::F_060A3FE4,
                            st082::F_060A4054, st082::F_060A408C, st082::F_060A40CA};

// An actor with no reaction, flags or slots; every setter stubbed and leaving R4 changed, as a routine
// may: the callers hand on the actor afresh.
guest_fixture &actor(guest_fixture &f) {
    st082_runtime(f);
    f.fill(A, A + act::SIZE, 0);
    // Action 16 is neither 23 nor 24, which change how the command slots are read, nor 22 or 23,
    // in which the check step may go idle. Tests that need those actions overwrite this byte
    // afterwards.
    f.put8(A + act::ACTION, 16);
    f.put8(k0::STORY_EVENT, 0);
    // The stub writes R4 alone and leaves no answer in R0, so the 1 that the button tests expect
    // has to come from the handler under test.
    for (uint32_t s : SETTERS) f.stub(s, [](sh2_ctx &c) { c.r[4] = 0x0BAD0000u; });
    f.c.r[4] = A;
    return f;
}

// Gives the addresses in the order they were called. Comparing the whole list makes an extra,
// missing or swapped call fail.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

// ---- The ground buttons: the dash and back-hop commands by action, then the button table.

TEST(St082Kind2, GroundButtons) {
    // The columns d2 to d4 are the flags of slots 2 to 4 before the run, and the _after columns
    // what must be left. The facing starts at 7, which is neither side, so 7 afterwards means the
    // handler did not write it, while 0 or 1 means it did.
    struct row {
        const char *name;
        uint32_t action, held, pressed, d2, d3, d4;
        uint32_t setter;  // 0: nothing started
        uint32_t facing_after, d2_after, d3_after, d4_after;
    };
    // Commands go before buttons. Slot 2 or 3 starts the dash unless action 23 is running, and
    // slot 4 the hop unless action 24 is. A skipped slot keeps its flag: in action 24 with slot 4
    // set, 0x0004 still reaches the button table and the flag stays 1. In that table 0x0020 with
    // another direction bit picks the second pair of low moves, so 0x0030 acts like 0x00A0, while
    // 0x0090 and 0x00C0 match nothing.
    const row rows[] = {
        {"slot 2 dashes facing 0", 16, 0, 1, 1, 1, 1, st082::F_060A3F0E, 0, 0, 1, 1},
        {"slot 3 dashes facing 1", 16, 0, 1, 0, 1, 1, st082::F_060A3F0E, 1, 0, 0, 1},
        {"in action 23 slot 4 still hops", 23, 0, 1, 1, 1, 1, st082::F_060A3F44, 7, 1, 1, 0},
        {"in action 24 slot 4 is ignored", 24, 0, 0x0004, 0, 0, 1, game::F_0606AF0C, 7, 0, 0, 1},
        {"a flag of 2 is no command", 16, 0, 0, 2, 2, 2, 0, 7, 2, 2, 2},
        {"both buttons: 0x0001 wins", 16, 0, 0x0005, 0, 0, 0, game::F_0606AF70, 7, 0, 0, 0},
        {"side and 0x0001", 16, 0x0040, 0x0001, 0, 0, 0, game::F_0606AFA2, 7, 0, 0, 0},
        {"down and 0x0001", 16, 0x0020, 0x0001, 0, 0, 0, game::F_0606B058, 7, 0, 0, 0},
        {"down and 0x0004", 16, 0x0020, 0x0004, 0, 0, 0, st082::F_060A3FE4, 7, 0, 0, 0},
        {"down with a side, 0x0001", 16, 0x00A0, 0x0001, 0, 0, 0, st082::F_060A4054, 7, 0, 0, 0},
        {"down with a side, 0x0004", 16, 0x00A0, 0x0004, 0, 0, 0, st082::F_060A408C, 7, 0, 0, 0},
        {"down with up, 0x0004", 16, 0x0030, 0x0004, 0, 0, 0, st082::F_060A408C, 7, 0, 0, 0},
        {"up with a side: nothing", 16, 0x0090, 0x0005, 0, 0, 0, 0, 7, 0, 0, 0},
        {"both sides: nothing", 16, 0x00C0, 0x0001, 0, 0, 0, 0, 7, 0, 0, 0},
        {"no button", 16, 0x0040, 0x0002, 0, 0, 0, 0, 7, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        actor(f);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, 7);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + done_of(2), w.d2);
        f.put8(A + done_of(3), w.d3);
        f.put8(A + done_of(4), w.d4);
        f.run(st082::F_060A4400);
        EXPECT_EQ(f.c.r[0], w.setter != 0 ? 1u : 0u);
        if (w.setter == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            // Exactly one setter may run, even when several slots or both buttons are set; the
            // flags of the losing slots are checked below to be still there.
            ASSERT_EQ(order(f), std::vector<uint32_t>{w.setter});
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(f.get8(A + done_of(2)), w.d2_after);
        EXPECT_EQ(f.get8(A + done_of(3)), w.d3_after);
        EXPECT_EQ(f.get8(A + done_of(4)), w.d4_after);
    }
}

// Action 161 from a side and 0x0004: the attack box written over an old one, then the box service.
TEST(St082Kind2, GroundAttackBox) {
    guest_fixture f(&st082_module);
    actor(f);
    // The request is filled with 0xEE beforehand so that bytes the routine leaves alone can be
    // told from bytes it sets to 0.
    f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 28, 0xEE);
    f.put16(A + act::HELD, 0x0080);
    f.put16(A + act::PRESSED, 0x0004);
    f.run(st082::F_060A4400);
    EXPECT_EQ(f.c.r[0], 1u);
    ASSERT_EQ(order(f), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
    // The starter's stub has already changed R4, so the box service only sees the actor if the
    // handler loads it again between the two calls.
    EXPECT_EQ(f.calls[1].r[4], A);
    EXPECT_EQ(f.calls[1].r[5], game::BOX_REQUEST);
    const uint32_t b = game::BOX_REQUEST;
    EXPECT_EQ(f.get32(b), 0xEEEEEEEEu);  // bytes +0 to +3 kept
    EXPECT_EQ(f.get8(b + 4), 184u);
    EXPECT_EQ(f.get8(b + 5), 26u);
    // Nine words from +6 to +23, right after the two bytes at +4 and +5; 0xFFE2 is -30 as a signed
    // word. The byte at +24 must still be 0xEE, which marks the end of what is written.
    const uint16_t words[9] = {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(b + 6 + 2 * i), words[i]) << i;
    EXPECT_EQ(f.get8(b + 24), 0xEEu);
}

// Only the down bit of the held word matters in the air: 0x0060 counts as down although a side is
// held too, and 0x0010 counts as not down. As on the ground, 0x0001 is tested before 0x0004, so
// 0x0005 starts the 0x0001 move.
TEST(St082Kind2, AirButtons) {
    struct row {
        const char *name;
        uint32_t held, pressed, setter;
    };
    const row rows[] = {
        {"down, 0x0001", 0x0020, 0x0001, game::F_0606B122},
        {"down, 0x0004", 0x0060, 0x0004, game::F_0606B0DE},
        {"no down, 0x0001", 0x0080, 0x0005, game::F_0606B100},
        {"no down, 0x0004", 0x0010, 0x0004, game::F_0606B0BC},
        {"no button", 0x0020, 0x0012, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        actor(f);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.run(st082::F_060A4584);
        EXPECT_EQ(f.c.r[0], w.setter != 0 ? 1u : 0u);
        if (w.setter == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            ASSERT_EQ(order(f), std::vector<uint32_t>{w.setter});
            EXPECT_EQ(f.calls[0].r[4], A);
        }
    }
}

TEST(St082Kind2, ExtraCommands) {
    stage_kind394c_cases::command_check(KIND);
}

// ---- The check step: the pending reaction, the idle roll, then the handlers by flag.

TEST(St082Kind2, CheckStep) {
    // The flags are bits of act::CHECKS, and their order is not the call order: 0x01 runs MOVE,
    // then 0x04 EXTRA, 0x02 GROUND and 0x08 AIR. An answer with a nonzero low byte from EXTRA or
    // GROUND ends the step, while MOVE's answer of 1 does not.
    struct row {
        const char *name;
        uint32_t reaction, action, event, flags;
        uint32_t draw;                 // the random number (when drawn)
        uint32_t r0_extra, r0_ground;  // what the extra-command and ground handlers return
        bool drawn;
        std::vector<uint32_t> calls;
    };
    const uint32_t MOVE = st082::F_060A426A, EXTRA = st082::F_060A45F6, GROUND = st082::F_060A4400,
                   AIR = st082::F_060A4584, IDLE = st082::F_060A3F7E;
    // A random number is drawn only with no reaction, no story event and action 22 or 23. Draws of
    // 0x1000 and 0x0800 start the idle action in place of the handlers, and 0x0400 lets them run.
    // An answer of 0x100 from EXTRA has a low byte of 0, so GROUND still runs; 0xFF from GROUND
    // stops AIR.
    const row rows[] = {
        {"a reaction blocks everything", 1, 22, 0, 0x0F, 0, 0, 0, false, {}},
        {"the idle step comes first", 0, 22, 0, 0x0F, 0x1000, 0, 0, true, {IDLE}},
        {"idle also while dashing", 0, 23, 0, 0x0F, 0x0800, 0, 0, true, {IDLE}},
        {"one low bit: no idle", 0, 22, 0, 0x0F, 0x0400, 0, 0, true, {MOVE, EXTRA, GROUND, AIR}},
        {"no idle in a scene", 0, 22, 1, 0x01, 0, 0, 0, false, {MOVE}},
        {"no idle standing", 0, 16, 0, 0x01, 0, 0, 0, false, {MOVE}},
        {"an extra command ends it", 0, 16, 0, 0x0F, 0, 1, 0, false, {MOVE, EXTRA}},
        {"only the low byte counts", 0, 16, 0, 0x0E, 0, 0x100, 0, false, {EXTRA, GROUND, AIR}},
        {"a ground move ends it", 0, 16, 0, 0x0A, 0, 0, 0xFF, false, {GROUND}},
        {"air alone", 0, 16, 0, 0x08, 0, 0, 0, false, {AIR}},
        {"flags 0", 0, 16, 0, 0x00, 0, 0, 0, false, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        actor(f);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::ACTION, w.action);
        f.put8(k0::STORY_EVENT, w.event);
        f.put8(A + act::CHECKS, w.flags);
        f.random_script({w.draw});
        f.stub(MOVE, [](sh2_ctx &c) { c.r[0] = 1; });
        f.stub(EXTRA, [&w](sh2_ctx &c) { c.r[0] = w.r0_extra; });
        f.stub(GROUND, [&w](sh2_ctx &c) { c.r[0] = w.r0_ground; });
        f.stub(AIR, [](sh2_ctx &c) { c.r[0] = 1; });
        f.run(st082::F_060A4640);
        // The count matters as much as the outcome: a draw made while a reaction or a scene blocks
        // the idle roll would shift the random numbers that later code receives.
        EXPECT_EQ(f.draws(), w.drawn ? 1 : 0);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls)
            if (k.addr != k0::F_06012336) got.push_back(k.addr);
        ASSERT_EQ(got, w.calls);
        for (const call_rec &k : f.calls)
            if (k.addr != k0::F_06012336) {
                EXPECT_EQ(k.r[4], A);
            }
        if (w.calls == std::vector<uint32_t>{IDLE}) {
            EXPECT_EQ(f.calls.back().pr, P);  // a tail call
        }
    }
}

// A handler that clears the flags: the next test reads them afresh.
TEST(St082Kind2, CheckStepReadsFlagsAfresh) {
    guest_fixture f(&st082_module);
    actor(f);
    f.put8(A + act::CHECKS, 0x0F);
    // The first handler turns 0x0F into 0x08. A step that kept the old byte would go on to the
    // extra and ground handlers, so seeing just the move and air handlers shows that the flags are
    // read again.
    f.stub(st082::F_060A426A, [&f](sh2_ctx &) { f.put8(A + act::CHECKS, 0x08); });
    f.stub(st082::F_060A4584, [](sh2_ctx &c) { c.r[0] = 0; });
    f.run(st082::F_060A4640);
    EXPECT_EQ(order(f), (std::vector<uint32_t>{st082::F_060A426A, st082::F_060A4584}));
}

// ---- The motion step: the mode's routine, then the asked-for second check step.

TEST(St082Kind2, MotionStep) {
    stage_kind394c_cases::motion_step(KIND);
}

// Mode 28 through the motion step: X runs on by the speed along the facing; from frame 4 the speed is
// braked by the acceleration, and one already 0 or below stays 0.
TEST(St082Kind2, ModeTwentyEightSlide) {
    struct row {
        const char *name;
        uint32_t frame, facing;
        int32_t vx;
        int32_t vx_after, x_after;
        uint32_t stance;
    };
    // The brake comes before the move. From frame 4, 0x00040000 plus the acceleration of -0x4000
    // gives 0x0003C000, and X goes from 0x01000000 to 0x0103C000, or to 0x00FC4000 with facing 1.
    // A speed of -0x10000 is set to 0 first, so X does not step backwards.
    const row rows[] = {
        {"before frame 4", 3, 0, 0x00040000, 0x00040000, 0x01040000, 0},
        {"braked from frame 4", 4, 0, 0x00040000, 0x0003C000, 0x0103C000, 1},
        {"facing 1 moves back", 4, 1, 0x00040000, 0x0003C000, 0x00FC4000, 1},
        {"a speed of 0 stays 0", 5, 0, 0, 0, 0x01000000, 1},
        {"a negative speed becomes 0", 5, 0, -0x10000, 0, 0x01000000, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        actor(f);
        f.put8(A + act::MOTION, 28);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        // Starts at 9 so that both results show as writes: 0 before frame 4 and 1 from then on.
        f.put8(A + act::CROUCH, 9);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::VX, (uint32_t)w.vx);
        f.put32(A + act::AX, 0xFFFFC000u);
        f.run(st082::F_060A46F0);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex((uint32_t)w.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex((uint32_t)w.x_after));
        EXPECT_EQ(f.get8(A + act::CROUCH), w.stance);
        // No second check step is asked for here, so the slide has to finish without calling out.
        EXPECT_TRUE(f.calls.empty());
    }
}

// ---- The reaction step and the command recognisers.

TEST(St082Kind2, ReactionStep) {
    stage_kind394c_cases::reaction_step(KIND);
}

TEST(St082Kind2, CommandRecognisers) {
    stage_kind394c_cases::command_recognisers(KIND);
}

}  // namespace
