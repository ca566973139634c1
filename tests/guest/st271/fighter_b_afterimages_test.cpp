// Fighter B's afterimage motions: the dash's run of calls from count 0 (the afterimages every third
// call, the speed worn down and cleared below 1.0) and its single calls; the airborne motion's fall,
// afterimages and landing, and its entry at the vertical move; the dash's entries inside the afterimage's
// description.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C2000u;
constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

struct dash_rig {
    guest_fixture f{&st271_module};
    int images = 0;
    dash_rig() {
        f.fill(A, A + 448, 0);
        f.fill(SPAWN, SPAWN + 56, 0x5A);
        f.put32(A + act::X, 0x00400000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::COLOUR, 0x0044);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::ACTION, 168);
        st271_runtime(f);
        // Plays the absolute value. The negation is unsigned, so 0x80000000 stays as it is instead
        // of overflowing.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Counts through `this`, so the rig must not be copied or moved once built. The junk in R4
        // makes the motion take the actor from R14 again for the move that follows.
        f.stub(game::F_060782CC, [this](sh2_ctx &c) {
            ++images;
            c.r[4] = 0x0BADBAD0u;
        });
        f.stub(game::F_0606AA00);
        f.c.r[4] = A;
    }
};

// The speed starts at 4.0 and loses 0.5 a call, and the move uses the speed from before the loss.
// After the seventh move, of 1.0, it would be 0.5; being below 1.0 it is cleared together with the
// acceleration, so the eighth call moves by 0. Afterimages come at counts 0, 3 and 6, which are
// calls 1, 4 and 7; `images` holds the running total.
TEST(St271FighterBAfterimages, DashRunOfCallsFromCountZero) {
    dash_rig g;
    g.f.put32(A + act::VX, 0x00040000);
    g.f.put32(A + act::AX, 0xFFFF8000u);
    const uint32_t moves[] = {0x40000, 0x38000, 0x30000, 0x28000, 0x20000, 0x18000, 0x10000, 0};
    const int images[] = {1, 1, 1, 2, 2, 2, 3, 3};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE("call " + std::to_string(k + 1));
        const uint32_t x = g.f.get32(A + act::X);
        // The afterimage stub leaves junk in R4, so the actor is passed afresh for each call.
        g.f.c.r[4] = A;
        g.f.run(st271::F_060A3634);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X) - x), gt_hex(moves[k]));
        EXPECT_EQ(g.images, images[k]);
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), (uint32_t)k + 1);
    }
    EXPECT_EQ(g.f.get32(A + act::VX), 0u);
    EXPECT_EQ(g.f.get32(A + act::AX), 0u);
}

// An afterimage needs a frame below 3 and a count divisible by 3; the move and the count do not
// depend on it. At the animation's end the motion hands over before it counts, moves or spawns
// anything.
TEST(St271FighterBAfterimages, DashSingleCalls) {
    struct row {
        const char *name;
        uint32_t frame, count, facing, vx, ax, vh, anim_end;
        bool image;
        uint32_t x_after, vx_after, ax_after, count_after;
    };
    // Count 0xFFFD tells signed from unsigned: -3 divides by 3, while 65533 leaves 1. A speed of
    // -0.5 is kept although it is below 1.0, and takes X to 63.5 (0x003F8000). In the row that
    // clears, the fighter first moves the full 1.0, and then 1.0 - 0.5 = 0.5 is set to 0.
    const row rows[] = {
        {"frame 2, count 3: an afterimage", 2, 3, 0, 0x20000, 0, 0x10000, 0, true, 0x00420000, 0x20000, 0, 4},
        {"frame 3: no afterimage", 3, 3, 0, 0x20000, 0, 0, 0, false, 0x00420000, 0x20000, 0, 4},
        {"count 4: none", 1, 4, 0, 0x20000, 0, 0, 0, false, 0x00420000, 0x20000, 0, 5},
        {"count -3 divides by 3", 0, 0xFFFD, 0, 0x20000, 0, 0, 0, true, 0x00420000, 0x20000, 0, 0xFFFE},
        {"facing 1 moves toward -X", 3, 0, 1, 0x20000, 0, 0, 0, false, 0x003E0000, 0x20000, 0, 1},
        {"a negative speed is never cleared", 3, 0, 0, 0xFFFF8000, 0, 0, 0, false, 0x003F8000, 0xFFFF8000, 0,
         1},
        {"below 1.0 clears the acceleration too", 3, 0, 0, 0x10000, 0xFFFF8000, 0, 0, false, 0x00410000, 0, 0,
         1},
        {"the animation's end: standing, nothing moves", 0, 0, 0, 0x20000, 0, 0x10000, 1, false, 0x00400000,
         0x20000, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dash_rig g;
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put16(A + act::MODE_TIMER, w.count);
        g.f.put8(A + act::FACING, w.facing);
        g.f.put32(A + act::VX, w.vx);
        g.f.put32(A + act::AX, w.ax);
        g.f.put32(A + act::VHEIGHT, w.vh);
        g.f.put8(A + act::ANIM_END, w.anim_end);
        g.f.run(st271::F_060A3634);
        EXPECT_EQ(g.images, w.image ? 1 : 0);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::AX)), gt_hex(w.ax_after));
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), w.count_after);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(w.anim_end ? 0x00800000u : 0x00800000u + w.vh));
        if (w.anim_end) {
            ASSERT_EQ(g.f.calls.size(), 1u);
            EXPECT_EQ(g.f.calls[0].addr, game::F_0606AA00);
            EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        if (!w.image) continue;
        // The record as the afterimage saw it: the pose of this call, before the move.
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 0)), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 4)), "00400000");
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 8)), "00800000");
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 12)), "00100000");
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(g.f.get32(SPAWN + off), 0u);
        EXPECT_EQ(g.f.get16(SPAWN + 42), 0x100u);
        // The depth bias less one, 7 - 1 = 6. The value at +50 below is 0x1800 joined with the
        // fighter's colour 0x44.
        EXPECT_EQ(g.f.get16(SPAWN + 46), 6u);
        EXPECT_EQ(g.f.get16(SPAWN + 48), 8u);
        EXPECT_EQ(g.f.get16(SPAWN + 50), 0x1844u);
        EXPECT_EQ(g.f.get8(SPAWN + 52), 168u);
        EXPECT_EQ(g.f.get8(SPAWN + 53), w.frame);
        EXPECT_EQ(g.f.get8(SPAWN + 54), 59u);
        EXPECT_EQ(g.f.get8(SPAWN + 55), w.facing);
    }
}

// The acceleration is added before the vertical move, where the dash adds its own after the
// horizontal one: -1.0 + 0.25 = -0.75, then 128.0 - 0.75 = 127.25 (0x007F4000). Height grows
// downward, so the fighter lands once its height reaches the floor at 256.0 or passes it.
TEST(St271FighterBAfterimages, AirborneFallToTheLanding) {
    struct row {
        const char *name;
        uint32_t frame, count, facing, vh, ah, height, anim_end;
        bool image, lands;
        uint32_t x_after, height_after, vh_after;
    };
    // 240.0 + 16.0 = 256.0 meets the floor exactly; 240.0 + 32.0 = 272.0 is set back to 256.0. The
    // falling speed is still there when the landing routine, a stub here, takes over. The
    // animation's end, which stops the dash, changes nothing in the air.
    const row rows[] = {
        {"count 0 on frame 2: an afterimage", 2, 0, 0, 0xFFFF0000, 0x4000, 0x00800000, 0, true, false,
         0x00420000, 0x007F4000, 0xFFFF4000},
        {"frame 3: none, the count goes on", 3, 0, 0, 0, 0, 0x00800000, 0, false, false, 0x00420000,
         0x00800000, 0},
        {"count 2: none", 0, 2, 1, 0, 0, 0x00800000, 0, false, false, 0x003E0000, 0x00800000, 0},
        {"the floor exactly: landed after the move", 3, 0, 0, 0x00100000, 0, 0x00F00000, 0, false, true,
         0x00420000, 0x01000000, 0x00100000},
        {"past the floor: set on it", 3, 0, 0, 0x00200000, 0, 0x00F00000, 0, false, true, 0x00420000,
         0x01000000, 0x00200000},
        {"an afterimage, then the landing", 1, 3, 0, 0x00200000, 0, 0x00F00000, 0, true, true, 0x00420000,
         0x01000000, 0x00200000},
        {"the animation's end in the air goes on", 3, 0, 0, 0, 0, 0x00800000, 1, false, false, 0x00420000,
         0x00800000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dash_rig g;
        g.f.stub(game::F_0606ACC0);
        g.f.put32(A + act::FLOOR, 0x01000000);
        g.f.put32(A + act::VX, 0x00020000);
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put16(A + act::MODE_TIMER, w.count);
        g.f.put8(A + act::FACING, w.facing);
        g.f.put32(A + act::VHEIGHT, w.vh);
        g.f.put32(A + act::AHEIGHT, w.ah);
        g.f.put32(A + act::HEIGHT, w.height);
        g.f.put8(A + act::ANIM_END, w.anim_end);
        g.f.run(st271::F_060A3850);
        EXPECT_EQ(g.images, w.image ? 1 : 0);
        if (w.image) {
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 8)), gt_hex(w.height)) << "the pose before the move";
            EXPECT_EQ(g.f.get8(SPAWN + 54), 59u);
        }
        // The count goes up in each row, with or without an afterimage and on the landing call
        // too.
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), w.count + 1);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        // The test for empty must come first, since back() on an empty vector is undefined. The
        // landing is looked for as the last call because an afterimage may come before it.
        const bool landed = !g.f.calls.empty() && g.f.calls.back().addr == game::F_0606ACC0;
        EXPECT_EQ(landed, w.lands);
        if (landed) {
            EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
    }
}

// 060A3904: the vertical move from R3 (the acceleration read before, the field itself not read again)
// and the landing test, with the motion's frame (R14, PR, as VS.BIN's copy builds it) pushed: no afterimage,
// no count, no move.
TEST(St271FighterBAfterimages, AirborneFromTheVerticalMove) {
    struct row {
        const char *name;
        uint32_t r3, height;
        bool lands;
        uint32_t height_after;
    };
    // R3 = 0.25 turns the speed -1.0 into -0.75. R3 = 32.0 gives 31.0, and 240.0 + 31.0 = 271.0
    // passes the floor and is set to 256.0.
    const row rows[] = {
        {"in the air", 0x4000, 0x00800000, false, 0x007F4000},
        {"the floor reached", 0x00200000, 0x00F00000, true, 0x01000000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dash_rig g;
        g.f.stub(game::F_0606ACC0);
        g.f.put32(A + act::FLOOR, 0x01000000);
        g.f.put32(A + act::VX, 0x00020000);
        g.f.put32(A + act::VHEIGHT, 0xFFFF0000);
        // A decoy: if the field were read in place of R3, the first row's speed would come out as
        // 0x77767777.
        g.f.put32(A + act::AHEIGHT, 0x77777777);
        g.f.put32(A + act::HEIGHT, w.height);
        g.f.push_arg(0x0600E000u);
        g.f.push_arg(SH2_SENTINEL_PR);
        const uint32_t sp = g.f.c.r[15] + 8;
        g.f.c.r[14] = A, g.f.c.r[0] = act::AHEIGHT, g.f.c.r[3] = w.r3;
        EXPECT_EQ(gt_hex(g.f.run_raw(0x060A3904u)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), "0600E000");
        EXPECT_EQ(g.images, 0);
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), "00400000");
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), gt_hex(0xFFFF0000u + w.r3));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(g.f.calls.size(), w.lands ? 1u : 0u);
    }
}

// 060A3696 (the description from +12 on: R3 = the depth, R13 = 0) and 060A36AC (from +42 on: R3 = the
// scale, R2 = 8), inside the dash's frame: the fields from there taken from the registers, the earlier ones
// left, then the spawn, the count, the move and the speed.
TEST(St271FighterBAfterimages, DashDescriptionEntries) {
    struct row {
        const char *name;
        uint32_t entry, r2, r3;
        bool from_12;
    };
    // The registers hold values the fighter does not have, 0x00990000 against its depth 0x00100000
    // and 0x0180 against its scale 0x0100, so a store shows its source. In the first row R2 = 0x77
    // must not reach +48, which gets 8; in the second R2 = 5 must.
    const row rows[] = {
        {"from +12: the depth from R3", 0x060A3696u, 0x77, 0x00990000, true},
        {"from +42: the scale and +48 from R3 and R2", 0x060A36ACu, 5, 0x0180, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dash_rig g;
        g.f.put32(A + act::VX, 0x00020000);
        g.f.put32(A + act::AX, 0xFFFF0000u);
        // Count 4 gives no afterimage from the top of the dash. One comes here because both
        // entries lie past that test.
        g.f.put16(A + act::MODE_TIMER, 4);
        // The dash's frame is three longs, R14 first and PR last, so R15 must end 12 bytes above
        // this point.
        g.f.push_arg(0x0600E000u);
        g.f.push_arg(0x0600E004u);
        g.f.push_arg(SH2_SENTINEL_PR);
        const uint32_t sp = g.f.c.r[15] + 12;
        g.f.c.r[14] = A, g.f.c.r[13] = 0, g.f.c.r[4] = SPAWN, g.f.c.r[2] = w.r2, g.f.c.r[3] = w.r3;
        // R0 is the offset in use at the entry: the fighter's depth field or +42 of the record.
        g.f.c.r[0] = w.from_12 ? act::DEPTH : 42;
        EXPECT_EQ(gt_hex(g.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), "0600E000");
        EXPECT_EQ(g.images, 1);
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 4)), "5A5A5A5A") << "written before the entry";
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 12)), w.from_12 ? "00990000" : "5A5A5A5A");
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 16)), w.from_12 ? "00000000" : "5A5A5A5A");
        EXPECT_EQ(g.f.get16(SPAWN + 42), w.from_12 ? 0x100u : 0x180u);
        EXPECT_EQ(g.f.get16(SPAWN + 48), w.from_12 ? 8u : 5u);
        // Expected in both rows, as is +0 below, so these are stored after the later entry, +0
        // included although it is the record's first field.
        EXPECT_EQ(g.f.get8(SPAWN + 52), 168u);
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 0)), gt_hex(A));
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 5u);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), "00420000");
        // 2.0 - 1.0 leaves exactly 1.0, which is not below the limit and so is not cleared.
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), "00010000") << "worn down by its acceleration";
    }
}

}  // namespace
