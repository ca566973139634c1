// Character 1's motion modes 26 to 28: the leap (frames 0 to 2 still, the X speed run down while rising,
// the fixed fall, the landing on a held frame and its effect), the glides (the move on their frames, the
// effect every fourth frame from 1 while the frame has just begun) and the ends in standing.
#include <gtest/gtest.h>

#include "st151_rig.h"

namespace {

// Runs three per-frame motion routines on a zeroed actor: the leap at 0x06099706 and the glides at
// 0x06099814 and 0x060998F8. Each test sets the animation frame, speeds and position, runs one
// pass, and reads back the actor. When an effect is due, the guest code fills the shared request
// block Q and passes its address in R4 to a stubbed routine, so the tests check the block after
// the run.
constexpr uint32_t A = 0x060C1000u, Q = game::SPAWN_REQUEST;

// The speeds and accelerations are signed 16.16 values held as uint32_t, so 0xFFFFC000 is -0.25.
// Height grows downwards, which makes a negative vh a rise.
struct leap_case {
    const char *name;
    uint8_t frame, landed, frame_len, end;
    uint32_t vx, vh, ax, height, floor;
    uint32_t x_after, vx_after, ah_after, height_after;
    uint32_t tail;  // 0: returns
};

TEST(St151Char1Modes, Leap) {
    // Speeds change before they are applied. Rising, 0x2000 - 0x4000 gives an X speed of -0x2000,
    // so X goes back to 0x00FFE000; a speed already below 0 is then written as 0 and X stays. The
    // height speed -0x10000 + 0x4000 = -0xC000 takes 0x100000 to 0xF4000. Falling, the
    // acceleration is replaced by 0x3000, so 0x10000 + 0x3000 takes 0x1F0000 to 0x203000, past the
    // floor at 0x200000. Only with frame length 255 does that land and put the height back on the
    // floor.
    const leap_case rows[] = {
        {"frame 2: nothing moves", 2, 0, 0, 0, 0x20000, 0xFFFF0000, 0xFFFFC000, 0x100000, 0x200000,
         0x01000000, 0x20000, 0x4000, 0x100000, 0},
        {"rising: the speed run down past 0", 3, 0, 0, 0, 0x2000, 0xFFFF0000, 0xFFFFC000, 0x100000, 0x200000,
         0x00FFE000, 0xFFFFE000, 0x4000, 0xF4000, 0},
        {"rising at 0 speed: written 0", 3, 0, 0, 0, 0xFFFFE000, 0xFFFF0000, 0xFFFFC000, 0x100000, 0x200000,
         0x01000000, 0, 0x4000, 0xF4000, 0},
        {"falling: the fixed fall, X kept", 4, 0, 0, 0, 0x20000, 0x10000, 0xFFFFC000, 0x100000, 0x200000,
         0x01000000, 0x20000, 0x3000, 0x113000, 0},
        {"past the floor on a timed frame: no landing", 4, 0, 8, 0, 0x20000, 0x10000, 0, 0x1F0000, 0x200000,
         0x01000000, 0x20000, 0x3000, 0x203000, 0},
        {"the landing on a held frame", 4, 0, 255, 1, 0x20000, 0x10000, 0, 0x1F0000, 0x200000, 0x01000000,
         0x20000, 0x3000, 0x200000, game::F_0607862C},
        {"landed already: the end test only", 5, 1, 255, 1, 0x20000, 0x10000, 0, 0x1F0000, 0x200000,
         0x01000000, 0x20000, 0x4000, 0x1F0000, game::F_0606AA00},
    };
    for (const leap_case &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st151_module);
        f.fill(A, A + 440, 0);
        f.put32(A + act::X, 0x01000000);
        f.put8(A + act::FRAME, k.frame);
        f.put8(A + act::PHASE, k.landed);
        f.put8(A + act::FRAME_LEN, k.frame_len);
        f.put8(A + act::ANIM_END, k.end);
        // Nonzero, so that the landing's reset of the timer to 0 can be seen.
        f.put16(A + act::FRAME_TIMER, 5);
        f.put32(A + act::VX, k.vx);
        f.put32(A + act::VHEIGHT, k.vh);
        f.put32(A + act::AX, k.ax);
        f.put32(A + act::AHEIGHT, 0x4000);
        f.put32(A + act::HEIGHT, k.height);
        f.put32(A + act::FLOOR, k.floor);
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::DEPTH_BIAS, 0xFFF0);
        f.put8(A + act::FACING, 0);
        // Only the expected routine is stubbed; a row with tail 0 must make no call at all.
        if (k.tail) f.stub(k.tail);
        f.c.r[4] = A;
        f.run(0x06099706);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(k.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(k.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(k.ah_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(k.height_after));
        ASSERT_EQ(f.calls.size(), k.tail ? 1u : 0u);
        // The landing row also has the animation end set, yet its only call is the effect: the end
        // test does not act in the same pass. Setting PHASE to 1 is what sends later passes
        // straight to that test.
        if (k.tail == game::F_0607862C) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(Q));
            EXPECT_EQ(f.get8(A + act::FRAME), 5u);
            EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
            EXPECT_EQ(f.get8(A + act::PHASE), 1u);
            EXPECT_EQ(gt_hex(f.get32(Q + 8)), gt_hex(k.floor));
            EXPECT_EQ(f.get16(Q + 42), 0x0120u);
            EXPECT_EQ(f.get16(Q + 46), 0xFFF0u);
            EXPECT_EQ(f.get8(Q + 55), 0u);
        }
    }
}

// moves and spawns are separate because the move depends on the frame number alone, while the
// effect also needs the frame timer to be 0.
struct glide_case {
    const char *name;
    uint32_t entry;
    uint8_t frame, end;
    uint16_t timer;
    bool moves, spawns;
};

TEST(St151Char1Modes, Glides) {
    const glide_case rows[] = {
        {"27 at frame 1: move and effect", 0x06099814, 1, 0, 0, true, true},
        {"27 at frame 5: move and effect", 0x06099814, 5, 0, 0, true, true},
        {"27 at frame 6: move only", 0x06099814, 6, 0, 0, true, false},
        {"27 at frame 8: nothing", 0x06099814, 8, 0, 0, false, false},
        {"27 at frame 5 mid-frame: no effect", 0x06099814, 5, 0, 0xFFFF, true, false},
        {"28 at frame 9: move and effect", 0x060998F8, 9, 0, 0, true, true},
        {"28 at frame 13: move and effect", 0x060998F8, 13, 0, 0, true, true},
        {"28 at frame 7: move only", 0x060998F8, 7, 0, 0, true, false},
        {"28 at frame 16: nothing", 0x060998F8, 16, 0, 0, false, false},
        {"28 at frame 0: nothing", 0x060998F8, 0, 0, 0, false, false},
    };
    for (const glide_case &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st151_module);
        f.fill(A, A + 440, 0);
        // The 0xEE fill makes sure that the fields checked below were written in this run, and
        // lets the last check show that the first long is left alone.
        f.fill(Q, Q + 56, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::VX, 0x40000);
        f.put8(A + act::FACING, 1);
        f.put8(A + act::FRAME, k.frame);
        f.put16(A + act::FRAME_TIMER, k.timer);
        f.put16(A + act::SCALE, 0x0090);
        f.put16(A + act::DEPTH_BIAS, 0x0033);
        f.stub(game::F_06077FFC);
        f.c.r[4] = A;
        f.run(k.entry);
        // Facing 1 turns the speed round: 0x01000000 - 0x40000 = 0x00FC0000.
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(k.moves ? 0x00FC0000 : 0x01000000));
        ASSERT_EQ(f.calls.size(), k.spawns ? 1u : 0u);
        if (k.spawns) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(Q));
            EXPECT_EQ(f.calls[0].r[5], 0u);
            // The position after the move, so the request has to be filled once X has been
            // updated.
            EXPECT_EQ(gt_hex(f.get32(Q + 4)), "00FC0000");
            // Twice the actor's scale of 0x0090, whereas the leap's landing passes the scale on
            // unchanged.
            EXPECT_EQ(f.get16(Q + 42), 0x0120u);
            EXPECT_EQ(f.get8(Q + 52), 0x41u);
            EXPECT_EQ(f.get16(Q + 50), 0x0080u);
            EXPECT_EQ(f.get8(Q + 55), 0u) << "facing the other way";
            EXPECT_EQ(f.get32(Q + 16), 0u);
            EXPECT_EQ(f.get8(Q + 54), 0u);
            EXPECT_EQ(f.get16(Q + 46), 0x0033u);
            EXPECT_EQ(gt_hex(f.get32(Q + 0)), "EEEEEEEE");
        }
    }
}

// The end of the animation: standing (the glides by a call, then re-run 1 and checks 7; the leap by a
// tail call, writing neither).
TEST(St151Char1Modes, Ends) {
    // A ret of 0 marks a tail call, where PR must still hold the caller's address. The leap
    // therefore has no chance to write afterwards and both bytes keep 0xEE. The glides call and
    // come back, and set the two bytes after the standing routine, so its own writes to them would
    // be replaced.
    struct row {
        const char *name;
        uint32_t entry, ret;
        uint8_t rerun, checks;
    } rows[] = {
        {"leap", 0x06099706, 0, 0xEE, 0xEE},
        {"glide 27", 0x06099814, 0x06099828, 1, 7},
        {"glide 28", 0x060998F8, 0x0609990C, 1, 7},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st151_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ANIM_END, 1);
        f.put8(A + act::RERUN, 0xEE);
        f.put8(A + act::CHECKS, 0xEE);
        f.stub(game::F_0606AA00);
        f.c.r[4] = A;
        const uint32_t pr = f.c.pr;
        f.run(w.entry);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(w.ret ? w.ret : pr));
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun);
        EXPECT_EQ(f.get8(A + act::CHECKS), w.checks);
    }
}

// 0609996C: mode 28's frame test past the move (T = frame 5, R4 = the frame, the frame pushed).
TEST(St151Char1Modes, Glide28FrameTest) {
    // Entering past the move means that the comparison with 5 has already been made and survives
    // only in T. The code must use T before a new comparison overwrites it, then test R4 for 9 and
    // 13; frame 11 matches none of them.
    struct row {
        const char *name;
        uint32_t frame, t;
        bool spawns;
    } rows[] = {{"T set", 5, 1, true},
                {"frame 9", 9, 0, true},
                {"frame 13", 13, 0, true},
                {"frame 11", 11, 0, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st151_module);
        f.fill(A, A + 440, 0);
        f.stub(game::F_06077FFC);
        const uint32_t sp = f.c.r[15];
        // Pushed in the order of the prologue, R14 and then PR, because the exit pops PR first.
        // Both markers and the stack pointer are checked, on the path with the effect and on the
        // one without.
        f.push_arg(0x1414u);
        f.push_arg(0x06031234u);
        f.c.r[4] = w.frame, f.c.t = w.t, f.c.r[14] = A;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609996C)), "06031234");
        EXPECT_EQ(f.c.r[15], sp);
        EXPECT_EQ(f.c.r[14], 0x1414u);
        EXPECT_EQ(f.calls.size(), w.spawns ? 1u : 0u);
    }
}

}  // namespace
