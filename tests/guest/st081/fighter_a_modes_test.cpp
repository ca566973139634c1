// Fighter A's motion modes: 17 (the pieces), 26 (the bursts), 27 (the braked leap), 28 (the particle
// path, the burst and the projectile) and 29 (the charge, the burst and the wind-down).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fighter_a_rig.h"

namespace {

// Runs Fighter A's motion routines on a simulated SH-2 and checks the RAM they leave and the calls
// they make. Each test writes the fighter's fields at FA, runs one routine, then compares the
// recorded calls, in order, with the expected list. Spawners take their input from one shared
// description block at Q, which each spawn overwrites, so stubs copy the position and action at
// the moment of the call; checks that read Q after the run see only the last writer's values. The
// rigs build on each other: shot_rig adds spawn logs and an allocator stub, burst_rig adds random
// draws and camera edges.
constexpr uint32_t Q = game::SPAWN_REQUEST;

// The description at each call of a spawner: X, height, depth, action.
struct spawn {
    // Raw 32-bit words as the routine stored them, so a position that went below zero shows up
    // wrapped and has to be compared as unsigned.
    uint32_t x, h, z;
    uint8_t action;
};
// The stub holds both the rig and the log by reference and fills the log during the run, so both
// must stay alive and in place until the routine has finished.
void log_spawns(fa_rig &r, uint32_t spawner, std::vector<spawn> &log) {
    r.f.stub(spawner, [&r, &log](sh2_ctx &c) {
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(Q)) << "R4 = the description";
        log.push_back({r.f.get32(Q + 4), r.f.get32(Q + 8), r.f.get32(Q + 12), (uint8_t)r.f.get8(Q + 52)});
        fa_clobber_r4(c);
    });
}

// ---- Mode 17.

TEST(St081FighterAModes, Mode17Waits) {
    // Only an end flag of exactly 1 releases the pieces. The value 2 is tried as well as 0, so a
    // plain non-zero test in the routine would fail here.
    for (uint8_t end : {0, 2}) {
        SCOPED_TRACE(end);
        fa_rig r;
        r.f.put8(FA + act::ANIM_END, end);
        r.f.put8(FA + act::MOTION, 17);
        r.run(st081::F_0609A988);
        EXPECT_TRUE(r.f.calls.empty());
        r.f.expect_ram_only({});
    }
}

TEST(St081FighterAModes, Mode17Pieces) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t sx, sy;
    };
    // The scale words are signed: 0xFF00 is -256, which mirrors the X offsets, so with facing 1
    // the pieces land on the same side as facing 0 with +256. Different X and Y scales in the
    // second row show which one drives which axis.
    const row rows[] = {{"facing 0", 0, 0x100, 0x100},
                        {"facing 1", 1, 0x100, 0x200},
                        {"no scale", 0, 0, 0},
                        {"negative scale", 1, 0xFF00, 0x100}};
    // Offsets are multiplied by the 8.8 scale. With facing 0 and scale 0x100, piece 0 gives 2048 *
    // 0x100 = 0x80000, so X goes from 0x01000000 to 0x01080000, and height falls by 0x4800 * 0x100
    // = 0x480000 to 0x00380000.
    const int32_t KX[13] = {2048, 5120, -4096, 0, 5632, -5120, 5120, -5120, 1024, 8192, -2560, 5120, -7168};
    const int32_t KY[13] = {0x4800, 0x4200, 0x4200, 0x3C00, 0x3000, 0x3000, 0x2000,
                            0x1C00, 0x2000, 0x1000, 0x1000, 0x0400, 0x0400};
    // The order matters and is not simply ascending: 255 is spawned before 254.
    const uint8_t ACT[13] = {243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 255, 254};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fa_rig r;
        std::vector<spawn> log;
        log_spawns(r, game::F_060781D0, log);
        r.f.put8(FA + act::ANIM_END, 1);
        r.f.put8(FA + act::FACING, w.facing);
        r.f.put16(FA + act::SCALE_X, w.sx);
        r.f.put16(FA + act::SCALE_Y, w.sy);
        r.f.put16(FA + act::SCALE, 0x180);
        r.f.put16(FA + act::COLOUR, 0x1234);
        r.f.put16(FA + act::DEPTH_BIAS, 0x55);
        r.f.put32(FA + act::X, 0x01000000);
        r.f.put32(FA + act::HEIGHT, 0x00800000);
        r.f.put32(FA + act::DEPTH, 0x00300000);
        r.f.put32(FA + act::VX, 7);
        r.f.put32(FA + act::MOTION_WORD, 7);
        r.f.put8(FA + act::ACTION, 114);
        r.f.put8(FA + act::MOTION, 17);
        // A known pattern fills the description first, so that zeros found later were really
        // written. The words at 40 and 48 get their own values because the routine must leave them
        // alone.
        r.f.fill(Q, Q + 56, 0x5A);
        r.f.put16(Q + 40, 0xAAAA);
        r.f.put16(Q + 48, 0xBBBB);
        r.run(st081::F_0609A988);
        ASSERT_EQ(log.size(), 13u);
        // Facing 0 gives -1 and facing 1 gives +1. The product is then subtracted from X, so a
        // positive offset moves right for facing 0 and left for facing 1.
        const int32_t d = 2 * (int8_t)w.facing - 1;
        for (int k = 0; k < 13; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(gt_hex(log[k].x), gt_hex((uint32_t)(0x01000000 - d * (int16_t)w.sx * KX[k])));
            EXPECT_EQ(gt_hex(log[k].h), gt_hex((uint32_t)(0x00800000 - (int16_t)w.sy * KY[k])));
            EXPECT_EQ(log[k].z, 0x00300000u);
            EXPECT_EQ(log[k].action, ACT[k]);
        }
        EXPECT_EQ(gt_hex(r.f.get32(Q + 0)), gt_hex(FA));
        // Of the six words from 16 to 36 only the one at 32 is non-zero. They are read after the
        // run and so belong to the thirteenth piece.
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(r.f.get32(Q + o), o == 32 ? 0x4000u : 0u);
        EXPECT_EQ(r.f.get16(Q + 42), 0x180u);
        EXPECT_EQ(r.f.get16(Q + 46), 0x55u);
        EXPECT_EQ(r.f.get16(Q + 50), 0x1234u);
        EXPECT_EQ(r.f.get8(Q + 54), 28u);
        EXPECT_EQ(r.f.get8(Q + 55), w.facing);
        EXPECT_EQ(r.f.get16(Q + 40), 0xAAAAu);
        EXPECT_EQ(r.f.get16(Q + 48), 0xBBBBu);
        const std::vector<uint32_t> all = r.callees();
        // Thirteen spawns plus the two closing calls, which must come after the last piece.
        ASSERT_EQ(all.size(), 15u);
        const std::vector<uint32_t> tail(all.end() - 2, all.end());
        EXPECT_EQ(tail, (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
        for (const call_rec &c : r.f.calls) {
            if (c.addr != game::F_060781D0) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(FA));
            }
        }
        EXPECT_EQ(r.f.get8(FA + act::ACTION), 0u);
        EXPECT_EQ(r.f.get8(FA + act::MOTION), 1u);
    }
}

// ---- Mode 26.

TEST(St081FighterAModes, Mode26) {
    struct row {
        const char *name;
        uint16_t timer;
        uint8_t frame, end;
        bool burst, stands;
    };
    // A burst needs timer 0 together with frame 2, 10 or 18, while the end call depends on the end
    // flag alone. The third row meets both conditions at once and fixes their order: burst first,
    // then the end call. A flag of 2 does not count as the end.
    const row rows[] = {
        {"frame 2", 0, 2, 0, true, false},          {"frame 10", 0, 10, 0, true, false},
        {"frame 18 and end", 0, 18, 1, true, true}, {"frame 2 tick 1", 1, 2, 0, false, false},
        {"frame 3", 0, 3, 0, false, false},         {"end", 5, 4, 1, false, true},
        {"end flag 2", 5, 4, 2, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fa_rig r;
        r.f.put16(FA + act::FRAME_TIMER, w.timer);
        r.f.put8(FA + act::FRAME, w.frame);
        r.f.put8(FA + act::ANIM_END, w.end);
        r.f.put8(FA + act::FACING, 1);
        r.f.put16(FA + act::SCALE, 0x90);
        r.f.put16(FA + act::DEPTH_BIAS, 9);
        r.f.put32(FA + act::X, 0x111111);
        r.f.put32(FA + act::HEIGHT, 0x222222);
        r.f.put32(FA + act::DEPTH, 0x333333);
        r.f.put32(FA + act::VX, 0x10000);
        r.run(st081::F_0609AD5A);
        std::vector<uint32_t> want;
        if (w.burst) want.push_back(game::F_06077FFC);
        if (w.stands) want.push_back(game::F_0606AA00);
        EXPECT_EQ(r.callees(), want);
        if (w.burst) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(Q));
            EXPECT_EQ(r.f.get32(Q + 4), 0x111111u);
            EXPECT_EQ(r.f.get32(Q + 8), 0x222222u);
            EXPECT_EQ(r.f.get32(Q + 12), 0x333333u);
            for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(r.f.get32(Q + o), 0u);
            // Twice the fighter's scale: 0x90 becomes 0x120.
            EXPECT_EQ(r.f.get16(Q + 42), 0x120u);
            EXPECT_EQ(r.f.get16(Q + 46), 9u);
            EXPECT_EQ(r.f.get16(Q + 50), 128u);
            EXPECT_EQ(r.f.get8(Q + 52), 65u);
            EXPECT_EQ(r.f.get8(Q + 54), 0u);
            // The fighter faces 1 here, yet the burst is given 0: its facing is fixed, not copied.
            EXPECT_EQ(r.f.get8(Q + 55), 0u);
        }
        if (w.stands) {
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(FA));
        }
        // VX was set to 0x10000, so an unchanged X proves that this mode does not move the
        // fighter.
        EXPECT_EQ(r.f.get32(FA + act::X), 0x111111u);
    }
}

// ---- Mode 27.

TEST(St081FighterAModes, Mode27) {
    struct row {
        const char *name;
        uint32_t vx, ax;
        uint8_t facing;
        uint32_t vh, ah, height, floor;
        uint32_t vx_after, x_after, vh_after, height_after;
        bool lands;
    };
    // The old speed is tested before braking: above 1 (signed) it gains AX, otherwise it becomes
    // 1. So 2 - 0x2000 is still allowed to go negative for a step, while a speed that starts
    // negative is set to 1. The position then moves by the new speed: 0x60000 - 0x2000 = 0x5E000,
    // and X ends at 0x0105E000. Height works the same way without the limit: 0xFFFA3000 added to
    // 0x500000 gives 0x4A3000.
    const row rows[] = {
        {"braking", 0x60000, 0xFFFFE000, 0, 0xFFFA0000, 0x3000, 0x500000, 0x500000, 0x5E000, 0x105E000,
         0xFFFA3000, 0x4A3000, false},
        {"facing 1", 0x60000, 0xFFFFE000, 1, 0, 0x3000, 0x100000, 0x500000, 0x5E000, 0xFA2000, 0x3000,
         0x103000, false},
        {"speed 1 held", 1, 0xFFFFE000, 0, 0, 0, 0, 0x100, 1, 0x1000001, 0, 0, false},
        {"speed 2 gains", 2, 0xFFFFE000, 0, 0, 0, 0, 0x100, 0xFFFFE002, 0xFFE002, 0, 0, false},
        {"negative becomes 1", 0xFFFF0000, 0x1000, 0, 0, 0, 0, 0x100, 1, 0x1000001, 0, 0, false},
        {"exactly the floor", 0x10000, 0, 0, 0x1000, 0x1000, 0x100000, 0x102000, 0x10000, 0x1010000, 0x2000,
         0x102000, true},
        {"below the floor", 0x10000, 0, 0, 0x1000, 0x1000, 0x100000, 0x101000, 0x10000, 0x1010000, 0x2000,
         0x102000, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fa_rig r;
        r.f.put32(FA + act::X, 0x01000000);
        r.f.put32(FA + act::VX, w.vx);
        r.f.put32(FA + act::AX, w.ax);
        r.f.put8(FA + act::FACING, w.facing);
        r.f.put32(FA + act::VHEIGHT, w.vh);
        r.f.put32(FA + act::AHEIGHT, w.ah);
        r.f.put32(FA + act::HEIGHT, w.height);
        r.f.put32(FA + act::FLOOR, w.floor);
        r.run(st081::F_0609ADF4);
        EXPECT_EQ(gt_hex(r.f.get32(FA + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(FA + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(FA + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(r.f.get32(FA + act::HEIGHT)), gt_hex(w.height_after));
        // Height grows downward, so landing means the new height is at or beyond the floor. The
        // routine does not clamp it: with the floor at 0x101000 the height stays 0x102000 when
        // F_0606ACC0 is called. The braking row starts on the floor but moves up first, so it does
        // not land.
        EXPECT_EQ(r.callees(), w.lands ? std::vector<uint32_t>{game::F_0606ACC0} : std::vector<uint32_t>{});
    }
}

}  // namespace

namespace {

// ---- Mode 28.

struct shot_rig : fa_rig {
    // The stubs installed by the constructor keep references to these vectors and to this object,
    // so a rig must not be copied or moved after it is built.
    std::vector<spawn> particles, bursts;
    uint32_t allocated = FA_OBJ;
    shot_rig() {
        log_spawns(*this, game::F_060787A4, particles);
        log_spawns(*this, game::F_06077FFC, bursts);
        // Answers 3 only for an argument of 320. The tests later look for that 3 in R6 of the
        // F_06009478 call, which proves both the argument and that the result was passed on.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 320 ? 3 : 0; });
        // The member is read when the call happens, not when the stub is installed, so a test can
        // set it to 0 after construction to make the allocation fail.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = allocated; });
        f.put32(FA + act::X, 0x01000000);
        f.put32(FA + act::HEIGHT, 0x00800000);
        f.put32(FA + act::DEPTH, 0x00300000);
        f.put16(FA + act::DEPTH_BIAS, 0x21);
        f.put8(FA + act::BIT, 5);
        f.put8(FA + act::SAVED_SIDE, 6);
    }
    // Timer and frame together choose the event: timer 1 gives the path particle, and timer 0
    // gives the burst on frame 1 or the projectile on frame 14.
    void at(uint16_t timer, uint8_t frame, uint8_t facing = 0, uint8_t end = 0) {
        f.put16(FA + act::FRAME_TIMER, timer);
        f.put8(FA + act::FRAME, frame);
        f.put8(FA + act::FACING, facing);
        f.put8(FA + act::ANIM_END, end);
    }
};

TEST(St081FighterAModes, Mode28Particles) {
    // One entry per frame. Frames 0 to 8 trace a full loop in X and depth at a constant height,
    // ending where they began; frames 9 to 11 rise, and 12 to 14 swing out to one side and come
    // down to height offset 0.
    const int32_t KX[15] = {0, -0x4000, -0x3000, -0x1800, 0,      0x3000, 0x4000, 0x2000,
                            0, -0x3000, -0x1800, 0,       0x5000, 0x7000, 0x7800};
    const int32_t KY[15] = {0x3000, 0x3000, 0x3000, 0x3000, 0x3000, 0x3000, 0x3000, 0x3000,
                            0x3000, 0x5000, 0x5800, 0x6000, 0x4000, 0x2000, 0};
    const int32_t KZ[15] = {-0x2000, 0, 0x1000, 0x1800, 0x2000, 0x1000, 0, -0x1000,
                            -0x2000, 0, 0,      0,      0,      0,      0};
    for (uint8_t facing : {0, 1}) {
        for (uint8_t frame = 0; frame < 17; ++frame) {
            SCOPED_TRACE(std::to_string(facing) + " frame " + std::to_string(frame));
            shot_rig r;
            r.at(1, frame, facing);
            r.f.put16(FA + act::SCALE, 0x80);
            r.f.put16(FA + act::SCALE_Y, 0x200);
            r.run(st081::F_0609AE7C);
            // The table has 15 entries, so frames 15 and 16 check that the routine stops at its
            // end instead of reading past it.
            if (frame >= 15) {
                EXPECT_TRUE(r.callees().empty());
                continue;
            }
            ASSERT_EQ(r.callees(), std::vector<uint32_t>{game::F_060787A4});
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(Q));
            const int32_t d = 2 * facing - 1;
            // Height is scaled by SCALE_Y and depth by SCALE, which is why the two are set
            // differently. For frame 1 with facing 0, X is 0x01000000 - 0x400000 = 0x00C00000 and
            // height is 0x00800000 - 0x200 * 0x3000 = 0x00200000. Later heights pass zero and
            // wrap. Depth is added, unlike the other two, and ignores facing.
            EXPECT_EQ(gt_hex(r.particles[0].x), gt_hex((uint32_t)(0x01000000 - d * 0x100 * KX[frame])));
            EXPECT_EQ(gt_hex(r.particles[0].h), gt_hex((uint32_t)(0x00800000 - 0x200 * KY[frame])));
            EXPECT_EQ(gt_hex(r.particles[0].z), gt_hex((uint32_t)(0x00300000 + 0x80 * KZ[frame])));
            for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(r.f.get32(Q + o), 0x10000u);
            for (uint32_t o : {28u, 32u, 36u}) EXPECT_EQ(r.f.get32(Q + o), 0u);
            EXPECT_EQ(r.f.get16(Q + 42), 0x100u);
            EXPECT_EQ(r.f.get16(Q + 46), 0x21u);
            EXPECT_EQ(r.f.get16(Q + 50), 0x1840u);
            EXPECT_EQ(r.f.get8(Q + 52), 1u);
            EXPECT_EQ(r.f.get8(Q + 54), 0u);
            EXPECT_EQ(r.f.get8(Q + 55), facing);
        }
    }
}

TEST(St081FighterAModes, Mode28BurstAndEnd) {
    struct row {
        const char *name;
        uint16_t timer;
        uint8_t frame, end;
        std::vector<uint32_t> want;
    };
    // The end check is independent of the spawns and comes last, so a frame can emit its particle
    // and still finish the mode.
    const row rows[] = {
        {"burst on frame 1", 0, 1, 0, {game::F_06077FFC}},
        {"timer 2", 2, 1, 0, {}},
        {"end", 3, 20, 1, {game::F_0606AA00}},
        {"particle then end", 1, 5, 1, {game::F_060787A4, game::F_0606AA00}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shot_rig r;
        r.at(w.timer, w.frame, 1, w.end);
        r.run(st081::F_0609AE7C);
        EXPECT_EQ(r.callees(), w.want);
        if (!r.bursts.empty()) {
            EXPECT_EQ(r.bursts[0].x, 0x01000000u);
            EXPECT_EQ(r.bursts[0].h, 0x00800000u);
            EXPECT_EQ(r.bursts[0].z, 0x00300000u);
            EXPECT_EQ(r.bursts[0].action, 65u);
            EXPECT_EQ(r.f.get8(Q + 55), 0u);
            EXPECT_EQ(r.f.get16(Q + 50), 128u);
        }
        for (const call_rec &c : r.f.calls) {
            if (c.addr == game::F_0606AA00) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(FA));
                // PR already holds the outer return address when F_0606AA00 is entered. The
                // routine has therefore dropped its own frame and jumps there as its final act, so
                // nothing of this mode runs afterwards.
                EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
            }
        }
    }
}

TEST(St081FighterAModes, Mode28Projectile) {
    struct row {
        const char *name;
        uint32_t variant;
        uint8_t facing, end;
        uint16_t scale;
        uint32_t vx, period, life, scale_after, x;
    };
    // The AX word selects the variant: zero is slow, and any set bit is fast, which doubles the
    // speed and halves the period and life. The stored scale is a quarter, truncated toward zero,
    // times three. The order shows in small values: 3 / 4 * 3 = 0, and -7 / 4 * 3 = -3 (0xFFFD).
    // The X offset uses the full scale: 0x100 * 0x4800 = 0x480000.
    const row rows[] = {
        {"slow, facing 0", 0, 0, 0, 0x100, 0x40000, 6, 256, 0xC0, 0x01480000},
        {"fast, facing 1", 1, 1, 0, 0x100, 0x80000, 3, 128, 0xC0, 0x00B80000},
        {"any non-zero is fast", 0x80000000, 0, 1, 3, 0x80000, 3, 128, 0, 0x01000000 + 3 * 0x4800},
        {"negative scale", 0, 0, 0, 0xFFF9, 0x40000, 6, 256, 0xFFFD, 0x01000000 - 7 * 0x4800},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shot_rig r;
        r.at(0, 14, w.facing, w.end);
        r.f.put32(FA + act::AX, w.variant);
        r.f.put16(FA + act::SCALE, w.scale);
        // The pattern marks the fields the routine does not write; the last check of this test
        // depends on it.
        r.f.fill(FA_OBJ, FA_OBJ + 320, 0x77);
        r.run(st081::F_0609AE7C);
        std::vector<uint32_t> want = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC, game::F_0606CD04,
                                      game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8};
        if (w.end) want.push_back(game::F_0606AA00);
        EXPECT_EQ(r.callees(), want);
        const call_rec &alloc = r.f.calls[1];
        EXPECT_EQ(alloc.r[4], 176u);
        EXPECT_EQ(alloc.r[5], 528u);
        EXPECT_EQ(alloc.r[6], 3u);
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_0607BA42));
        const uint32_t at[5] = {0, 76, 100, 120, 196};
        // Calls 0 and 1 are the lookup and the allocation, so the five block calls start at index
        // 2. Each must receive the address of its own block inside the new object.
        for (int b = 0; b < 5; ++b) EXPECT_EQ(gt_hex(r.f.calls[2 + b].r[4]), gt_hex(FA_OBJ + at[b]));
        const uint32_t o = FA_OBJ;
        EXPECT_EQ(r.f.get8(o + 186), 0u);
        EXPECT_EQ(r.f.get8(o + 86), 71u);
        EXPECT_EQ(r.f.get8(o + 263), 6u);
        EXPECT_EQ(r.f.get16(o + 160), 0x1840u);
        EXPECT_EQ(gt_hex(r.f.get32(o + 124)), gt_hex(w.x));
        EXPECT_EQ(r.f.get32(o + 128), 0x00800000u);
        EXPECT_EQ(r.f.get32(o + 132), 0x00300000u);
        // The speed is stored positive for either facing; the facing byte at 187 carries the
        // direction separately.
        EXPECT_EQ(gt_hex(r.f.get32(o + 136)), gt_hex(w.vx));
        EXPECT_EQ(r.f.get8(o + 92), w.period);
        EXPECT_EQ(r.f.get16(o + 182), w.life);
        EXPECT_EQ(gt_hex(r.f.get16(o + 164)), gt_hex(w.scale_after));
        for (uint32_t f = 140; f <= 156; f += 4) EXPECT_EQ(r.f.get32(o + f), 0u);
        EXPECT_EQ(r.f.get8(o + 187), w.facing);
        EXPECT_EQ(r.f.get16(o + 174), 0x21u);
        EXPECT_EQ(r.f.get8(o + 259), 5u);
        EXPECT_EQ(r.f.get8(o + 261), 6u);
        EXPECT_EQ(r.f.get32(o + 8), 0x77777777u);  // the owner is not set
    }
}

TEST(St081FighterAModes, Mode28NoRecords) {
    shot_rig r;
    // A null object must skip all the set-up calls and writes, but not the end check: with the end
    // flag at 1 the mode still finishes.
    r.allocated = 0;
    r.at(0, 14, 0, 1);
    r.run(st081::F_0609AE7C);
    EXPECT_EQ(r.callees(), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478, game::F_0606AA00}));
}

// ---- Mode 29.

struct burst_rig : shot_rig {
    burst_rig() {
        // Hands out the three draws in turn and starts again after the third. The counter also
        // lets a test check how many were taken.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = draws[n_draws++ % 3]; });
        // Stands in for a remainder helper that takes the divisor in R0 and the dividend in R1 and
        // returns in R0. A zero divisor yields 0 so that the host does not divide by zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.put8(FA + act::ACTION, 220);
        f.put8(FA + act::MOTION, 29);
        f.put16(FA + act::SCALE, 0x100);
        f.put32(game::CAMERA + cam::EDGE_L, 0x00800000);
        f.put32(game::CAMERA + cam::EDGE_R, 0x01800000);
    }
    // Chosen for a divisor of 0xC00000: the first exceeds it and leaves 5, the second is a plain
    // small value, and the third is the largest possible remainder.
    uint32_t draws[3] = {0x00C00005, 0x17, 0x00BFFFFF};
    int n_draws = 0;
    // Also empties the camera's point list, so a test that wants it partly filled must set the
    // count after this call.
    void step(uint8_t phase, uint16_t n, uint32_t growth) {
        f.put8(FA + act::PHASE, phase);
        f.put16(FA + act::MODE_TIMER, n);
        f.put32(FA + act::MOTION_WORD, growth);
        f.put8(game::CAMERA + cam::COUNT, 0);
    }
};

TEST(St081FighterAModes, Mode29Charge) {
    struct row {
        const char *name;
        uint16_t n;
        uint32_t growth;
        std::vector<uint32_t> want;
        uint32_t growth_after;
        uint16_t n_after;
        uint8_t phase_after, action_after;
    };
    const uint32_t S = k0::F_060082B4, P = game::F_06077FFC, K = game::F_060780CA, C5 = game::F_0606C5F0,
                   C6 = game::F_0606C612;
    // The growth gains 4 a step up to step 127, reaching 128 * 4 = 512, then loses 32 a step from
    // 128 on. The 16 steps 128 to 143 bring it back to exactly 0, and the last one also resets the
    // timer, moves to phase 1 and changes the action to 221. The particle appears on steps 0 and
    // 128 but not on 5 or 143.
    const row rows[] = {
        {"first step", 0, 0, {S, P, K}, 4, 1, 0, 220},
        {"odd step", 5, 20, {K}, 24, 6, 0, 220},
        {"step 128 falls", 128, 512, {P, K}, 480, 129, 0, 220},
        {"last step", 143, 32, {K, C5, C6}, 0, 0, 1, 221},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_rig r;
        r.step(0, w.n, w.growth);
        // Marks two fields that only the particle's description writes. If no particle is spawned,
        // both marks must survive the core object's own writes to the same block.
        r.f.put32(Q + 0, 0x1234);
        r.f.put32(Q + 16, 0x99);
        r.run(st081::F_0609B55C);
        EXPECT_EQ(r.callees(), w.want);
        EXPECT_EQ(gt_hex(r.f.get32(FA + act::MOTION_WORD)), gt_hex(w.growth_after));
        EXPECT_EQ(r.f.get16(FA + act::MODE_TIMER), w.n_after);
        EXPECT_EQ(r.f.get8(FA + act::PHASE), w.phase_after);
        EXPECT_EQ(r.f.get8(FA + act::ACTION), w.action_after);
        EXPECT_EQ(r.f.get8(FA + act::MOTION), 29u);
        // The core object: at the centre, sized by the growth before the step.
        EXPECT_EQ(r.f.get32(Q + 4), 0x01000000u);
        EXPECT_EQ(r.f.get32(Q + 8), 0x00800000u - 0x380000u);
        // With a scale of 0x100 the size equals the growth, so step 0 draws the core at size 0
        // even though the growth has become 4 by the end of that step.
        EXPECT_EQ(r.f.get16(Q + 42), (w.growth * 0x100) >> 8);
        EXPECT_EQ(r.f.get8(Q + 52), 11u);
        EXPECT_EQ(r.f.get16(Q + 46), 0x20u);
        EXPECT_EQ(r.f.get16(Q + 50), 0x1840u);
        if (w.want[0] == S) {
            EXPECT_EQ(r.f.calls[0].r[4], 0x2Eu);
        }
        const bool particle = std::find(w.want.begin(), w.want.end(), P) != w.want.end();
        EXPECT_EQ(gt_hex(r.f.get32(Q + 0)), gt_hex(particle ? FA : 0x1234u));
        EXPECT_EQ(r.f.get32(Q + 16), particle ? 0u : 0x99u);
        if (particle) {
            ASSERT_EQ(r.bursts.size(), 1u);
            // Each axis gets a draw modulo 0xC00000, less 0x600000, which spreads particles evenly
            // around the centre. Here X is 0x01000000 + 5 - 0x600000 = 0x00A00005. The logged copy
            // is needed because the core object has since overwritten the position in Q.
            EXPECT_EQ(gt_hex(r.bursts[0].x), gt_hex(0x01000000u + 5 - 0x600000u));
            EXPECT_EQ(gt_hex(r.bursts[0].h), gt_hex(0x00800000u - 0x380000u + 0x17 - 0x600000u));
            EXPECT_EQ(gt_hex(r.bursts[0].z), gt_hex(0x00300000u + 0x00BFFFFF - 0x600000u));
            EXPECT_EQ(r.bursts[0].action, 17u);
            EXPECT_EQ(r.f.get32(Q + 28), 0x01000000u);  // the particles gather at the centre
            EXPECT_EQ(r.f.get32(Q + 32), 0x00800000u - 0x380000u);
            EXPECT_EQ(r.f.get32(Q + 36), 0x00300000u);
            EXPECT_EQ(r.n_draws, 3);
        }
    }
}

TEST(St081FighterAModes, Mode29GrowthSize) {
    burst_rig r;
    r.step(0, 1, 0xFFFFFF00);  // negative growth: the size truncates toward zero
    r.f.put16(FA + act::SCALE, 0x0101);
    r.run(st081::F_0609B55C);
    // -256 * 257 / 256 = -257, kept in a 16-bit field as 0xFEFF.
    EXPECT_EQ(gt_hex(r.f.get16(Q + 42)), gt_hex((uint32_t)(uint16_t)(-(0x100 * 0x101) / 256)));
}

TEST(St081FighterAModes, Mode29Burst) {
    struct row {
        const char *name;
        uint16_t n;
        uint32_t growth, x;
        uint32_t alloc;
        int points;
        uint32_t x1, x2;
        uint32_t growth_after;
        uint16_t n_after;
        uint8_t phase_after;
        uint32_t flags_after;
    };
    // Points lie (SCALE + growth) * 0x2000 either side of the fighter, using the growth before the
    // step: 0x200 * 0x2000 = 0x400000. Each is held 0x100000 inside the camera edges, hence
    // 0x01700000 and 0x00900000. A fighter exactly on the left edge adds none; one unit further in
    // adds both. Growth gains 32 while it is below 0x1800, so 0x17F0 overshoots to 0x1810 and
    // 0x1800 stays. Step 255 resets the timer and enters phase 2.
    const row rows[] = {
        {"start", 0, 0, 0x01000000, FA_OBJ, 2, 0x01200000, 0x00E00000, 32, 1, 1, 0x10},
        {"flag at 40", 40, 0x100, 0x01000000, FA_OBJ, 2, 0x01400000, 0x00C00000, 0x120, 41, 1, 0x11},
        {"clamped", 7, 0x1800, 0x01000000, FA_OBJ, 2, 0x01700000, 0x00900000, 0x1800, 8, 1, 0x10},
        {"on the left edge", 7, 0x17F0, 0x00800000, FA_OBJ, 0, 0, 0, 0x1810, 8, 1, 0x10},
        {"one inside", 7, 0, 0x00800001, FA_OBJ, 2, 0x00A00001, 0x00900000, 32, 8, 1, 0x10},
        {"last step", 255, 0, 0x01000000, FA_OBJ, 2, 0x01200000, 0x00E00000, 32, 0, 2, 0x10},
        {"no object", 7, 0, 0x01000000, 0, 2, 0x01200000, 0x00E00000, 32, 8, 1, 0x10},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_rig r;
        r.step(1, w.n, w.growth);
        r.allocated = w.alloc;
        r.f.put32(FA + act::X, w.x);
        // Starts with another bit already set, so step 40 must add bit 0 and keep the rest: 0x10
        // becomes 0x11.
        r.f.put32(0x0601DD80u, 0x10);
        r.f.fill(FA_OBJ, FA_OBJ + 320, 0x77);
        r.run(st081::F_0609B55C);
        EXPECT_EQ(r.f.get32(0x0601DD80u), w.flags_after);
        std::vector<uint32_t> want;
        // The three set-up calls belong to step 0 alone, while the object request is made in every
        // row, whatever the step.
        if (w.n == 0) want = {game::F_06063760, game::F_06063796, k0::F_060082B4};
        want.push_back(k0::F_060094F4);
        want.push_back(k0::F_06009478);
        // A failed allocation drops the six object calls only; the camera points, growth and timer
        // still advance as usual.
        if (w.alloc)
            for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                               game::F_0606CDB8, game::F_0606F434})
                want.push_back(a);
        EXPECT_EQ(r.callees(), want);
        if (w.n == 0) {
            EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x6300u);
            EXPECT_EQ(r.f.calls[0].r[4], 200u);
            EXPECT_EQ(r.f.calls[0].r[6], 200u);
            EXPECT_EQ(r.f.calls[1].r[5], 120u);
            EXPECT_EQ(gt_hex(r.f.calls[1].r[6]), gt_hex(k0::COLOUR_OFFSET_A));
            EXPECT_EQ(gt_hex(r.f.calls[1].r[7]), gt_hex(k0::COLOUR_OFFSET_TARGET));
            EXPECT_EQ(r.f.calls[2].r[4], 38u);
        }
        const call_rec &alloc = calls_to(r.f, k0::F_06009478)[0];
        EXPECT_EQ(alloc.r[4], 176u);
        EXPECT_EQ(alloc.r[5], 528u);
        EXPECT_EQ(alloc.r[6], 3u);
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_0607B5EA));
        if (w.alloc) {
            const uint32_t o = FA_OBJ;
            const uint32_t at[5] = {0, 76, 100, 120, 196};
            const uint32_t clears[5] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                        game::F_0606CD5C, game::F_0606CDB8};
            for (int b = 0; b < 5; ++b)
                EXPECT_EQ(gt_hex(calls_to(r.f, clears[b])[0].r[4]), gt_hex(o + at[b]));
            EXPECT_EQ(r.f.get32(o + 128), 0x00800000u);
            EXPECT_EQ(r.f.get32(o + 132), 0x00300000u);
            EXPECT_EQ(r.f.get8(o + 186), 1u);
            EXPECT_EQ(r.f.get8(o + 86), 12u);
            EXPECT_EQ(r.f.get8(o + 263), 0u);
            EXPECT_EQ(r.f.get16(o + 160), 0x1840u);
            EXPECT_EQ(r.f.get32(o + 124), w.x);
            for (uint32_t f = 136; f <= 156; f += 4) EXPECT_EQ(r.f.get32(o + f), 0u);
            // The fighter's scale plus the growth before this step, so the clamped row stores
            // 0x1900.
            EXPECT_EQ(r.f.get16(o + 164), (0x100 + w.growth) & 0xFFFF);
            EXPECT_EQ(r.f.get16(o + 174), 0x20u);
            EXPECT_EQ(r.f.get8(o + 259), 5u);
            EXPECT_EQ(r.f.get8(o + 261), 6u);
            // Unlike the mode 28 projectile, this object records the fighter as its owner.
            EXPECT_EQ(gt_hex(r.f.get32(o + 8)), gt_hex(FA));
            const call_rec &stats = r.f.calls.back();
            EXPECT_EQ(gt_hex(stats.r[4]), gt_hex(FA));
            EXPECT_EQ(gt_hex(stats.r[5]), gt_hex(o));
        }
        const uint32_t cam = game::CAMERA;
        // The count is checked even when it should be 0; the coordinates are compared only when
        // points were added, since otherwise they hold nothing from this run.
        EXPECT_EQ(r.f.get8(cam + cam::COUNT), (uint32_t)w.points);
        if (w.points) {
            EXPECT_EQ(gt_hex(r.f.get32(cam + cam::POINT_X)), gt_hex(w.x1));
            EXPECT_EQ(gt_hex(r.f.get32(cam + cam::POINT_X + 4)), gt_hex(w.x2));
            EXPECT_EQ(r.f.get32(cam + cam::POINT_H + 4), 0x00800000u);
            EXPECT_EQ(r.f.get32(cam + cam::POINT_Z), 0x00300000u);
        }
        EXPECT_EQ(gt_hex(r.f.get32(FA + act::MOTION_WORD)), gt_hex(w.growth_after));
        EXPECT_EQ(r.f.get16(FA + act::MODE_TIMER), w.n_after);
        EXPECT_EQ(r.f.get8(FA + act::PHASE), w.phase_after);
    }
}

// A full list takes no further points.
TEST(St081FighterAModes, Mode29FullCamera) {
    burst_rig r;
    r.step(1, 7, 0);
    r.f.put32(FA + act::X, 0x01000000);
    // Leaves one free slot of 32. The first point, on the right, takes index 31, and the second
    // must be dropped, so the limit has to be tested for each point and not once for the pair.
    r.f.put8(game::CAMERA + cam::COUNT, 31);
    r.run(st081::F_0609B55C);
    EXPECT_EQ(r.f.get8(game::CAMERA + cam::COUNT), 32u);
    EXPECT_EQ(r.f.get32(game::CAMERA + cam::POINT_X + 4 * 31), 0x01200000u);
}

TEST(St081FighterAModes, Mode29WindDown) {
    struct row {
        const char *name;
        uint8_t phase;
        uint16_t n;
        std::vector<uint32_t> want;
        uint32_t flags_after;
        uint16_t n_after;
    };
    // Step 40 clears bit 0, the one set on step 40 of the burst, and keeps the others: 0x11
    // becomes 0x10. Step 63 makes the end call and still counts on to 64. An unknown phase such as
    // 3 does not even advance the timer.
    const row rows[] = {
        {"ramp back", 2, 0, {game::F_06063760, game::F_06063796}, 0x11, 1},
        {"flag cleared at 40", 2, 40, {}, 0x10, 41},
        {"stands", 2, 63, {game::F_0606AA00}, 0x11, 64},
        {"phase 3 does nothing", 3, 0, {}, 0x11, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_rig r;
        r.step(w.phase, w.n, 0x55);
        r.f.put32(0x0601DD80u, 0x11);
        r.run(st081::F_0609B55C);
        EXPECT_EQ(r.callees(), w.want);
        EXPECT_EQ(r.f.get32(0x0601DD80u), w.flags_after);
        EXPECT_EQ(r.f.get16(FA + act::MODE_TIMER), w.n_after);
        // The growth plays no part in the wind-down and must be left as it was.
        EXPECT_EQ(r.f.get32(FA + act::MOTION_WORD), 0x55u);
        if (w.n == 0 && w.phase == 2) {
            EXPECT_EQ(r.f.calls[0].r[4], 0u);
            EXPECT_EQ(r.f.calls[1].r[5], 60u);
        }
        if (w.n == 63) {
            EXPECT_EQ(r.f.calls[0].pr, SH2_SENTINEL_PR);
        }
    }
}

// The routine's return entry pops the frame and changes nothing.
TEST(St081FighterAModes, Mode29ReturnEntry) {
    burst_rig r;
    r.step(0, 5, 0x40);
    // Builds by hand the nine-word frame that the return entry expects. The stack grows down, so
    // the last word pushed, number 0, is on top and number 8 is at the highest address.
    for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
    const uint32_t sp = r.f.c.r[15];
    r.f.c.r[14] = FA;
    r.f.calls.clear();
    r.f.run_raw(0x0609BA80);
    // The second word from the top becomes the return address and the ninth goes back into R14.
    // All nine are released, 9 * 4 = 36 bytes; a mismatch here would return the caller to a wrong
    // address or with damaged registers.
    EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 36));
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A50008");
    EXPECT_TRUE(r.f.calls.empty());
    EXPECT_EQ(r.f.get16(FA + act::MODE_TIMER), 5u);
}

}  // namespace
