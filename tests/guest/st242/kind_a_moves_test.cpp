// Kind A's moving attacks: the rising attack (mode 27) and its landing dust, the steered dash (mode 28)
// with its sink entry, the afterimage dash (mode 30: the trail's shared cases at this stage's address)
// and the hop (mode 31, GAME.BIN's).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"
#include "stage/fighter_trail_cases.h"
#include "stage/game_checks_cases.h"

namespace {

// The actor record whose position, speeds and animation fields these moves change. Heights grow
// downward: a negative height speed climbs, and the floor has a larger value than an actor in the
// air.
constexpr uint32_t A = 0x060C1000u;

TEST(St242KindAMoves, AfterimageDash) {
    // The shared cases get the module and the routine's address, so the trail's rules are kept in
    // one place.
    fighter_trail::fighter_trail_cases(&st242_module, 0x0609AE00);
}

TEST(St242KindAMoves, RisingAttack) {
    struct row {
        const char *name;
        uint8_t landed, frame, end, len, facing;
        // Speeds are 16.16 fixed point, 0x10000 being 1.0. Rising at frame 5, 0x50000 is braked by
        // 0x4000 to 0x4C000 and X moves by that; the height speed goes from -0x60000 to -0x5C000
        // and is added to the height.
        int32_t vx, vh;
        uint32_t jump;  // the tail jump, 0: return
        int32_t x, vx_after, height;
    };
    // X 0x100000, height 0x400000 and floor 0x500000; braking -0.25, rising gravity 0.25.
    const row rows[] = {
        {"landed: only the end test", 1, 6, 1, 0, 0, -0x60000, -0x60000, game::F_0606AA00, 0x100000, -0x60000,
         0x400000},
        {"frame 4: the wind-up", 0, 4, 0, 0, 0, 0x50000, -0x60000, 0, 0x100000, 0x50000, 0x400000},
        {"rising, facing 0: braked, forward, up", 0, 5, 0, 0, 0, 0x50000, -0x60000, 0, 0x100000 + 0x4C000,
         0x4C000, 0x400000 - 0x5C000},
        {"rising, facing 1: back by the braked speed", 0, 5, 0, 0, 1, 0x50000, -0x60000, 0,
         0x100000 - 0x4C000, 0x4C000, 0x400000 - 0x5C000},
        {"braked below 0: moves back once", 0, 5, 0, 0, 0, 0x2000, -0x60000, 0, 0x100000 - 0x2000, -0x2000,
         0x400000 - 0x5C000},
        {"a speed of 0 stays 0", 0, 5, 0, 0, 0, 0, -0x60000, 0, 0x100000, 0, 0x400000 - 0x5C000},
        {"dropping: gravity 0.1875, X still", 0, 6, 0, 0, 0, 0x10000, 0, 0, 0x100000, 0x10000, 0x403000},
        {"onto a held frame: the landing", 0, 7, 0, 255, 1, 0x10000, 0x100000, game::F_0607862C, 0x100000,
         0x10000, 0x500000},
        {"past the floor on a timed frame", 0, 7, 0, 8, 0, 0x10000, 0x100000, 0, 0x100000, 0x10000,
         0x400000 + 0x103000},
        {"the end in the air: standing", 0, 7, 1, 8, 0, 0, -0x60000, game::F_0606AA00, 0x100000, 0,
         0x400000 - 0x5C000},
    };
    // The floor rows both reach 0x400000 + 0x103000 = 0x503000, past the floor at 0x500000. With a
    // frame length of 255 the actor is set on the floor and the dust is spawned; with 8 it goes on
    // falling.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st242_module);
        for (uint32_t s : {game::F_0606AA00, game::F_0607862C}) f.stub(s);
        f.fill(A, A + 440, 0);
        f.put32(A + act::X, 0x100000);
        f.put32(A + act::HEIGHT, 0x400000);
        f.put32(A + act::FLOOR, 0x500000);
        f.put32(A + act::VX, (uint32_t)w.vx);
        f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        f.put32(A + act::AX, 0xFFFFC000u);
        // The gravity used while the height speed is negative, even on frame 7. From a speed of 0
        // the drop adds 0x3000 instead, so the height becomes 0x403000.
        f.put32(A + act::AHEIGHT, 0x4000u);
        f.put8(A + act::PHASE, w.landed);
        f.put8(A + act::FRAME, w.frame);
        // A timer other than 0 makes the reset at the landing visible.
        f.put16(A + act::FRAME_TIMER, 5);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FRAME_LEN, w.len);
        f.put8(A + act::FACING, w.facing);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::DEPTH_BIAS, 7);
        // The request is filled with 0xEE so that fields the landing does not write can be
        // recognised: offset 16 must still read 0xEEEE.
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
        f.c.r[4] = A;
        f.run(0x0609AC1E);
        ASSERT_EQ(f.calls.size(), w.jump ? 1u : 0u);
        if (w.jump) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.jump));
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex((uint32_t)w.x));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex((uint32_t)w.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex((uint32_t)w.height));
        // The landing moves on one frame, restarts its timer and sets the phase to 1. From then on
        // the routine does no more than wait for the end of the animation, as in the first row.
        if (w.jump == game::F_0607862C) {
            EXPECT_EQ(f.get8(A + act::FRAME), w.frame + 1u);
            EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
            EXPECT_EQ(f.get8(A + act::PHASE), 1u);
            const uint32_t q = game::SPAWN_REQUEST;
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(q));
            EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(q)) << "handed on through R5";
            EXPECT_EQ(gt_hex(f.get32(q + 4)), gt_hex((uint32_t)w.x));
            EXPECT_EQ(gt_hex(f.get32(q + 8)), "00500000") << "the height on the floor";
            EXPECT_EQ(gt_hex(f.get32(q + 12)), "00300000");
            EXPECT_EQ(f.get16(q + 42), 0x0120u);
            EXPECT_EQ(f.get8(q + 55), w.facing);
            EXPECT_EQ(f.get16(q + 46), 7u);
            EXPECT_EQ(f.get16(q + 16), 0xEEEEu) << "the rest as the last user left it";
        }
    }
    // 0609AC66: inside the rise's X update, facing 1: X = R6 + R2 - the X speed (its R6 kept as the new X),
    // then the height, the landing test and the end test.
    for (uint8_t end : {0, 1}) {
        SCOPED_TRACE(end ? "0609AC66, the end" : "0609AC66");
        guest_fixture g(&st242_module);
        g.stub(game::F_0606AA00);
        g.fill(A, A + 440, 0);
        // A decoy: the new X must come from R6 + R2 = 0x100000, less the speed 0x4C000, and not
        // from the record.
        g.put32(A + act::X, 0x777777);
        g.put32(A + act::HEIGHT, 0x400000);
        g.put32(A + act::FLOOR, 0x500000);
        g.put32(A + act::VX, 0x4C000);
        g.put32(A + act::VHEIGHT, (uint32_t)-0x60000);
        g.put32(A + act::AHEIGHT, 0x4000u);
        g.put8(A + act::ANIM_END, end);
        g.c.r[4] = A, g.c.r[6] = 0xC0000, g.c.r[2] = 0x40000;
        g.run(0x0609AC66);
        EXPECT_EQ(gt_hex(g.get32(A + act::X)), gt_hex(0x100000u - 0x4C000u));
        EXPECT_EQ(gt_hex(g.c.r[6]), gt_hex(0x100000u - 0x4C000u));
        EXPECT_EQ(gt_hex(g.get32(A + act::HEIGHT)), gt_hex(0x400000u - 0x5C000u));
        EXPECT_EQ(g.calls.size(), end ? 1u : 0u);
    }
    // 0609AD0C: the dust from R5.
    guest_fixture f(&st242_module);
    f.stub(game::F_0607862C);
    // This entry takes the request in R5 and must pass it on in R4.
    f.c.r[5] = game::SPAWN_REQUEST;
    f.run(0x0609AD0C);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(game::SPAWN_REQUEST));
}

TEST(St242KindAMoves, SteeredDash) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, end;
        uint16_t held;
        // The climb and the sink change the speed by 0x8000 a frame and stop at 4.0, 0x40000,
        // either way. From -0x8000 the climb gives -0x10000, so height 0x300000 becomes 0x2F0000.
        // With up and down both held the two steps cancel out.
        int32_t vh, height;
        uint32_t jump;
        int32_t x, vh_after, height_after;
    };
    // X 0x100000, floor 0x500000, X speed 8.0 facing 0, last steered frame 10.
    const row rows[] = {
        {"frame 1: hangs", 0x0609AD24, 1, 0, 0x0010, 0, 0x300000, 0, 0x100000, 0, 0x300000},
        {"frame 2: forward at 8.0", 0x0609AD24, 2, 0, 0, 0, 0x300000, 0, 0x180000, 0, 0x300000},
        {"frame 11 is past the last", 0x0609AD24, 11, 0, 0, 0, 0x300000, 0, 0x100000, 0, 0x300000},
        {"frame 0x80 counts as past it", 0x0609AD24, 0x80, 0, 0, 0, 0x300000, 0, 0x100000, 0, 0x300000},
        {"climb by 0.5", 0x0609AD24, 5, 0, 0x0010, -0x8000, 0x300000, 0, 0x180000, -0x10000, 0x2F0000},
        {"climb stops at -4.0", 0x0609AD24, 5, 0, 0x0010, -0x40000, 0x300000, 0, 0x180000, -0x40000,
         0x2C0000},
        {"both: down then up", 0x0609AD24, 5, 0, 0x0030, 0x8000, 0x300000, 0, 0x180000, 0x8000, 0x308000},
        {"sinking on the floor stays on it", 0x0609AD24, 5, 0, 0x0020, 0, 0x500000, 0, 0x180000, 0x8000,
         0x500000},
        {"the end above the floor: falling", 0x0609AD24, 12, 1, 0, 0, 0x300000, game::F_0606AD8C, 0x100000, 0,
         0x300000},
        {"the end on the floor: the landing", 0x0609AD24, 12, 1, 0, 0, 0x500000, game::F_0606ACC0, 0x100000,
         0, 0x500000},
        {"0609AD60: the sink from its test", 0x0609AD60, 0, 0, 0, 0x38000, 0x300000, 0, 0x180000, 0x40000,
         0x340000},
        {"0609AD60: at 4.0 no more", 0x0609AD60, 0, 0, 0, 0x40000, 0x300000, 0, 0x180000, 0x40000, 0x340000},
    };
    // Steering and the forward move run from frame 2 to the last steered frame. The 0609AD60 rows
    // have frame 0 and still move, because they enter past that test.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st242_module);
        for (uint32_t s : {game::F_0606AD8C, game::F_0606ACC0}) f.stub(s);
        f.fill(A, A + 440, 0);
        f.put32(A + act::X, 0x100000);
        // The row on the floor starts at 0x500000: the sink still raises the speed to 0x8000, but
        // the height is held at the floor.
        f.put32(A + act::HEIGHT, (uint32_t)w.height);
        f.put32(A + act::FLOOR, 0x500000);
        f.put32(A + act::VX, 0x80000);
        f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        // The last steered frame. Frame 0x80 must compare as 128, above 10; taken as a signed byte
        // it would be -128 and the dash would go on.
        f.put32(A + act::MOTION_WORD, 10);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::ANIM_END, w.end);
        f.put16(A + act::HELD, w.held);
        f.c.r[4] = A;
        f.run(w.entry);
        // A jump is expected only at the end of the animation, and the height picks it: above the
        // floor the actor falls, on it the landing starts.
        ASSERT_EQ(f.calls.size(), w.jump ? 1u : 0u);
        if (w.jump) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.jump));
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex((uint32_t)w.x));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex((uint32_t)w.vh_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex((uint32_t)w.height_after));
    }
}

// Motion mode 31 is GAME.BIN's kind 2 hop, held here.
TEST(St242KindAMoves, Hop) {
    stage_game_checks_cases::hop(&st242_module, st242::F_0609AF00);
}

}  // namespace
