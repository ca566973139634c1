// Kind D's motion modes 35 (the palette flash and the two ground objects) and 40 (the build-up, the
// released object, the camera focus and the countdown).
#include <gtest/gtest.h>

#include "harness/camera_full.h"
#include "kind_d_rig.h"

namespace {

// Checks two guest routines step by step: one flashes a palette and then makes two ground objects,
// the other builds up an accumulator, releases an object sized from it, steers the camera and
// counts down. The frame and frame timer given to the rig choose the step, and each case sets by
// hand whatever earlier steps would have left in the actor. The accumulator in MOTION_WORD links
// the stages of the second routine: build-up grows it, the release takes the object's scale and
// the countdown's length from it, and the last counts fade it.
constexpr uint32_t A = KD_A, OBJ1 = KD_OBJ1, OBJ2 = KD_OBJ2;

TEST(St052KindDFlash, FrameTwoPaletteAndEffects) {
    struct row {
        int16_t timer;
        // Index of the 32-byte palette set the step should load. It may be negative: -1 gives
        // 0x00280000 - 32 = 0x0027FFE0, just before the base.
        int32_t set;
        bool effects;
    };
    const row rows[] = {{7, 7, false}, {30, 0, true}, {-1, -1, false}, {16, 1, true}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.timer);
        kind_d_rig r(2, (uint16_t)w.timer);
        r.f.put32(game::COLOUR_DATA + 12, 0x00280000);
        r.f.put16(A + act::COLOUR, 0x1C05);
        std::vector<uint32_t> xs;
        // Both effects go through the one request record, so the second overwrites the first. The
        // X has to be noted at the moment of each call; after the run only the last is left.
        r.f.stub(game::F_060780CA, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(game::SPAWN_REQUEST));
            xs.push_back(r.f.get32(game::SPAWN_REQUEST + 4));
        });
        r.run(st052::F_060A0DB0);
        const auto load = calls_to(r.f, game::F_06063B00);
        ASSERT_EQ(load.size(), 1u);
        EXPECT_EQ(gt_hex(load[0].r[4]), gt_hex(0x00280000u + 32u * (uint32_t)w.set));
        // COLOUR 0x1C05 loses its 0x1C00 bits, and the remaining 5 is added to 0x410, giving
        // 0x415.
        EXPECT_EQ(load[0].r[5], 0x005u + 0x410u);
        EXPECT_EQ(load[0].r[6], 15u);
        // At facing 0 the first effect is 88.0 behind the actor, at -8.0, and the second 64.0
        // ahead, at 144.0. The order in the list is the order of the calls.
        const std::vector<uint32_t> want =
            w.effects ? std::vector<uint32_t>{0x00500000u - 0x00580000u, 0x00500000u + 0x00400000u}
                      : std::vector<uint32_t>{};
        EXPECT_EQ(xs, want);
        if (w.effects) {
            const uint32_t s = game::SPAWN_REQUEST;
            EXPECT_EQ(gt_hex(r.f.get32(s + 8)), "FFA00000") << "128.0 above";
            EXPECT_EQ(r.f.get16(s + 42), 0x100u);
            EXPECT_EQ(r.f.get8(s + 52), 11u);
            EXPECT_EQ(r.f.get16(s + 50), 0x1850u);
            EXPECT_EQ(r.f.get16(s + 46), 8u);
        }
        // Frame 2 makes no sound; that belongs to the first step of frame 3.
        EXPECT_TRUE(calls_to(r.f, k0::F_060082B4).empty());
    }
}

TEST(St052KindDFlash, FrameThreeGroundObjects) {
    struct row {
        const char *name;
        std::vector<uint32_t> allocs;
        uint8_t facing;
        // B's 0xFFF80000 is -8.0: the position may go below zero and is not clamped.
        uint32_t xa, xb;  // X of A and B (0: not made)
    };
    const row rows[] = {
        {"facing 0: A 64.0 toward +X, B 88.0 toward -X", {OBJ1, OBJ2}, 0, 0x00900000, 0xFFF80000},
        {"facing 1", {OBJ1, OBJ2}, 1, 0x00100000, 0x00A80000},
        {"no room for A: B still tried", {0, OBJ2}, 0, 0, 0xFFF80000},
        {"no room for B", {OBJ1}, 0, 0x00900000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_d_rig r(3, 0);
        r.allocs = w.allocs;
        r.f.put8(A + act::FACING, w.facing);
        r.run(st052::F_060A0DB0);
        // The sound is played once whether or not a record was free.
        ASSERT_EQ(calls_to(r.f, k0::F_060082B4).size(), 1u);
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 32u);
        const auto alloc = calls_to(r.f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), 2u);
        EXPECT_EQ(gt_hex(alloc[1].r[7]), gt_hex(game::F_0607D306));
        const auto stats = calls_to(r.f, game::F_0606F434);
        // One stats call for each object that was really made, so a failed allocation must skip
        // it.
        EXPECT_EQ(stats.size(), (w.xa ? 1u : 0u) + (w.xb ? 1u : 0u));
        // B is made last, so its stats call is the last one. If B has no room, A's call is the
        // only one and these checks do not apply.
        if (w.xb) {
            EXPECT_EQ(gt_hex(stats.back().r[5]), gt_hex(OBJ2));
            EXPECT_EQ(gt_hex(stats.back().pr), gt_hex(SH2_SENTINEL_PR)) << "B's stats by a tail jump";
        }
        for (const auto &[o, x] : {std::pair{OBJ1, w.xa}, std::pair{OBJ2, w.xb}}) {
            if (x == 0) {
                EXPECT_EQ(r.f.get32(o + act::X), 0xEEEEEEEEu);
                continue;
            }
            EXPECT_EQ(gt_hex(r.f.get32(o + act::X)), gt_hex(x));
            // The actor stands at height 32.0, so 0 shows that the height is set outright and not
            // copied.
            EXPECT_EQ(r.f.get32(o + act::HEIGHT), 0u) << "on the ground";
            EXPECT_EQ(gt_hex(r.f.get32(o + act::DEPTH)), "00C00000");
            EXPECT_EQ(r.f.get16(o + act::COLOUR), 0x1850u);
            EXPECT_EQ(r.f.get8(o + act::FACING), w.facing);
            EXPECT_EQ(r.f.get16(o + act::DEPTH_BIAS), 8u);
            EXPECT_EQ(r.f.get16(o + act::SCALE), 0x100u);
            EXPECT_EQ(r.f.get16(o + act::MODE_TIMER), 32u);
            EXPECT_EQ(r.f.get16(o + 176), 0u);
            EXPECT_EQ(r.f.get8(o + act::BIT), 3u);
            EXPECT_EQ(gt_hex(r.f.get32(o + 8)), gt_hex(A));
        }
    }
    // One tick later nothing is due, not even the palette load of frame 2.
    kind_d_rig later(3, 1);
    later.run(st052::F_060A0DB0);
    EXPECT_TRUE(later.f.calls.empty());
    // The end flag is set on the very step that would make the objects, with records free, so the
    // end has to be tested before the sound and the spawns.
    kind_d_rig end(3, 0);
    end.f.put8(A + act::ANIM_END, 1);
    end.allocs = {OBJ1, OBJ2};
    end.run(st052::F_060A0DB0);
    EXPECT_EQ(end.names(), "09FF26") << "only action 52";
}

// Adds to kind_d_rig what the second routine needs: an empty camera record with edges at 0 and
// 320.0, an actor 64.0 up, an accumulator of 0x00800000 and a positive gauge. The base constructor
// clears the actor first, so these values must be set after it.
struct build_rig : kind_d_rig {
    build_rig(uint8_t frame, uint16_t timer) : kind_d_rig(frame, timer) {
        // The first byte counts the focus points. Cleared to 0, it reads 1 after a step that adds
        // one.
        f.fill(game::CAMERA, game::CAMERA + 416, 0);
        f.put32(game::CAMERA + cam::EDGE_L, 0);
        f.put32(game::CAMERA + cam::EDGE_R, 0x01400000);
        f.put32(A + act::HEIGHT, 0xFFC00000);
        f.put32(A + act::MOTION_WORD, 0x00800000);
        // A negative gauge cuts the build-up at once, so cases about anything else need it
        // positive.
        f.put16(A + act::GAUGE, 10);
    }
};

// A full point list takes no more: the object is held and the countdown runs, but nothing of the
// camera record is written and the count stays 32.
TEST(St052KindDCharge, FocusLeavesAFullCameraListAlone) {
    // Timer 9 is past the step that makes the object, so the record at +12 is set by hand; state 1
    // keeps it held.
    build_rig d(3, 9);
    d.f.put32(A + 12, OBJ1);
    d.f.put16(OBJ1 + act::STATE, 1);
    d.f.put16(A + act::MODE_TIMER, 20);
    d.f.put32(A + act::X, 0x00500000);
    // Must come after the rig's constructor, which zeroes the camera record.
    camera_full_fill(d.f, game::CAMERA);
    d.run(st052::F_060A10B0);
    camera_full_expect_kept(d.f, game::CAMERA);
    EXPECT_EQ(d.f.get16(A + act::MODE_TIMER), 19u) << "the countdown still runs";
}

TEST(St052KindDCharge, BuildUpGrowsByTheStatUntilCut) {
    struct row {
        const char *name;
        uint8_t stat;
        uint16_t timer, pressed;
        int16_t points;
        // Both growth rows fit 0x80000 / (24 - stat): 0x80000 / 24 is 0x5555 rounded down, and
        // 0x80000 / 1 is 0x80000.
        uint32_t grown;
        bool cut, sound;
    };
    const row rows[] = {
        {"stat 0 grows by 0x5555", 0, 3, 0, 10, 0x00805555, false, false},
        {"stat 23 grows by 0x80000, sound at timer 0", 23, 0, 0, 10, 0x00880000, false, true},
        {"a button at timer 1 does not cut", 0, 1, 0x0004, 10, 0x00805555, false, false},
        {"button 0x1000 at timer 2 cuts", 0, 2, 0x1000, 10, 0x00805555, true, false},
        {"button 0x0001 cuts", 0, 5, 0x0001, 10, 0x00805555, true, false},
        {"button 0x0002 does not", 0, 5, 0x0002, 10, 0x00805555, false, false},
        {"negative points cut at once", 0, 0, 0, -1, 0x00805555, true, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        build_rig r(2, w.timer);
        r.f.put8(A + act::STATS + 2, w.stat);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::GAUGE, (uint16_t)w.points);
        r.run(st052::F_060A10B0);
        // The growth is expected in the cut rows as well, so the accumulator is raised on the step
        // that cuts.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(w.grown));
        const auto pay = calls_to(r.f, game::F_0606D428);
        // One call with an amount of 1 per step, even when the gauge is already negative or the
        // step cuts.
        ASSERT_EQ(pay.size(), 1u);
        EXPECT_EQ(pay[0].r[5], 1u);
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4).size(), w.sound ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, game::F_06063B00).size(), 1u);
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.cut ? 3u : 2u);
        // A cut leaves the timer at 0xFFFF, which is -1 and one below the timer 0 where frame 3
        // releases the object. Without a cut the routine leaves the timer alone.
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), w.cut ? 0xFFFFu : w.timer);
        // A cut step requests no effects; otherwise it makes one spawn request and three effect
        // requests.
        EXPECT_EQ(calls_to(r.f, game::F_060780CA).size(), w.cut ? 0u : 1u);
        EXPECT_EQ(calls_to(r.f, game::F_0606F9C2).size(), w.cut ? 0u : 3u);
        if (!w.cut) {
            // The size is the accumulator's high half: 0x00805555 gives 0x80 and 0x00880000 gives
            // 0x88.
            EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 42), w.grown >> 16) << "(+156 / 256) / 256";
            EXPECT_EQ(r.f.get16(game::EFFECT_REQUEST + 24), 0x1846u);
            // The three requests share one record, so these are the ends left by the last of them.
            EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 0)), "FFF80000") << "88.0 behind at facing 0";
            EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 12)), "00900000") << "64.0 ahead";
        }
    }
    build_rig e(2, 0);
    e.f.put8(A + act::ANIM_END, 1);
    e.run(st052::F_060A10B0);
    EXPECT_EQ(e.names(), "09FF26");
    EXPECT_EQ(gt_hex(e.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
}

TEST(St052KindDCharge, ReleaseHoldFocusAndCountdown) {
    // The first step of frame 3: the object from the accumulator 0x00800000 at scale 1.0.
    build_rig r(3, 0);
    // With one record queued the release succeeds, and the same run goes on to place the object,
    // add a focus point and take one off the countdown.
    r.allocs = {OBJ1};
    r.f.put16(OBJ1 + act::STATE, 0);  // as the block clearers leave it
    r.run(st052::F_060A10B0);
    EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(OBJ1));
    EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478).at(0).r[7]), gt_hex(game::F_0607E040));
    EXPECT_EQ(r.f.get16(OBJ1 + act::SCALE), 0x80u);
    EXPECT_EQ(r.f.get16(OBJ1 + act::MODE_TIMER), 0x100u);
    EXPECT_EQ(r.f.get16(OBJ1 + 176), 0x180u);
    EXPECT_EQ(r.f.get16(OBJ1 + act::DEPTH_BIAS), 11u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + 8)), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::X)), "00480000") << "8.0 behind at facing 0";
    EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::HEIGHT)), "FF400000");
    EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 31u) << "32, one step counted";
    // The length fits a quarter of the accumulator's high half: 0x80 / 4 = 32.
    EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), "00100000");
    // The lead starts at 0 and has already grown by 16.0 when the focus is computed, hence X 80.0
    // + 16.0 = 96.0 (0x00600000) in the camera record.
    EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), "00100000");
    EXPECT_EQ(r.f.get8(game::CAMERA), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 4)), "00600000");
    // X, height and depth lie in separate arrays 128 bytes apart, room for 32 words each. Entry 0
    // of each is the new point, and its height is the actor's own.
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 132)), "FFC00000");
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 260)), "00C00000");

    struct life {
        const char *name;
        uint32_t accumulator;
        uint16_t after;
        uint8_t frame_after;
    };
    // 0x3FF / 4 is 255, cut to 254 and counted once to 253. For -1 the quarter rounds toward zero,
    // so the count is used up in the same step: it wraps to 0xFFFF and the frame advances to 4.
    const life lives[] = {{"0x03FF0000 caps at 254", 0x03FF0000, 253, 3},
                          {"-1 gives 0: the frame moves on", 0xFFFFFFFFu, 0xFFFF, 4}};
    for (const life &w : lives) {
        SCOPED_TRACE(w.name);
        build_rig l(3, 0);
        l.f.put32(A + act::MOTION_WORD, w.accumulator);
        // No record is queued, so the release fails; the countdown must still be set and run, or
        // the mode would have no way on to frame 4.
        l.run(st052::F_060A10B0);
        EXPECT_EQ(l.f.get16(A + act::MODE_TIMER), w.after);
        EXPECT_EQ(l.f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(l.f.get32(A + 12), 0u) << "no records free";
        EXPECT_EQ(l.f.get8(game::CAMERA), 0u) << "no focus point without an object";
    }

    struct focus {
        const char *name;
        uint8_t facing, hold;
        uint32_t x, lead;
        int focus_x;  // -1: no focus point
    };
    // With a lead of 256.0 growing to 272.0, facing 0 aims at 80.0 + 272.0 = 352.0 and is held to
    // 320.0 - 16.0 = 304.0. Facing 1 aims at -192.0 and is held to 16.0.
    const focus points[] = {
        {"facing 0 with a long lead: right edge - 16.0", 0, 0, 0x00500000, 0x01000000, 0x01300000},
        {"facing 1 with a long lead: left edge + 16.0", 1, 0, 0x00500000, 0x01000000, 0x00100000},
        {"on the left edge: none", 0, 0, 0, 0, -1},
        {"the hold byte: none", 0, 1, 0x00500000, 0, -1},
    };
    for (const focus &w : points) {
        SCOPED_TRACE(w.name);
        build_rig d(3, 9);
        d.f.put32(A + 12, OBJ1);
        d.f.put16(OBJ1 + act::STATE, 1);
        // Set by hand because the shrink of 2 per step, 0x100 to 0xFE, is measured from it.
        d.f.put16(OBJ1 + 176, 0x100);
        d.f.put16(A + act::MODE_TIMER, 20);
        d.f.put8(A + act::FACING, w.facing);
        d.f.put32(A + act::X, w.x);
        d.f.put32(A + act::AX, w.lead);
        d.f.put8(k0::STORY_EVENT, w.hold);
        d.run(st052::F_060A10B0);
        // The lead grows and the countdown runs in the rows without a focus point too, so those
        // conditions skip only the camera.
        EXPECT_EQ(gt_hex(d.f.get32(A + act::AX)), gt_hex(w.lead + 0x00100000u)) << "the lead grows";
        EXPECT_EQ(d.f.get16(OBJ1 + 176), 0xFEu) << "shrinks from timer 8 on";
        EXPECT_EQ(d.f.get8(game::CAMERA), w.focus_x < 0 ? 0u : 1u);
        if (w.focus_x >= 0) {
            EXPECT_EQ(gt_hex(d.f.get32(game::CAMERA + 4)), gt_hex((uint32_t)w.focus_x));
        }
        EXPECT_EQ(d.f.get16(A + act::MODE_TIMER), 19u);
    }

    // An ending object is placed once more and given up; the countdown at 8 sets its +180; the
    // accumulator fades below 8.
    build_rig g(3, 1);
    g.f.put32(A + 12, OBJ1);
    g.f.put16(OBJ1 + act::STATE, 2);
    g.f.put16(OBJ1 + 176, 0x100);
    g.f.put16(A + act::MODE_TIMER, 8);
    g.f.put32(A + act::AHEIGHT, 0x00100000);
    g.run(st052::F_060A10B0);
    EXPECT_EQ(g.f.get32(A + 12), 0u);
    EXPECT_EQ(gt_hex(g.f.get32(OBJ1 + act::X)), "00480000");
    // The field held 0xEEEE from the fill, so the 8 is a real write, made even though the object
    // is given up in this step.
    EXPECT_EQ(g.f.get16(OBJ1 + act::MODE_TIMER), 8u);
    EXPECT_EQ(g.f.get16(OBJ1 + 176), 0x100u) << "no shrink before timer 8";
    EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 7u);
    EXPECT_EQ(gt_hex(g.f.get32(A + act::MOTION_WORD)), "00800000") << "8 is not below 8";

    // The fade takes AHEIGHT off the accumulator: 0x00800000 - 0x00100000 = 0x00700000. The
    // countdown is compared before it is lowered, so counts 7 to 0 give eight fades, just enough
    // to empty 0x00800000.
    build_rig z(3, 1);
    z.f.put16(A + act::MODE_TIMER, 0);
    z.f.put32(A + act::AHEIGHT, 0x00100000);
    z.run(st052::F_060A10B0);
    EXPECT_EQ(gt_hex(z.f.get32(A + act::MOTION_WORD)), "00700000");
    EXPECT_EQ(z.f.get16(A + act::MODE_TIMER), 0xFFFFu);
    EXPECT_EQ(z.f.get8(A + act::FRAME), 4u);
    EXPECT_EQ(z.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
}

}  // namespace
