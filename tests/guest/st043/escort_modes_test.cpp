// The escort's mode entries, its recoil reactions and flight, the hover mode's homing and attack
// choice, and the first attack (shots, rotating children, the attack tail).
#include <gtest/gtest.h>

#include <math.h>

#include "escort_rig.h"

namespace {

// The entries restart the escort's movement for a new mode, so the fields they clear begin with
// values other than zero. The hover entry is the exception for the phase: it leaves the 3 in
// place, while modes 1 to 3 set 0. Code that returns to the hover can therefore not count on the
// phase being cleared.
TEST(St043EscortModes, EntriesSetModeAccelerationAndPhase) {
    struct row {
        const char *name;
        uint32_t entry, mode;
        uint8_t phase;  // after the entry (3 before)
    } rows[] = {
        {"hover keeps the phase", 0x0609E502, 0, 3},
        {"mode 1", 0x0609E532, 1, 0},
        {"mode 2", 0x0609E568, 2, 0},
        {"mode 3", 0x0609E59E, 3, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        escort_rig r;
        r.f.put8(E + act::PHASE, 3);
        r.f.put16(E + act::MODE_TIMER, 9);
        r.f.put32(E + act::CARRY, 5);
        r.f.put8(E + act::CROUCH, 1);
        r.f.put32(E + act::VX, 0x12345);
        r.f.run(w.entry);
        ASSERT_EQ(r.count(game::F_0606C612), 1u);
        EXPECT_EQ(r.f.get32(E + act::VX), 0u);
        EXPECT_EQ(r.f.get16(E + act::MODE_TIMER), 0u);
        EXPECT_EQ(r.f.get32(E + act::CARRY), 0u);
        EXPECT_EQ(r.f.get8(E + act::MOTION), w.mode);
        // These are the gains by which homing changes the speed on each axis. Modes 0 to 3 share
        // 0x2000; mode 4, entered inline by the hover, uses 0x8000.
        for (uint32_t off : {act::AX, act::AHEIGHT, act::MOTION_WORD}) EXPECT_EQ(r.f.get32(E + off), 0x2000u);
        EXPECT_EQ(r.f.get8(E + act::CROUCH), 0u);
        EXPECT_EQ(r.f.get8(E + act::PHASE), w.phase);
    }
}

// The throw is proportional to the hit strength. With strength 60 the factor is 2560, so X gets
// 384 x 2560 = 0xF0000, or 15.0 a frame, and height gets 576 x 2560 = 0x168000, or 22.5 a frame
// upward. The X pull has the opposite sign to the X speed in both directions, so it brakes the
// throw.
TEST(St043EscortModes, ReactionsThrowAwayByTheHitStrength) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t strength;
        int32_t vx, vh, ax;
    } rows[] = {
        // k = ((60 << 16) / 6) / 256 = 2560; 0x6000 / 64 = 384, 0x9000 / 64 = 576.
        {"even: toward negative X", 0x0609E62A, 60, -384 * 2560, -576 * 2560, 0x6000},
        {"odd: toward positive X, X pull reversed", 0x0609E6C0, 60, 384 * 2560, -576 * 2560, -0x6000},
        {"strength 0: no throw", 0x0609E62A, 0, 0, 0, 0x6000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        escort_rig r;
        // The reaction calculates the throw from the pulls that this routine leaves in the escort,
        // so the stub has to write them. Without them both speeds would come from whatever the
        // fields held before.
        r.f.stub(game::F_0606B4B4, [&r](sh2_ctx &c) {
            r.f.put32(c.r[4] + act::AX, 0x6000);
            r.f.put32(c.r[4] + act::AHEIGHT, 0x9000);
        });
        r.f.put8(E + act::STRENGTH, w.strength);
        r.f.put16(E + act::MODE_TIMER, 9);
        r.f.put32(E + act::CARRY, 5);
        r.f.put8(E + act::CROUCH, 1);
        r.f.run(w.entry);
        EXPECT_EQ(r.count(game::F_0606C612), 1u);
        EXPECT_EQ(r.s32(E + act::VX), w.vx);
        EXPECT_EQ(r.s32(E + act::VHEIGHT), w.vh);
        EXPECT_EQ(r.s32(E + act::AX), w.ax);
        EXPECT_EQ(r.s32(E + act::AHEIGHT), 0x9000);
        // Mode 5 is the recoil, next to the hover's 0 and the attacks' 1 to 4.
        EXPECT_EQ(r.f.get8(E + act::MOTION), 5u);
        EXPECT_EQ(r.f.get8(E + act::CROUCH), 0u);
        EXPECT_EQ(r.f.get16(E + act::MODE_TIMER), 0u);
        EXPECT_EQ(r.f.get32(E + act::CARRY), 0u);
    }
}

// The two axes step in a different order. X moves by the old speed and then brakes: 0x30000 is
// added to the position before the speed drops to 0x2C000. Height changes its speed first and
// moves by the result: -0x20000 + 0x1000 = -0x1F000, so -0x100000 becomes -0x11F000. Once X is
// slow its pull is set to 0, which keeps the pull from turning the escort round.
TEST(St043EscortModes, RecoilFlightSlowsFallsAndLands) {
    struct row {
        const char *name;
        int32_t vx, ax, vh, ah, h;
        int32_t want_x, want_vx, want_ax, want_vh, want_h;
        bool lands;
    } rows[] = {
        {"slow X: the pull stops, the speed stays", 0x8000, -0x2000, -0x20000, 0x1000, -0x100000, 0x8000,
         0x8000, 0, -0x1F000, -0x11F000, false},
        {"fast X slows", 0x30000, -0x4000, -0x20000, 0x1000, -0x100000, 0x30000, 0x2C000, -0x4000, -0x1F000,
         -0x11F000, false},
        {"slow rise takes the pull 0x3000", 0x30000, -0x4000, -0x8000, 0x1000, -0x100000, 0x30000, 0x2C000,
         -0x4000, -0x5000, -0x105000, false},
        {"landing snaps to the floor", 0x30000, -0x4000, 0x2000, 0x1000, 0xD000, 0x30000, 0x2C000, -0x4000,
         0x5000, 0x10000, true},
    };
    // In the landing row the height speed grows from 0x2000 to 0x5000, which would carry 0xD000 to
    // 0x12000. That is past the floor at 0x10000, so the height is set to the floor and the escort
    // goes back to the hover.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        escort_rig r;
        r.f.stub(st043::F_0609E502);
        r.f.put32(E + act::FLOOR, 0x10000);
        r.f.put32(E + act::VX, w.vx);
        r.f.put32(E + act::AX, w.ax);
        r.f.put32(E + act::VHEIGHT, w.vh);
        r.f.put32(E + act::AHEIGHT, w.ah);
        r.f.put32(E + act::HEIGHT, w.h);
        // The recoil has no depth step, so this value must come through unchanged.
        r.f.put32(E + act::DEPTH, 0x777);
        r.f.run(0x0609F7A4);
        EXPECT_EQ(r.s32(E + act::X), w.want_x);
        EXPECT_EQ(r.s32(E + act::VX), w.want_vx);
        EXPECT_EQ(r.s32(E + act::AX), w.want_ax);
        EXPECT_EQ(r.s32(E + act::VHEIGHT), w.want_vh);
        EXPECT_EQ(r.s32(E + act::HEIGHT), w.lands ? 0x10000 : w.want_h);
        EXPECT_EQ(r.f.get32(E + act::DEPTH), 0x777u);
        ASSERT_EQ(r.count(st043::F_0609E502), w.lands ? 1u : 0u);
        if (w.lands) {
            EXPECT_EQ(calls_to(r.f, st043::F_0609E502)[0].r[4], E);
        }
    }
}

// The hover mode's homing: 64.0 over the parent, less an eighth of the distance and half its height.
TEST(St043EscortModes, HoverHomesOverTheParent) {
    // The escort stands 48.0 to either side of the parent. X moves by the old speed, then the
    // speed changes by 0x2000 toward the parent: 0x10000 becomes 0xE000 or 0x12000. The cap is 2.0
    // in both directions, a quarter of the dash's 8.0.
    struct row {
        const char *name;
        int32_t x, vx;  // the escort's X (the parent at 0x1000000) and X speed
        int32_t want_vx;
    } rows[] = {
        {"beyond the target: slows", 0x1300000, 0x10000, 0xE000},
        {"short of the target: speeds up", 0x0D00000, 0x10000, 0x12000},
        {"at the cap: kept", 0x0D00000, 0x20000, 0x20000},
        {"past the cap the other way: kept", 0x1300000, -0x20000, -0x20000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        escort_rig r;
        r.f.put8(k0::STORY_EVENT, 1);  // no attack choice
        r.place(UP, 0x1000000, 0x800000, 0x100000);
        r.place(E, (uint32_t)w.x, 0x400000, 0x130000);
        r.f.put32(E + act::VX, w.vx);
        r.f.put32(E + act::VDEPTH, 0x4000);
        for (uint32_t off : {act::AX, act::AHEIGHT, act::MOTION_WORD}) r.f.put32(E + off, 0x2000);
        r.f.put8(E + act::FACING, 1);
        // The length comes back negative once: the step takes its absolute value.
        int roots_seen = 0;
        r.f.stub(k0::F_060115A6,
                 [&roots_seen](sh2_ctx &c) { c.r[0] = ++roots_seen == 1 ? 0u - 0x500000u : 0x500400u; });
        r.f.run(0x0609E77C);
        EXPECT_EQ(r.f.get8(E + act::FACING), 0u);
        const auto roots = calls_to(r.f, k0::F_060115A6);
        ASSERT_EQ(roots.size(), 2u);
        // Both arguments are absolute values, so the rows on either side of the parent give the
        // same numbers. 48.0 and 64.0 make a length of 80.0, which is the 0x500000 passed to the
        // second call together with the depth distance 3.0.
        EXPECT_EQ(roots[0].r[4], 0x300000u);  // |dx|, |dh|
        EXPECT_EQ(roots[0].r[5], 0x400000u);
        EXPECT_EQ(roots[1].r[4], 0x500000u);  // L, |dd|
        EXPECT_EQ(roots[1].r[5], 0x30000u);
        EXPECT_EQ(r.s32(E + act::X), w.x + w.vx);
        EXPECT_EQ(r.s32(E + act::VX), w.want_vx);
        // Target height 0x800000 - 10.0 - 32.0 - 64.0 = 0x160000, above the escort: the speed goes up.
        EXPECT_EQ(r.s32(E + act::VHEIGHT), -0x2000);
        // The position does not change yet, as the height speed was 0 when the step was taken; the
        // new -0x2000 counts from the next frame.
        EXPECT_EQ(r.s32(E + act::HEIGHT), 0x400000);
        // The depth (after its step) beyond the target's: the speed goes down.
        EXPECT_EQ(r.s32(E + act::DEPTH), 0x134000);
        EXPECT_EQ(r.s32(E + act::VDEPTH), 0x2000);
        EXPECT_EQ(r.draws_, 0u);
    }
}

// An attack starts when the random number is a multiple of 768: 0, 768 and 1536 do it, 769 does
// not. The draw comes before the test of the parent's points, since a parent at 0 still uses one
// draw, while the event byte prevents the draw altogether. A single point is enough to start.
TEST(St043EscortModes, HoverPicksTheKindsAttackAtRandom) {
    struct row {
        const char *name;
        uint8_t kind, event;
        int16_t gauge;
        uint32_t random;
        uint32_t entry;  // the mode entry called, 0 none, 4 the inline mode 4 entry
        size_t draws;
    } rows[] = {
        {"event byte: no draw", 252, 1, 50, 0, 0, 0},
        {"remainder not 0", 252, 0, 50, 769, 0, 1},
        {"parent without points", 252, 0, 0, 768, 0, 1},
        {"kind 252: mode 1", 252, 0, 50, 1536, st043::F_0609E532, 1},
        {"kind 253: mode 2", 253, 0, 50, 0, st043::F_0609E568, 1},
        {"kind 254: mode 3", 254, 0, 50, 768, st043::F_0609E59E, 1},
        {"kind 255: mode 4", 255, 0, 1, 768, 4, 1},
        {"another kind stays hovering", 251, 0, 50, 768, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        escort_rig r(w.kind);
        r.script({w.random});
        // With the three entries stubbed, a call to one leaves the mode at 0 and the phase at 2.
        // Only the entry for kind 255, which the hover carries out itself, changes the fields
        // checked below.
        for (uint32_t a : {st043::F_0609E532, st043::F_0609E568, st043::F_0609E59E}) r.f.stub(a);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put16(UP + act::GAUGE, (uint16_t)w.gauge);
        r.f.put8(E + act::PHASE, 2);
        r.f.run(0x0609E77C);
        EXPECT_EQ(r.draws_, w.draws);
        for (uint32_t a : {st043::F_0609E532, st043::F_0609E568, st043::F_0609E59E})
            EXPECT_EQ(r.count(a), a == w.entry ? 1u : 0u);
        EXPECT_EQ(r.f.get8(E + act::MOTION), w.entry == 4 ? 4u : 0u);
        EXPECT_EQ(r.f.get8(E + act::PHASE), w.entry == 4 ? 0u : 2u);
        if (w.entry == 4) {
            for (uint32_t off : {act::AX, act::AHEIGHT, act::MOTION_WORD})
                EXPECT_EQ(r.f.get32(E + off), 0x8000u);
        }
    }
}

// The first attack.
struct rush_rig : escort_rig {
    // Both stand on the same point, so the attack locks on unless a test moves the escort. The
    // hover entry is only counted, which leaves the timer and phase readable after the attack
    // ends.
    rush_rig() {
        f.stub(st043::F_0609E502);
        place(OPP, 0x1000000, 0x800000, 0x100000);
        place(E, 0x1000000, 0x800000, 0x100000);
    }
};

TEST(St043EscortModes, FirstAttackWithoutOpponentHovers) {
    for (uint8_t phase : {0, 1}) {
        SCOPED_TRACE(phase);
        rush_rig r;
        r.f.stub_ret(game::F_0606EA28, 0);
        r.f.put8(E + act::PHASE, phase);
        r.f.put8(E + act::FACING, 1);
        r.f.run(0x0609E94A);
        EXPECT_EQ(r.f.get8(E + act::FACING), 0u);
        EXPECT_EQ(r.count(st043::F_0609E502), 1u);
        // No absolute value is taken, so the attack leaves before it measures any distance, in the
        // firing phase as well.
        EXPECT_EQ(r.count(k0::F_0601BBBC), 0u);
        EXPECT_TRUE(r.spawns.empty());
        EXPECT_EQ(r.f.get16(E + act::MODE_TIMER), 0u);
    }
}

// The limit is 128.0, or 0x800000, and the distance must be strictly below it: 127.0 on X and
// height locks, 128.0 does not. Unlike modes 2 and 3, this attack tests the height as well, so
// 144.0 above or below is enough to keep it closing in.
TEST(St043EscortModes, FirstAttackClosesInOnAllThreeAxes) {
    struct row {
        const char *name;
        int32_t dx, dh, dd;
        bool locks;
    } rows[] = {
        {"within 128.0", 0x7F0000, -0x7F0000, 0x10000, true},
        {"X at 128.0", 0x800000, 0, 0, false},
        {"height far", 0, 0x900000, 0, false},
        {"depth far", 0, 0, -0x800000, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rush_rig r;
        r.place(E, 0x1000000 + w.dx, 0x800000 + w.dh, 0x100000 + w.dd);
        r.f.put16(E + act::MODE_TIMER, 40);
        r.f.run(0x0609E94A);
        EXPECT_EQ(r.f.get8(E + act::PHASE), w.locks ? 1u : 0u);
        EXPECT_EQ(r.f.get16(E + act::MODE_TIMER), w.locks ? 0u : 40u);
        EXPECT_TRUE(r.spawns.empty());
        EXPECT_EQ(r.f.get16(UP + act::GAUGE), 50u) << "no points spent while closing in";
    }
}

// Shots come on even timers. Children need a timer above 32 that is also a multiple of 4: 32 fails
// the first condition, 34 the second, and 36 is the first to meet both. The point is spent on each
// firing frame, even on timer 33, which launches nothing.
TEST(St043EscortModes, FirstAttackFiresAndLaunchesChildren) {
    struct row {
        const char *name;
        int16_t t;
        bool shot, child;
    } rows[] = {
        {"frame 0: a shot", 0, true, false},           {"odd frame: nothing", 33, false, false},
        {"frame 32: no child yet", 32, true, false},   {"frame 34: not a multiple of 4", 34, true, false},
        {"frame 36: the first child", 36, true, true}, {"frame 100", 100, true, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rush_rig r;
        r.f.put8(E + act::PHASE, 1);
        r.f.put16(E + act::MODE_TIMER, (uint16_t)w.t);
        // The scale is not passed on as it is: from 0x180 a shot gets half, 0xC0, and a child one
        // and a half times, 0x240.
        r.f.put16(E + obj::SCALE, 0x180);
        r.f.put8(E + act::BIT, 5);
        r.f.put8(E + act::SAVED_SIDE, 2);
        r.f.run(0x0609E94A);
        const auto shots = r.spawned(game::F_060780CA);
        ASSERT_EQ(shots.size(), w.shot ? 1u : 0u);
        if (w.shot) {
            EXPECT_EQ(shots[0].colour, 0x1840u);
            EXPECT_EQ(shots[0].scale, 0xC0u);
            EXPECT_EQ(shots[0].action, 11u);
            EXPECT_EQ(shots[0].b54, 0u);
            EXPECT_EQ(shots[0].order, 8u);
            EXPECT_EQ(shots[0].x, 0x1000000u);
            EXPECT_EQ(shots[0].h, 0x800000u);
            EXPECT_EQ(shots[0].d, 0x100000u);
        }
        ASSERT_EQ(r.count(k0::F_06009478), w.child ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606F434), w.child ? 1u : 0u);
        if (w.child) {
            EXPECT_EQ(calls_to(r.f, k0::F_06009478)[0].r[7], game::F_0607B5EA);
            const uint32_t blocks[][2] = {{game::F_0606CCFC, KID},
                                          {game::F_0606CD04, KID + 76},
                                          {game::F_0606CD3A, KID + 100},
                                          {game::F_0606CD5C, KID + 120},
                                          {game::F_0606CDB8, KID + 196}};
            for (const auto &b : blocks) {
                const auto c = calls_to(r.f, b[0]);
                ASSERT_EQ(c.size(), 1u);
                EXPECT_EQ(c[0].r[4], b[1]);
            }
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 54u);
            // A full turn is 1024 and each frame adds 16, so children four frames apart differ by
            // 64, a sixteenth of a turn. The pattern repeats every 64 frames: timer 36 gives 576,
            // and timer 100 gives 1600, which wraps to 576 as well.
            const uint32_t a = ((uint32_t)w.t << 4) & 1023;
            EXPECT_EQ(calls_to(r.f, k0::F_06009764)[0].r[4], a);
            const int32_t s = (int32_t)(4096 * sin(a * M_PI / 512)),
                          co = (int32_t)(4096 * cos(a * M_PI / 512));
            EXPECT_EQ(r.f.get8(KID + act::KIND), 1u);
            EXPECT_EQ(r.f.get8(KID + act::ACTION), 1u);
            EXPECT_EQ(r.f.get8(KID + act::MOTION), 10u);
            EXPECT_EQ(r.f.get16(KID + act::COLOUR), 0x1840u);
            // Sine and cosine have 4096 as 1.0, and 3 x 2048 / 256 multiplies them by 24, so the
            // full speed is 0x18000, or 1.5 a frame. For angle 576 the sine is -1567 and the
            // cosine -3784, giving -37608 on X and 90816 on height. The cosine is negated because
            // heights grow downward.
            EXPECT_EQ(r.s32(KID + act::VX), (s * 3 * 2048) / 256);
            EXPECT_EQ(r.s32(KID + act::VHEIGHT), -(co * 3 * 2048) / 256);
            for (uint32_t off : {act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
                EXPECT_EQ(r.f.get32(KID + off), 0u);
            EXPECT_EQ(r.f.get16(KID + obj::SCALE), 0x240u);
            EXPECT_EQ(r.f.get16(KID + act::DEPTH_BIAS), 7u);
            EXPECT_EQ(r.f.get8(KID + act::BIT), 5u);
            EXPECT_EQ(r.f.get8(KID + act::SAVED_SIDE), 2u);
            EXPECT_EQ(r.f.get32(KID + act::X), 0x1000000u);
        }
        EXPECT_EQ(r.s16(E + act::MODE_TIMER), w.t + 1);
        EXPECT_EQ(r.f.get16(UP + act::GAUGE), 49u);
    }
}

// A failed allocation costs only the child. The shot of the same frame is still fired and the
// timer still advances.
TEST(St043EscortModes, FirstAttackFullTableSkipsTheChild) {
    rush_rig r;
    r.f.stub_ret(k0::F_06009478, 0);
    r.f.put8(E + act::PHASE, 1);
    r.f.put16(E + act::MODE_TIMER, 36);
    r.f.run(0x0609E94A);
    EXPECT_EQ(r.count(k0::F_060082B4), 0u);
    EXPECT_EQ(r.count(game::F_0606CCFC), 0u);
    EXPECT_EQ(r.spawned(game::F_060780CA).size(), 1u);
    EXPECT_EQ(r.f.get16(E + act::MODE_TIMER), 37u);
}

// Timer 289 is the first past the limit, and that frame still costs the parent a point. Points
// stop at 0 and do not go negative, and running out does not end an attack already under way: the
// last row goes on to the next frame.
TEST(St043EscortModes, FirstAttackTailEndsPastFrame288) {
    struct row {
        const char *name;
        int16_t t, gauge;
        bool ends;
        int16_t want_gauge;
    } rows[] = {
        {"frame 288 goes on", 288, 50, false, 49},
        {"frame 289 ends", 289, 50, true, 49},
        {"points at 0 stay", 101, 0, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rush_rig r;
        r.f.put8(E + act::PHASE, 1);
        r.f.put16(E + act::MODE_TIMER, (uint16_t)w.t);
        r.f.put16(UP + act::GAUGE, (uint16_t)w.gauge);
        r.f.run(0x0609E94A);
        EXPECT_EQ(r.count(st043::F_0609E502), w.ends ? 1u : 0u);
        EXPECT_EQ(r.s16(E + act::MODE_TIMER), w.ends ? w.t : w.t + 1);
        EXPECT_EQ(r.s16(UP + act::GAUGE), w.want_gauge);
        // The phase is still 1 when the attack ends. The real hover entry does not clear it
        // either, so it is left to the next mode's entry to set it to 0.
        EXPECT_EQ(r.f.get8(E + act::PHASE), 1u);
    }
}

// The first attack's child set-up entered after its first block, the launch angle on the stack.
TEST(St043EscortModes, FirstAttackChildEntryTakesTheAngleFromTheStack) {
    rush_rig r;
    r.f.put8(E + act::PHASE, 1);
    r.f.put16(E + act::MODE_TIMER, 40);
    // The words stand for the saved registers and return address of the skipped start of the
    // routine, followed by one more word of its frame. The sine and cosine pair must be pushed
    // last, because the code expects it on top of the stack.
    for (uint32_t v : {14u, 13u, 12u, 11u, 10u, SH2_SENTINEL_PR, 0u}) r.f.push_arg(v);  // the frame
    // The high half is the sine, 192, and the low half the cosine, -128. Multiplied by 24 they
    // give an X speed of 4608 and, with the sign turned, a height speed of 3072. The timer's 40
    // would give a different angle, so these results show that the pair is read from the stack and
    // not worked out again.
    r.f.push_arg(0x00C0FF80u);  // sine 0x00C0, cosine -0x80
    r.f.c.r[13] = KID;
    r.f.c.r[14] = E;
    EXPECT_EQ(r.f.run_raw(0x0609EBF0), SH2_SENTINEL_PR);
    EXPECT_EQ(r.s32(KID + act::VX), (0xC0 * 3 * 2048) / 256);
    EXPECT_EQ(r.s32(KID + act::VHEIGHT), (0x80 * 3 * 2048) / 256);
    // The entry lies behind the first of the five set-up calls and before the second, so the
    // counts of 0 and 1 fix its place in the routine.
    EXPECT_EQ(r.count(game::F_0606CCFC), 0u);
    EXPECT_EQ(r.count(game::F_0606CD04), 1u);
    EXPECT_EQ(r.f.get16(E + act::MODE_TIMER), 41u);
}

}  // namespace
